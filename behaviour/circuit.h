// A circuit: the sections of the index circuit, pump first, each with its
// pipe run, fittings, own loss coefficients, valves and components, summed
// to the pressure loss the pump must overcome and its head.
//
// A section's friction is the window's Calculate for the same inputs, digit
// for digit (the texts, band and too-high flag the window shows). Then, in
// whole pascals, each rounded half up:
//   local loss  Z = (sum of count * K + sum of own zeta) * rho * v^2 / 2
//   valves      dp = (Q / Kv)^2 * 100 000 * rho / 1000 for each valve
//   components  the maker's dp [kPa] * 1000 for each
//   total       friction (the loss the window shows) + Z + valves + components
// with rho and v as Calculate stores them and K from the circuit's fitting
// data set (fittings.h) at the section's Reynolds number and diameter. The
// circuit's loss is the sum of its sections' totals, and the pump head [m]
// that loss with the margin, (1 + margin / 100) / 9.81 / rho of the first
// section, cut to two decimals as the window's head is. Sums of whole
// pascals add up exactly, so every figure on a sheet can be checked by
// hand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fittings.h"
#include "pressure_loss.h"
#include "window_lists.h"

struct FittingCount {
  FittingKind kind = FittingKind::Elbow90;
  std::int64_t count = 1;
  friend bool operator==(const FittingCount&, const FittingCount&) = default;
};

// An entry of a section's own: a name and a figure (zeta, Kv [m3/h], or a
// pressure drop [kPa]).
struct NamedFigure {
  std::string name;
  double value = 0;
  friend bool operator==(const NamedFigure&, const NamedFigure&) = default;
};

// The heat output [kW] and temperature difference [K] a flow follows from.
struct HeatInput {
  double output = 0;
  double difference = 0;
  friend bool operator==(const HeatInput&, const HeatInput&) = default;
};

struct Section {
  std::string label;
  int pipeType = kStartupPipeType;  // list positions, as the window's lists
  int size = 2;
  double length = 1;        // m
  double temperature = 40;  // degrees C
  double flow = 0.6;        // m3/h, unless it follows from a heat output
  std::optional<HeatInput> heat;
  std::vector<FittingCount> fittings;
  std::vector<NamedFigure> zetas;       // own loss coefficients
  std::vector<NamedFigure> valves;      // Kv [m3/h]
  std::vector<NamedFigure> components;  // pressure drop [kPa]
  friend bool operator==(const Section&, const Section&) = default;
};

struct Circuit {
  std::string name;
  int fluid = kStartupFluid;
  FittingData fittingData = FittingData::Darby3K;
  double marginPercent = 10;
  std::vector<Section> sections;  // the index circuit, pump first
  friend bool operator==(const Circuit&, const Circuit&) = default;
};

// The most pascals a figure may come to: the window's loss holds no more.
inline constexpr double kMostPascals = 9.0e14;
// The most fittings of one kind a section may have.
inline constexpr double kMostFittingCount = 1e9;

struct SectionFigures {
  double flow = 0;               // m3/h, as the flow field would read it
  CalcResults calculation;       // the window's Calculate; its texts with "."
  std::int64_t frictionPa = 0;   // the loss as the window shows it
  double gradientShown = 0;      // Pa/m as the window shows it, also from 10 000 on
  double reynoldsShown = 0;      // as the window shows it
  std::vector<double> fittingK;  // K of each of the section's fittings
  double zetaSum = 0;            // sum of count * K and own zetas
  std::int64_t localPa = 0;
  std::int64_t valvesPa = 0;
  std::int64_t componentsPa = 0;
  std::int64_t totalPa = 0;
};

struct CircuitFigures {
  std::vector<SectionFigures> sections;
  std::int64_t totalPa = 0;
  double pumpHead = 0;                 // m, with the margin
  std::optional<std::size_t> largest;  // the section that contributes most
};

// Where a circuit's inputs are refused: the key of the file format and the
// message (the window's own where the window has one).
struct Problem {
  std::string key;
  std::string message;
};

// Whether a section can be calculated as it stands in the circuit, by the
// window's rules: a pipe type and a size of it, flow 0,01 to 100 m3/h (also
// where it follows from a heat output), temperature 0 to 100 degrees C, a
// positive length whose loss the window could show, counts of at least 1,
// positive Kv, own zetas and pressure drops not below zero, and no figure
// beyond kMostPascals. Messages write numbers with the separator given.
std::optional<Problem> CheckSection(const Circuit& circuit, const Section& section,
                                    std::string_view decimalSeparator);

// The flow of a section: its own, or the one its heat output gives as the
// heat-output dialog's Átvesz would (four decimals); nullopt where the heat
// output gives none the calculation could hold.
std::optional<double> SectionFlow(int fluid, const Section& section);

// The figures of every section and of the circuit. Sections are taken as
// CheckSection accepts them; one it refuses counts nothing.
CircuitFigures CalculateCircuit(const Circuit& circuit);
SectionFigures CalculateSection(const Circuit& circuit, const Section& section);

// K of each kind of the circuit's data set at a section, in FittingKinds()
// order, for the list of fittings a section may take.
std::vector<double> KindsK(const Circuit& circuit, const SectionFigures& figures, const Section& section);
