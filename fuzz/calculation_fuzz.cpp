// The calculation on inputs decoded from the bytes. The first byte chooses:
// inputs over the ranges the window admits (every fluid and size, flow 0.01
// to 100 m3/h, temperature 0 to 100 degrees C with four decimals, any length
// that fits), or raw inputs far outside them (any double flow, NaN and
// infinities included; any Fixed4 temperature, length, diameter and
// smoothness ratio), where the out-of-domain path and the pass limit live.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "catalogue.h"
#include "catalogue_inputs.h"
#include "fuzz_check.h"
#include "pressure_loss.h"
#include "sweep.h"

namespace {

template <typename T>
T Take(const std::uint8_t*& data, std::size_t& size) {
  T value{};
  const std::size_t n = size < sizeof value ? size : sizeof value;
  std::memcpy(&value, data, n);
  data += n;
  size -= n;
  return value;
}

std::array<const std::string*, 10> AllTexts(const ResultTexts& t) {
  return {&t.Lambda,       &t.Density,  &t.MassFlow, &t.Velocity,     &t.DynViscosity,
          &t.KinViscosity, &t.Reynolds, &t.Gradient, &t.PressureLoss, &t.Head};
}

// What holds for any inputs at all: the relaxation ends by the limit, an
// out-of-domain result shows "-" everywhere, and otherwise the texts, flags
// and band agree with the stored values.
void CheckAnyInputs(const CalcResults& r) {
  FUZZ_CHECK(r.Passes >= 0 && r.Passes <= kRelaxationPassLimit);
  const std::array<const std::string*, 10> texts = AllTexts(r.texts);
  if (r.OutOfDomain) {
    for (const std::string* text : texts) {
      FUZZ_CHECK(*text == "-");
    }
    return;
  }
  FUZZ_CHECK(std::isfinite(r.Lambda) && std::isfinite(r.Gradient));
  FUZZ_CHECK(r.band == RatingBandOf(r.Gradient));
  FUZZ_CHECK((r.texts.Gradient == "-") == r.TooHigh);
  FUZZ_CHECK(r.TooHigh == (static_cast<double>(r.Gradient) >= kTooHighGradient));
  FUZZ_CHECK((r.texts.PressureLoss == "-") == r.LossOverflow);
  FUZZ_CHECK((r.texts.Head == "-") == r.LossOverflow);
  for (std::size_t i = 0; i < 7; ++i) {  // friction factor to Reynolds number
    FUZZ_CHECK(!texts[i]->empty() && *texts[i] != "-");
  }
}

void CheckAdmittedInputs(const CalcInputs& in, const CalcResults& r) {
  if (const char* fault = AdmittedResultFault(r)) {
    (void)std::fprintf(stderr, "%s\n", fault);
    FUZZ_CHECK(fault == nullptr);
  }
  FUZZ_CHECK((r.Passes == 0) == (r.Reynolds.ToDouble() <= kLaminarLimit));
  if (!r.LossOverflow) {
    FUZZ_CHECK(r.PressureLoss ==
               Fixed4::FromDouble(in.PipeLength.ToDouble() * static_cast<double>(r.Gradient)));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto mode = Take<std::uint8_t>(data, size);
  const auto fluid = Take<std::uint8_t>(data, size) % Fluids().size();
  const auto type = Take<std::uint8_t>(data, size) % PipeTypes().size();
  const auto pipeSize = Take<std::uint8_t>(data, size) % PipeTypes()[type].sizes.size();

  if ((mode & 0x80U) != 0) {
    CalcInputs in = CatalogueInputs(fluid, type, pipeSize, Take<double>(data, size),
                                    Fixed4::FromCount(Take<std::int64_t>(data, size)),
                                    Fixed4::FromCount(Take<std::int64_t>(data, size)));
    if ((mode & 1U) != 0) {
      in.InnerDiameter = Fixed4::FromCount(Take<std::int64_t>(data, size));
    }
    if ((mode & 2U) != 0) {
      in.SmoothnessRatio = Fixed4::FromCount(Take<std::int64_t>(data, size));
    }
    CheckAnyInputs(Calculate(in, ","));
    return 0;
  }

  const bool geometric = (mode & 1U) != 0;
  const double u = static_cast<double>(Take<std::uint64_t>(data, size)) / 18446744073709551616.0;
  double flow = geometric ? 0.01 * std::pow(10000.0, u) : 0.01 + u * 99.99;
  flow = std::fmin(std::fmax(flow, 0.01), 100.0);
  const Fixed4 temperature = Fixed4::FromCount(Take<std::uint32_t>(data, size) % 1000001);
  const Fixed4 length = Fixed4::FromCount(Take<std::int64_t>(data, size) & INT64_MAX);
  const CalcInputs in = CatalogueInputs(fluid, type, pipeSize, flow, temperature, length);
  const CalcResults r = Calculate(in, ",");
  CheckAnyInputs(r);
  CheckAdmittedInputs(in, r);
  return 0;
}
