// The calculation on inputs decoded from the bytes over the ranges the window
// admits: every fluid and size, flow 0.01 to 100 m3/h, temperature 0 to 100
// degrees C with four decimals, any length that fits.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "catalogue.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto fluid = Take<std::uint8_t>(data, size) % Fluids().size();
  const PipeType& type = PipeTypes()[Take<std::uint8_t>(data, size) % PipeTypes().size()];
  const PipeSize& pipe = type.sizes[Take<std::uint8_t>(data, size) % type.sizes.size()];
  const bool geometric = (Take<std::uint8_t>(data, size) & 1U) != 0;
  const double u = static_cast<double>(Take<std::uint64_t>(data, size)) / 18446744073709551616.0;
  double flow = geometric ? 0.01 * std::pow(10000.0, u) : 0.01 + u * 99.99;
  flow = std::fmin(std::fmax(flow, 0.01), 100.0);
  const Fixed4 temperature = Fixed4::FromCount(Take<std::uint32_t>(data, size) % 1000001);
  const Fixed4 length = Fixed4::FromCount(Take<std::int64_t>(data, size) & INT64_MAX);

  const CalcInputs in{Fluids()[fluid], pipe.InnerDiameter, pipe.SmoothnessRatio, temperature, flow, length};
  const CalcResults r = Calculate(in, ",");

  if (const char* fault = AdmittedResultFault(r)) {
    (void)std::fprintf(stderr, "%s\n", fault);
    FUZZ_CHECK(fault == nullptr);
  }
  FUZZ_CHECK(r.Passes >= 0);
  FUZZ_CHECK((r.Passes == 0) == (r.Reynolds.ToDouble() <= kLaminarLimit));
  const double g = r.Gradient;
  FUZZ_CHECK((r.texts.PressureLoss == "-") == r.LossOverflow);
  FUZZ_CHECK((r.texts.Head == "-") == r.LossOverflow);
  if (!r.LossOverflow) {
    FUZZ_CHECK(r.PressureLoss == Fixed4::FromDouble(length.ToDouble() * g));
  }
  for (const std::string* text : {&r.texts.Lambda, &r.texts.Density, &r.texts.MassFlow, &r.texts.Velocity,
                                  &r.texts.DynViscosity, &r.texts.KinViscosity, &r.texts.Reynolds}) {
    FUZZ_CHECK(!text->empty() && *text != "-");
  }
  return 0;
}
