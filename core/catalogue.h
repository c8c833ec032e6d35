// The built-in fluid and pipe catalogues. List positions (0-based) are the
// keys by which the window and the calculation find a record.
#pragma once

#include <span>
#include <string_view>

#include "fixed4.h"

// Specific volume A + B*T + C*T^2 [m3/kg] (density is its reciprocal) and
// dynamic viscosity D + E*exp(-T/F) + G*exp(-T/H) [mPa s], T in degrees C.
struct FluidCoefficients {
  std::string_view name;
  double A, B, C, D, E, F, G, H;
};

struct PipeSize {
  std::string_view text;
  Fixed4 InnerDiameter;    // mm
  Fixed4 SmoothnessRatio;  // inner diameter / absolute roughness
};

enum class PipePicture { Copper, Corrugated, Galvanised };

struct PipeType {
  std::string_view name;
  std::span<const PipeSize> sizes;
  int defaultSize;
  PipePicture picture;
};

inline constexpr int kStartupFluid = 4;     // the 40 % mixture
inline constexpr int kStartupPipeType = 1;  // the corrugated stainless steel pipe

std::span<const FluidCoefficients> Fluids();
std::span<const PipeType> PipeTypes();

// 1 / ((B*T + A) + T*(C*T)) [kg/m3]; not rounded.
double Density(const FluidCoefficients& fluid, Fixed4 T);
// (E*exp(-T/F) + G*exp(-T/H)) + D [mPa s]; not rounded.
double DynamicViscosity(const FluidCoefficients& fluid, Fixed4 T);
