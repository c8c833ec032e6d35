#include "sweep.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "catalogue.h"
#include "pressure_loss.h"

namespace {

std::string Describe(std::size_t fluid, std::size_t type, std::size_t size, const CalcInputs& in) {
  std::ostringstream os;
  os.precision(17);
  os << "fluid " << fluid << ", pipe " << type << '/' << size << ", Q " << in.FlowRate << ", T "
     << in.Temperature.ToDouble();
  return os.str();
}

// The sweep's inputs use a length of 100 m, whose loss always fits.
const char* Fault(const CalcResults& r) {
  if (const char* fault = AdmittedResultFault(r)) {
    return fault;
  }
  if (r.LossOverflow) {
    return "loss overflow at length 100";
  }
  return nullptr;
}

}  // namespace

const char* AdmittedResultFault(const CalcResults& r) {
  if (r.OutOfDomain) {
    return "a step left its type's range";
  }
  if (!std::isfinite(r.Lambda) || !std::isfinite(r.Gradient) || r.Lambda <= 0 || r.Gradient <= 0) {
    return "friction factor or gradient not finite and positive";
  }
  if (r.Passes > kMostPasses) {
    return "more passes than expected";
  }
  const double g = r.Gradient;
  const RatingBand band = g < 100   ? RatingBand::Low
                          : g < 400 ? RatingBand::Adequate
                          : g < 750 ? RatingBand::SlightlyHigh
                                    : RatingBand::High;
  if (r.band != band || r.TooHigh != (g >= 10000) || (r.texts.Gradient == "-") != r.TooHigh) {
    return "band, flag or gradient text disagree with the gradient";
  }
  return nullptr;
}

SweepFigures Sweep(const SweepGrid& grid) {
  SweepFigures figures;
  std::vector<std::uint64_t> passCounts(kMostPasses + 2, 0);

  std::vector<double> flows;
  for (int i = 0; i <= grid.flowSteps; ++i) {
    flows.push_back(0.01 * std::pow(10000.0, static_cast<double>(i) / grid.flowSteps));
  }
  flows.front() = 0.01;
  flows.back() = 100.0;
  std::vector<Fixed4> temperatures;
  for (std::int64_t count = 0; count < 1000000; count += grid.temperatureStepCount) {
    temperatures.push_back(Fixed4::FromCount(count));
  }
  temperatures.push_back(Fixed4::FromWhole(100));

  const auto check = [&](std::size_t f, std::size_t t, std::size_t s, const CalcInputs& in) {
    const CalcResults r = Calculate(in, ",");
    ++figures.cases;
    const ResultTexts& x = r.texts;
    for (const std::string* text : {&x.Lambda, &x.Density, &x.MassFlow, &x.Velocity, &x.DynViscosity,
                                    &x.KinViscosity, &x.Reynolds, &x.Gradient, &x.PressureLoss, &x.Head}) {
      for (const char c : *text + ';') {
        figures.textDigest = (figures.textDigest ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
      }
    }
    figures.textDigest = (figures.textDigest ^ static_cast<std::uint64_t>(r.Passes)) * 1099511628211ULL;
    if (r.Passes > 0) {
      ++figures.turbulent;
      ++passCounts[static_cast<std::size_t>(std::min(r.Passes, kMostPasses + 1))];
    }
    if (const char* fault = Fault(r)) {
      if (figures.faults++ == 0) {
        figures.firstFault = std::string(fault) + ": " + Describe(f, t, s, in);
      }
      return;
    }
    if (r.Passes > figures.maxPasses) {
      figures.maxPasses = r.Passes;
      figures.maxPassesCase = Describe(f, t, s, in);
    }
    if (r.Gradient > figures.maxGradient) {
      figures.maxGradient = r.Gradient;
      figures.maxGradientCase = Describe(f, t, s, in);
    }
  };

  const auto fluids = Fluids();
  const auto types = PipeTypes();
  for (std::size_t f = 0; f < fluids.size(); ++f) {
    for (std::size_t t = 0; t < types.size(); ++t) {
      for (std::size_t s = 0; s < types[t].sizes.size(); ++s) {
        const PipeSize& size = types[t].sizes[s];
        CalcInputs in{fluids[f], size.InnerDiameter,    size.SmoothnessRatio, Fixed4{},
                      0.0,       Fixed4::FromWhole(100)};
        for (const Fixed4 temperature : temperatures) {
          in.Temperature = temperature;
          for (const double flow : flows) {
            in.FlowRate = flow;
            check(f, t, s, in);
          }
          // Re grows in proportion to the flow, so the flow at Re 2320 follows
          // from the one at 1 m3/h; step upwards from just below it.
          in.FlowRate = 1.0;
          const double flowAtLimit = kLaminarLimit / Calculate(in, ",").Reynolds.ToDouble();
          for (int i = 0; i < grid.nearLimitSteps; ++i) {
            in.FlowRate = flowAtLimit * (1.0 + 0.0002 * i);
            if (in.FlowRate >= 0.01 && in.FlowRate <= 100.0) {
              check(f, t, s, in);
            }
          }
        }
      }
    }
  }

  std::uint64_t seen = 0;
  for (std::size_t p = 0; p < passCounts.size(); ++p) {
    seen += passCounts[p];
    if (2 * seen >= figures.turbulent) {
      figures.medianTurbulentPasses = static_cast<int>(p);
      break;
    }
  }
  return figures;
}
