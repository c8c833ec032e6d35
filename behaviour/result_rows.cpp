#include "result_rows.h"

#include <array>

namespace {

constexpr std::array<ResultRow, 10> kRows{{
    {{"Tömegáram [kg/s]:", "Mass flow [kg/s]:"},
     {"Tömegáram [kg/s]", "Mass flow [kg/s]"},
     {"Tömegáram", "Mass flow"},
     {"kg/s", "kg/s"},
     &ResultTexts::MassFlow},
    {{"Áramlási sebesség [m/s]:", "Velocity [m/s]:"},
     {"Áramlási sebesség [m/s]", "Velocity [m/s]"},
     {"Áramlási sebesség", "Velocity"},
     {"m/s", "m/s"},
     &ResultTexts::Velocity},
    {{"Sűrűség [kg/m3]:", "Density [kg/m³]:"},
     {"Sűrűség [kg/m3]", "Density [kg/m³]"},
     {"Sűrűség", "Density"},
     {"kg/m3", "kg/m³"},
     &ResultTexts::Density},
    {{"Dinamikai viszkozitás [mPa.s]:", "Dynamic viscosity [mPa·s]:"},
     {"Dinamikai viszkozitás [mPa.s]", "Dynamic viscosity [mPa·s]"},
     {"Dinamikai viszkozitás", "Dynamic viscosity"},
     {"mPa.s", "mPa·s"},
     &ResultTexts::DynViscosity},
    {{"Kinematikai viszkozitás [mm2/s]:", "Kinematic viscosity [mm²/s]:"},
     {"Kinematikai viszkozitás [mm2/s]", "Kinematic viscosity [mm²/s]"},
     {"Kinematikai viszkozitás", "Kinematic viscosity"},
     {"mm2/s", "mm²/s"},
     &ResultTexts::KinViscosity},
    {{"Reynolds szám:", "Reynolds number:"},
     {"Reynolds szám", "Reynolds number"},
     {"Reynolds szám", "Reynolds number"},
     {"", ""},
     &ResultTexts::Reynolds},
    {{"Csősurlódási tényező:", "Friction factor:"},
     {"Csősurlódási tényező", "Friction factor"},
     {"Csősurlódási tényező", "Friction factor"},
     {"", ""},
     &ResultTexts::Lambda},
    {{"Surlódási nyomásveszteség [Pa/m]:", "Friction gradient [Pa/m]:"},
     {"Surlódási nyomásveszteség [Pa/m]", "Friction gradient [Pa/m]"},
     {"Surlódási nyomásveszteség", "Friction gradient"},
     {"Pa/m", "Pa/m"},
     &ResultTexts::Gradient},
    {{"Csővezeték nyomásvesztesége [Pa]:", "Pressure loss of the pipe [Pa]:"},
     {"Csővezeték nyomásvesztesége [Pa]", "Pressure loss of the pipe [Pa]"},
     {"Csővezeték nyomásvesztesége", "Pressure loss of the pipe"},
     {"Pa", "Pa"},
     &ResultTexts::PressureLoss,
     true},
    // The head is the loss again, in metres of water column.
    {{"[vo.m]:", "[m H2O]:"},
     {"Nyomásveszteség [vo.m]", "Pressure loss [m H2O]"},
     {"Csővezeték nyomásvesztesége", "Pressure loss of the pipe"},
     {"vo.m", "m H2O"},
     &ResultTexts::Head,
     true},
}};

}  // namespace

std::span<const ResultRow> ResultRows() { return kRows; }

std::size_t RowIndexOf(std::string ResultTexts::*text) {
  std::size_t i = 0;
  while (i < kRows.size() && kRows[i].text != text) {
    ++i;
  }
  return i;
}
