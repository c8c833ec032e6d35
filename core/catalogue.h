// The built-in fluid and pipe catalogues. List positions (0-based) are the
// keys by which the window and the calculation find a record; the window
// lists the names in this order.
//
// Fluids: water and propylene-glycol/water mixtures of 10 % to 60 % glycol by
// mass, each with two correlations:
//   specific volume [m3/kg]    A + B*T + C*T^2        (density is 1 / that)
//   dynamic viscosity [mPa s]  D + E*exp(-T/F) + G*exp(-T/H)
// Source: the correlations behind the printed pressure-loss tables that the
// program's users compare its results with, digit for digit (the tables'
// title and edition are not recorded with the coefficients), fitted over 0
// to 100 degrees C (the temperatures the window admits);
// outside that range they are extrapolations the window never asks for.
// The coefficients are kept exactly as those tables print them, so that the
// digits agree, although they are not today's reference values: water's
// density, for one, comes out up to about 1 % high (990.98 kg/m3 at 60
// degrees C against 983.2 in the IAPWS-95 tables). Every coefficient is the
// double nearest to the decimal written in catalogue.cpp; water's B is the
// only negative one.
//
// Pipes: three types, each with its sizes. A size has its list text (a label
// only, never read as a number), the inner diameter d [mm] and the smoothness
// ratio k = d / absolute roughness, which enters the Colebrook-White term
// 1 / (3.72 k). Sources, and the figures kept as they print them:
//   - copper tube: the sizes of EN 1057 (Copper and copper alloys -
//     Seamless, round copper tubes for water and gas in sanitary and
//     heating applications), named "outer x wall"; d is the outer diameter
//     less two walls, k follows from the absolute roughness of a drawn
//     copper bore, about 1.5 micrometres;
//   - corrugated stainless steel pipe: Sorvane's published product
//     catalogue, sizes named by nominal diameter; d and k are its figures, k
//     small because the corrugations make the bore rough;
//   - smooth-walled steel pipe, galvanised outside: the sizes of the press
//     systems' carbon steel tubes, precision tubes to EN 10305-3 (Steel
//     tubes for precision applications - Welded cold sized tubes), named
//     "outer x wall"; d is the outer diameter less two walls, k follows from
//     an absolute roughness of the bore of about 12 micrometres.
#pragma once

#include <span>
#include <string_view>

#include "fixed4.h"

// Specific volume A + B*T + C*T^2 [m3/kg] (density is its reciprocal) and
// dynamic viscosity D + E*exp(-T/F) + G*exp(-T/H) [mPa s], T in degrees C.
struct FluidCoefficients {
  std::string_view name;
  double A;  // m3/kg
  double B;  // m3/(kg degrees C)
  double C;  // m3/(kg degrees C^2)
  double D;  // mPa s
  double E;  // mPa s
  double F;  // degrees C
  double G;  // mPa s
  double H;  // degrees C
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

// 1 / ((B*T + A) + T*(C*T)) [kg/m3], the sum formed in that order; not
// rounded (the calculation stores it into a Fixed4).
double Density(const FluidCoefficients& fluid, Fixed4 T);
// (E*exp((-T)/F) + G*exp((-T)/H)) + D [mPa s], summed in that order; not
// rounded.
double DynamicViscosity(const FluidCoefficients& fluid, Fixed4 T);
