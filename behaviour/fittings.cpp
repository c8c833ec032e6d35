#include "fittings.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace {

constexpr std::array<FittingKindInfo, 10> kKinds{{
    {FittingKind::Elbow90, "elbow90", {"90°-os könyök (menetes, r/D = 1)", "90° elbow (threaded, r/D = 1)"}},
    {FittingKind::Bend90, "bend90", {"90°-os ív (hosszú, r/D = 1,5)", "90° bend (long, r/D = 1.5)"}},
    {FittingKind::Elbow45, "elbow45", {"45°-os könyök", "45° elbow"}},
    {FittingKind::Bend180,
     "bend180",
     {"180°-os visszafordító ív (r/D = 1,5)", "180° return bend (r/D = 1.5)"}},
    {FittingKind::TeeBranch, "teeBranch", {"T-idom, átfolyás az ágba", "Tee, flow through the branch"}},
    {FittingKind::TeeRun, "teeRun", {"T-idom, egyenes átfolyás", "Tee, flow straight through"}},
    {FittingKind::GateValve, "gateValve", {"Tolózár", "Gate valve"}},
    {FittingKind::BallValve, "ballValve", {"Golyóscsap", "Ball valve"}},
    {FittingKind::GlobeValve, "globeValve", {"Ülékes szelep", "Globe valve"}},
    {FittingKind::SwingCheck, "swingCheck", {"Lengőcsappantyús visszacsapó szelep", "Swing check valve"}},
}};

constexpr std::array<FittingDataInfo, 2> kDataSets{{
    {FittingData::Darby3K,
     "darby-3k",
     {"3-K módszer: Silverberg és Darby, Chemical Engineering 106(7), 1999",
      "3-K method: Silverberg and Darby, Chemical Engineering 106(7), 1999"}},
    {FittingData::Hooper2K,
     "hooper-2k",
     {"2-K módszer: Hooper, Chemical Engineering, 1981. augusztus 24.",
      "2-K method: Hooper, Chemical Engineering, 24 August 1981"}},
}};

// The papers' constants, in FittingKind's order: K1, Ki, Kd (Darby) and
// K1, K-infinity (Hooper).
constexpr std::array<FittingConstants, 10> kDarby{{
    {800, 0.14, 4.0},   // elbow90
    {800, 0.071, 4.2},  // bend90
    {500, 0.071, 4.2},  // elbow45
    {1000, 0.10, 4.0},  // bend180
    {500, 0.274, 4.0},  // teeBranch
    {200, 0.091, 4.0},  // teeRun
    {300, 0.037, 3.9},  // gateValve
    {300, 0.017, 3.5},  // ballValve
    {1500, 1.7, 3.6},   // globeValve
    {1500, 0.46, 4.0},  // swingCheck
}};
constexpr std::array<FittingConstants, 10> kHooper{{
    {800, 0.40, 0},   // elbow90
    {800, 0.20, 0},   // bend90
    {500, 0.20, 0},   // elbow45
    {1000, 0.30, 0},  // bend180
    {500, 0.70, 0},   // teeBranch
    {200, 0.10, 0},   // teeRun
    {300, 0.10, 0},   // gateValve
    {300, 0.10, 0},   // ballValve: the full-line-size row of gate, ball and plug valves
    {1500, 4.0, 0},   // globeValve
    {1500, 1.5, 0},   // swingCheck
}};

constexpr std::size_t IndexOf(FittingKind kind) { return static_cast<std::size_t>(kind); }

}  // namespace

std::span<const FittingKindInfo> FittingKinds() { return kKinds; }

std::optional<FittingKind> FittingKindOf(std::string_view key) {
  for (const FittingKindInfo& info : kKinds) {
    if (info.key == key) {
      return info.kind;
    }
  }
  return std::nullopt;
}

const FittingKindInfo& InfoOf(FittingKind kind) { return kKinds[IndexOf(kind)]; }

std::span<const FittingDataInfo> FittingDataSets() { return kDataSets; }

std::optional<FittingData> FittingDataOf(std::string_view key) {
  for (const FittingDataInfo& info : kDataSets) {
    if (info.key == key) {
      return info.data;
    }
  }
  return std::nullopt;
}

const FittingDataInfo& InfoOf(FittingData data) { return kDataSets[static_cast<std::size_t>(data)]; }

FittingConstants ConstantsOf(FittingData data, FittingKind kind) {
  return data == FittingData::Darby3K ? kDarby[IndexOf(kind)] : kHooper[IndexOf(kind)];
}

double LossCoefficient(FittingData data, FittingKind kind, double reynolds, Fixed4 innerDiameter) {
  const FittingConstants c = ConstantsOf(data, kind);
  const double inches = innerDiameter.ToDouble() / 25.4;
  if (data == FittingData::Darby3K) {
    return c.k1 / reynolds + c.ki * (1.0 + c.kd / std::pow(inches, 0.3));
  }
  return c.k1 / reynolds + c.ki * (1.0 + 1.0 / inches);
}
