// Friction pressure loss of a straight pipe run: Darcy-Weisbach with the
// friction factor from the laminar law or, above Re 2320, from the Colebrook
// equation solved by a fixed-step relaxation that starts from Blasius.
// Every quantity is rounded to its stored type where it is stored, and each
// step reads the stored values of the earlier ones.
#pragma once

#include <string>
#include <string_view>

#include "catalogue.h"
#include "fixed4.h"

struct CalcInputs {
  FluidCoefficients fluid;
  Fixed4 InnerDiameter;    // mm
  Fixed4 SmoothnessRatio;  // -
  Fixed4 Temperature;      // degrees C
  double FlowRate;         // m3/h
  Fixed4 PipeLength;       // m
};

enum class RatingBand { Low, Adequate, SlightlyHigh, High };

struct ResultTexts {
  std::string Lambda, Density, MassFlow, Velocity, DynViscosity, KinViscosity, Reynolds, Gradient,
      PressureLoss, Head;
};

struct CalcResults {
  Fixed4 Density;       // kg/m3
  Fixed4 MassFlow;      // kg/s
  Fixed4 Velocity;      // m/s
  Fixed4 DynViscosity;  // mPa s
  Fixed4 KinViscosity;  // mm2/s
  Fixed4 Reynolds;      // -
  float Lambda = 0;     // Darcy friction factor
  float Gradient = 0;   // Pa/m
  Fixed4 PressureLoss;  // Pa
  ResultTexts texts;
  RatingBand band = RatingBand::Low;
  bool TooHigh = false;       // gradient >= 10 000 Pa/m; its text is "-"
  bool LossOverflow = false;  // L * R, or its rounded text value, outside the Fixed4 range;
                              // the loss and head texts are "-"
  // Inputs far outside what the window admits made a step of the calculation
  // leave its type's range, give no finite value or keep the relaxation from
  // ending; every text is "-". Never set for a catalogue pipe, a flow of
  // 0.01 to 100 m3/h and a temperature of 0 to 100 degrees C.
  bool OutOfDomain = false;
  int Passes = 0;  // relaxation passes, 0 when laminar
};

// The Reynolds number up to which the flow counts as laminar (inclusive).
inline constexpr double kLaminarLimit = 2320.0;
// The gradient from which the result is too high to show.
inline constexpr double kTooHighGradient = 10000.0;

CalcResults Calculate(const CalcInputs& in, std::string_view decimalSeparator);
RatingBand RatingBandOf(float gradient);

// The gradient's display text: the whole Pa/m rounded half up, or "-" from
// kTooHighGradient on.
std::string GradientText(float gradient, std::string_view decimalSeparator);
