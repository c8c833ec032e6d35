#include "pressure_loss.h"

#include <cmath>
#include <optional>

#include "colebrook.h"
#include "number_text.h"

namespace {

constexpr const char* kDash = "-";
constexpr Fixed4 kHalf = Fixed4::FromCount(Fixed4::kScale / 2);

struct Friction {
  float lambda = 0;
  int passes = 0;
  bool ended = true;
};

// Step 7: the Darcy friction factor for a stored Reynolds number and
// smoothness ratio k, stored as float.
//   Laminar (Re <= 2320, the limit included): lambda = 64 / Re.
//   Otherwise the Colebrook-White equation, solved by a fixed-step relaxation
//   from the Blasius value lambda = 0.316 / Re^0.25 (0.316, not 0.3164). Each
//   pass compares s = 1 / sqrt(lambda) with the equation's right side W and
//   moves lambda by (s - W) / 1000; the loop ends when |s - W| < 0.001, the
//   residual taken before that pass's update. Over the admitted inputs the
//   residual keeps its sign and shrinks by a factor of at most 0.986 a pass:
//   at most 437 passes, about 32 in the median.
Friction FrictionFactor(double re, double k) {
  Friction f;
  if (re <= kLaminarLimit) {
    f.lambda = static_cast<float>(64.0 / re);
    return f;
  }
  auto lambda = static_cast<float>(0.316 / std::pow(re, 0.25));  // Blasius
  const double roughnessTerm = ColebrookRoughnessTerm(k);
  for (int pass = 1;; ++pass) {
    const RelaxationPass step = RelaxColebrook(lambda, re, roughnessTerm);
    lambda = step.lambda;
    if (std::abs(step.residual) < 0.001) {
      f.passes = pass;
      break;
    }
    if (pass == kRelaxationPassLimit) {  // also ends a NaN residual
      f.passes = pass;
      f.ended = false;
      break;
    }
  }
  f.lambda = lambda;
  return f;
}

}  // namespace

RatingBand RatingBandOf(float gradient) {
  const double r = gradient;
  if (r < 100.0) {
    return RatingBand::Low;
  }
  if (r < 400.0) {
    return RatingBand::Adequate;
  }
  if (r < 750.0) {
    return RatingBand::SlightlyHigh;
  }
  return RatingBand::High;
}

std::string GradientText(float gradient, std::string_view decimalSeparator) {
  const double r = gradient;
  if (r >= kTooHighGradient) {
    return {kDash};
  }
  return FormatNumber(Int(r + 0.5), decimalSeparator);
}

namespace {

// Steps 1 to 11; the display texts (step 10) only where `texts` is set.
CalcResults Calculated(const CalcInputs& in, std::string_view decimalSeparator, bool texts) {
  CalcResults out;
  bool inRange = true;
  // Stores a double into a Fixed4 field; an overflow marks the inputs as out
  // of the domain and stores zero.
  const auto store = [&inRange](double x) {
    const std::optional<Fixed4> v = Fixed4::FromDouble(x);
    inRange = inRange && v.has_value();
    return v.value_or(Fixed4{});
  };
  const FluidCoefficients& fluid = in.fluid;
  const double q = in.FlowRate;
  const double d = in.InnerDiameter.ToDouble();
  const double dMetres = d / 1000.0;

  // 1. Density rho [kg/m3]: the reciprocal of the fluid's specific volume at T.
  out.Density = store(Density(fluid, in.Temperature));
  const double rho = out.Density.ToDouble();
  // 2. Mass flow [kg/s] = Q [m3/h] * rho / 3600 s/h.
  out.MassFlow = store(q * rho / 3600.0);
  // 3. Mean velocity v [m/s] = Q [m3/s] / cross-section (d^2 * pi / 4) [m2],
  //    with pi as 3.14159.
  out.Velocity = store((q / 3600.0) / (dMetres * dMetres * 3.14159 / 4.0));
  const double v = out.Velocity.ToDouble();
  // 4. Dynamic viscosity mu [mPa s] from the fluid's correlation at T.
  out.DynViscosity = store(DynamicViscosity(fluid, in.Temperature));
  // 5. Kinematic viscosity nu [mm2/s] = mu / rho * 1000.
  out.KinViscosity = store(out.DynViscosity.ToDouble() / rho * 1000.0);
  // 6. Reynolds number Re = v * d [m] / nu [m2/s].
  out.Reynolds = store(v * dMetres / (out.KinViscosity.ToDouble() / 1000000.0));
  const double re = out.Reynolds.ToDouble();

  // 7. Darcy friction factor lambda (float), laminar or Colebrook-White.
  const Friction friction = FrictionFactor(re, in.SmoothnessRatio.ToDouble());
  out.Lambda = friction.lambda;
  out.Passes = friction.passes;
  // 8. Friction gradient R [Pa/m] = lambda / d [m] * rho * v^2 / 2
  //    (Darcy-Weisbach), stored as float.
  out.Gradient = static_cast<float>(out.Lambda / dMetres * (rho * (v * v) / 2.0));
  const double r = out.Gradient;

  // The texts' exact Fixed4 forms of the density and Reynolds number.
  const std::optional<Fixed4> density100 = Fixed4::CheckedMul(out.Density, 100);
  const std::optional<Fixed4> reynoldsRounded = Fixed4::CheckedAdd(out.Reynolds, kHalf);

  out.OutOfDomain = !inRange || !friction.ended || !std::isfinite(out.Lambda) || !std::isfinite(r) ||
                    !density100 || !reynoldsRounded;
  if (out.OutOfDomain) {
    if (texts) {
      out.texts = ResultTexts{kDash, kDash, kDash, kDash, kDash, kDash, kDash, kDash, kDash, kDash};
    }
    out.band = RatingBandOf(out.Gradient);
    return out;
  }

  // 9. Pressure loss [Pa] = L [m] * R, stored as Fixed4. The loss, and its
  //    text's rounded value, must both fit a Fixed4.
  const std::optional<Fixed4> loss = Fixed4::FromDouble(in.PipeLength.ToDouble() * r);
  const std::optional<Fixed4> lossRounded = loss ? Fixed4::CheckedAdd(*loss, kHalf) : std::nullopt;
  out.LossOverflow = !lossRounded;
  if (loss) {
    out.PressureLoss = *loss;
  }

  out.TooHigh = r >= kTooHighGradient;
  // 11. The rating band of the gradient.
  out.band = RatingBandOf(out.Gradient);
  if (!texts) {
    return out;
  }

  const std::string_view sep = decimalSeparator;
  // 10. The display texts. Density, friction factor and head are cut (Int),
  //     not rounded; Reynolds, gradient and loss are rounded half up by
  //     Int(x + 0.5); the rest are the stored values as they are.
  ResultTexts& t = out.texts;
  t.MassFlow = FormatNumber(out.MassFlow, sep);
  t.Velocity = FormatNumber(out.Velocity, sep);
  t.Density = FormatNumber(Int(*density100).ToDouble() / 100.0, sep);
  t.DynViscosity = FormatNumber(out.DynViscosity, sep);
  t.KinViscosity = FormatNumber(out.KinViscosity, sep);
  t.Reynolds = FormatNumber(Int(*reynoldsRounded), sep);
  t.Lambda = FormatNumber(static_cast<float>(Int(static_cast<double>(out.Lambda) * 10000.0) / 10000.0), sep);
  t.Gradient = GradientText(out.Gradient, sep);
  if (out.LossOverflow) {
    t.PressureLoss = std::string(kDash);
    t.Head = std::string(kDash);
  } else {
    t.PressureLoss = FormatNumber(Int(*lossRounded), sep);
    // head [m water column] = loss / (g rho), g as 9.81 m/s2
    t.Head = FormatNumber(Int(out.PressureLoss.ToDouble() / 9.81 / rho * 100.0) / 100.0, sep);
  }
  return out;
}

}  // namespace

CalcResults Calculate(const CalcInputs& in, std::string_view decimalSeparator) {
  return Calculated(in, decimalSeparator, true);
}

CalcResults CalculateFigures(const CalcInputs& in) { return Calculated(in, {}, false); }
