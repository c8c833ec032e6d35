#include "result_rows.h"

#include <array>

namespace {

constexpr std::array<ResultRow, 10> kRows{{
    {"Tömegáram [kg/s]:", "Tömegáram [kg/s]", "Tömegáram", "kg/s", &ResultTexts::MassFlow},
    {"Áramlási sebesség [m/s]:", "Áramlási sebesség [m/s]", "Áramlási sebesség", "m/s",
     &ResultTexts::Velocity},
    {"Sűrűség [kg/m3]:", "Sűrűség [kg/m3]", "Sűrűség", "kg/m3", &ResultTexts::Density},
    {"Dinamikai viszkozitás [mPa.s]:", "Dinamikai viszkozitás [mPa.s]", "Dinamikai viszkozitás", "mPa.s",
     &ResultTexts::DynViscosity},
    {"Kinematikai viszkozitás [mm2/s]:", "Kinematikai viszkozitás [mm2/s]", "Kinematikai viszkozitás",
     "mm2/s", &ResultTexts::KinViscosity},
    {"Reynolds szám:", "Reynolds szám", "Reynolds szám", "", &ResultTexts::Reynolds},
    {"Csősurlódási tényező:", "Csősurlódási tényező", "Csősurlódási tényező", "", &ResultTexts::Lambda},
    {"Surlódási nyomásveszteség [Pa/m]:", "Surlódási nyomásveszteség [Pa/m]", "Surlódási nyomásveszteség",
     "Pa/m", &ResultTexts::Gradient},
    {"Csővezeték nyomásvesztesége [Pa]:", "Csővezeték nyomásvesztesége [Pa]", "Csővezeték nyomásvesztesége",
     "Pa", &ResultTexts::PressureLoss, true},
    // The head is the loss again, in metres of water column.
    {"[vo.m]:", "Nyomásveszteség [vo.m]", "Csővezeték nyomásvesztesége", "vo.m", &ResultTexts::Head, true},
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
