// Friction pressure loss of a straight pipe run.
//
// Method: Darcy-Weisbach, R = lambda / d * rho * v^2 / 2, with the Darcy
// friction factor lambda from the laminar law (Hagen-Poiseuille, 64 / Re) up
// to Re 2320 and, above it, from the Colebrook-White equation
//   1 / sqrt(lambda) = -2 log10(2.51 / (Re sqrt(lambda)) + 1 / (3.72 k)),
// k = inner diameter / absolute roughness, solved by a fixed-step relaxation
// that starts from the Blasius value 0.316 / Re^0.25.
//
// The steps, the constants and the points where a value is rounded to its
// stored type (Fixed4: four decimals, ties to even; float: binary32) are those
// of the printed tables the results are compared with, digit for digit. The
// constants are deliberate, not approximations waiting to be corrected:
//   3.14159   pi in the cross-section (not M_PI),
//   0.316     Blasius (not 0.3164),
//   0.43429   log10(x) = 0.43429 ln(x) (not 1 / ln 10 to full precision),
//   2.51, 3.72  Colebrook-White (3.72, not the more common 3.71),
//   1/1000    the relaxation's step, a fixed fraction of the residual,
//   0.001     the relaxation's tolerance on the residual,
//   9.81      g in the head (not 9.80665),
//   2320      the laminar limit, inclusive.
// Changing any of them, or storing a quantity in another type, changes the
// printed digits; the worked cases in tests/core/pressure_loss_test.cpp catch it.
//
// Worked example (the StartUp row of the WorkedCases table in
// tests/core/pressure_loss_test.cpp): 40 % propylene glycol at 40 degrees C in a
// corrugated DN25 pipe (d 25.3 mm, k 15), 0.6 m3/h over 10 m. Stored: density
// 1021.9236 kg/m3, mass flow 0.1703 kg/s, velocity 0.3315 m/s, viscosities
// 2.0817 mPa s and 2.037 mm2/s, Re 4117.3049; lambda rises from the Blasius
// 0.0394488 to 0.0865474 in 317 passes; R 192.083 Pa/m. Shown: 0,0865;
// 1021,92; 0,1703; 0,3315; 2,0817; 2,037; 4117; 192; 1921; 0,19 (band
// adequate).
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

// The rating of the friction gradient R [Pa/m]: low below 100, adequate
// from 100, slightly high from 400, high from 750.
enum class RatingBand { Low, Adequate, SlightlyHigh, High };

// The display texts, written with the caller's decimal separator.
struct ResultTexts {
  std::string Lambda;        // cut to four decimals
  std::string Density;       // kg/m3, cut to two decimals
  std::string MassFlow;      // kg/s
  std::string Velocity;      // m/s
  std::string DynViscosity;  // mPa s
  std::string KinViscosity;  // mm2/s
  std::string Reynolds;      // rounded half up to a whole number
  std::string Gradient;      // Pa/m, rounded half up; "-" from 10 000
  std::string PressureLoss;  // Pa, rounded half up
  std::string Head;          // m water column, cut to two decimals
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

// The Reynolds number up to which the flow counts as laminar (inclusive): the
// classical critical Reynolds number of pipe flow.
inline constexpr double kLaminarLimit = 2320.0;
// The most relaxation passes the calculation runs. Admitted inputs need at
// most 437 (water in the corrugated DN16 pipe just above Re 2320 at 0
// degrees C); reaching the limit means the inputs lie far outside them and
// the relaxation would not end (the result is then out of the domain).
inline constexpr int kRelaxationPassLimit = 1000000;
// The gradient from which the result is too high to show [Pa/m].
inline constexpr double kTooHighGradient = 10000.0;

// The whole calculation, steps 1 to 11 (see pressure_loss.cpp); a pure
// function of its inputs.
CalcResults Calculate(const CalcInputs& in, std::string_view decimalSeparator);
// The same figures, flags and band without the display texts (left empty),
// for a caller that needs only the numbers many times over.
CalcResults CalculateFigures(const CalcInputs& in);
// The gradient compared as a double with 100, 400 and 750 Pa/m.
RatingBand RatingBandOf(float gradient);

// The gradient's display text: the whole Pa/m rounded half up, or "-" from
// kTooHighGradient on.
std::string GradientText(float gradient, std::string_view decimalSeparator);
