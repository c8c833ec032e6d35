// The loss coefficient K of a pipe fitting or valve, from the data set the
// circuit names, at a section's Reynolds number and inner diameter: losses
// that follow the fluid's viscosity and temperature through Re, for water
// and every glycol mixture alike.
//
//   "darby-3k"  the 3-K method, Silverberg and Darby, Chemical Engineering
//               106(7), 1999:
//                 K = K1 / Re + Ki (1 + Kd / D^0.3)
//   "hooper-2k" the 2-K method, W. B. Hooper, "The two-K method predicts
//               head losses in pipe fittings", Chemical Engineering,
//               24 August 1981:
//                 K = K1 / Re + Kinf (1 + 1 / D)
// with D the inner diameter in inches (d [mm] / 25.4). The constants are
// the papers' tables' as they print them (fittings.cpp). The ball valve is
// full bore in both: Hooper's row for gate, ball and plug valves at full
// line size (his reduced-trim ball valve is another valve).
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "fixed4.h"
#include "language.h"

enum class FittingKind {
  Elbow90,     // 90 degree elbow, threaded standard, r/D 1
  Bend90,      // 90 degree bend, long radius, r/D 1.5
  Elbow45,     // 45 degree elbow, standard
  Bend180,     // 180 degree return bend, r/D 1.5
  TeeBranch,   // tee, flow through the branch
  TeeRun,      // tee, flow through the run
  GateValve,   // gate valve, open
  BallValve,   // ball valve, open
  GlobeValve,  // globe valve, open
  SwingCheck,  // swing check valve
};

enum class FittingData { Darby3K, Hooper2K };

// A data set's constants for one kind.
struct FittingConstants {
  double k1;  // the Reynolds term's constant
  double ki;  // Darby's Ki, or Hooper's K-infinity
  double kd;  // Darby's Kd; unused by Hooper
};

struct FittingKindInfo {
  FittingKind kind;
  std::string_view key;  // in the file: "elbow90"
  Wording caption;       // as the windows name it
};

// Every kind, in the order the windows list them.
std::span<const FittingKindInfo> FittingKinds();
std::optional<FittingKind> FittingKindOf(std::string_view key);
const FittingKindInfo& InfoOf(FittingKind kind);

struct FittingDataInfo {
  FittingData data;
  std::string_view key;  // in the file: "darby-3k"
  Wording caption;       // the method and its source, as the windows name it
};

std::span<const FittingDataInfo> FittingDataSets();
std::optional<FittingData> FittingDataOf(std::string_view key);
const FittingDataInfo& InfoOf(FittingData data);

FittingConstants ConstantsOf(FittingData data, FittingKind kind);

// K of the kind at a Reynolds number and an inner diameter [mm].
double LossCoefficient(FittingData data, FittingKind kind, double reynolds, Fixed4 innerDiameter);
