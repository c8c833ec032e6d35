// A circuit: a heating or cooling system as a tree of sections, each with
// its pipe run, fittings, own loss coefficients, valves and components. A
// section may name its upstream section (its parent, an earlier one in the
// list); one without is fed by the pump. A section without branches is a
// terminal (a radiator, a fan coil, a floor loop): it gives its own flow;
// a section with branches may carry the sum of theirs. A terminal's path is
// its section and every one upstream of it; the index circuit is the
// terminal whose path loss, with its presetting valve fully open, is the
// largest: the loss the pump must overcome, and its head.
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
// hand. A chain (each section's parent the one before it, as every file of
// the format's first version is read) is the one path it always was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fittings.h"
#include "pressure_loss.h"
#include "valve_tables.h"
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
  std::vector<NamedFigure> zetas;         // own loss coefficients
  std::vector<NamedFigure> valves;        // Kv [m3/h]
  std::vector<NamedFigure> components;    // pressure drop [kPa]
  std::optional<std::size_t> parent;      // the section upstream (0-based); none: fed by the pump
  bool flowFromBranches = false;          // carries the sum of its branches' flows (no flow of its own)
  std::optional<std::string> presetting;  // a terminal's presetting valve: the name of its table
  friend bool operator==(const Section&, const Section&) = default;
};

// A pump's curve, as its maker gives it at the chosen speed.
struct PumpPoint {
  double flow = 0;  // m3/h
  double head = 0;  // m
  friend bool operator==(const PumpPoint&, const PumpPoint&) = default;
};
struct Pump {
  std::string name;
  std::string source;
  std::vector<PumpPoint> points;  // flow strictly increasing
  friend bool operator==(const Pump&, const Pump&) = default;
};

struct Circuit {
  std::string name;
  int fluid = kStartupFluid;
  FittingData fittingData = FittingData::Darby3K;
  double marginPercent = 10;
  std::vector<Section> sections;        // each after its parent
  std::vector<ValveTable> valveTables;  // the tables its terminals' presettings name
  // How far a re-solved flow may be from its design flow [%]; none given:
  // kDefaultFlowTolerance.
  std::optional<double> flowTolerancePercent;
  std::optional<Pump> pump;
  friend bool operator==(const Circuit&, const Circuit&) = default;
};

// The pressure drop a thermostatic valve takes without whistling [Pa].
inline constexpr std::int64_t kMostQuietDropPa = 20000;

// The circuit's default tolerance of re-solved flows [%].
inline constexpr double kDefaultFlowTolerance = 10;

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

// A terminal's presetting: the drop its valve must take, the Kv that
// takes it at the design flow, and the table's setting nearest to it.
struct PresettingFigures {
  std::size_t table = 0;            // in Circuit::valveTables
  std::int64_t requiredDropPa = 0;  // the circuit's loss less the terminal's path loss
  double requiredKv = 0;            // m3/h; infinite where no drop is needed
  ChosenSetting chosen;             // the setting, and its Kv
  std::int64_t dropPa = 0;          // at that Kv and the design flow
};

struct TerminalFigures {
  std::size_t section = 0;
  std::int64_t pathPa = 0;       // its path's loss, without its presetting valve
  std::int64_t openValvePa = 0;  // its presetting valve's loss fully open (0 without one)
  std::optional<PresettingFigures> presetting;
};

enum class WarningCode {
  FlowBelowBranches,
  ThrottleBeyondTable,
  NoiseRisk,
  FlowOutsideTolerance,
  PumpTooWeak,
  BeyondPumpCurve,
};

struct CircuitWarning {
  std::optional<std::size_t> section;  // none: the circuit's (its pump's)
  WarningCode code = WarningCode::FlowBelowBranches;
  std::string message;  // Hungarian, numbers with a comma
};

// What the settings really deliver: every terminal's flow re-solved with
// its presetting valve as set, at the pressure the pump holds across the
// tree (the circuit's loss, or where its curve meets the tree).
struct ResolvedTerminal {
  std::size_t section = 0;
  double flow = 0;     // m3/h, four decimals
  double percent = 0;  // of its design flow
};
struct OperatingPoint {
  double flow = 0;        // m3/h, the tree's total
  double head = 0;        // m
  double pressurePa = 0;  // across the tree
};
struct Resolution {
  bool solved = false;
  std::string reason;  // why there are no figures (Hungarian): it does not apply, or it stopped
  double pressurePa = 0;
  double totalFlow = 0;                     // m3/h
  std::vector<ResolvedTerminal> terminals;  // in list order
  std::optional<OperatingPoint> operatingPoint;
};

struct CircuitFigures {
  std::vector<SectionFigures> sections;
  std::int64_t totalPa = 0;                // the index circuit's: the loss the pump must overcome
  double pumpHead = 0;                     // m, with the margin
  std::optional<std::size_t> largest;      // the section of the index path that contributes most
  std::vector<std::int64_t> pathPa;        // each section's loss and its upstream sections'
  std::vector<TerminalFigures> terminals;  // in list order
  std::optional<std::size_t> index;        // the index circuit's terminal (a section)
  std::vector<CircuitWarning> warnings;    // in list order of their sections, the circuit's last
  Resolution resolution;
};

// Where a circuit's inputs are refused: the key of the file format and the
// message (the window's own where the window has one); the section where
// the circuit's rules (not a section's own) refuse it.
struct Problem {
  std::string key;
  std::string message;
  std::optional<std::size_t> section;
};

// Whether a section can be calculated as it stands in the circuit, by the
// window's rules: a pipe type and a size of it, flow 0,01 to 100 m3/h (also
// where it follows from a heat output), temperature 0 to 100 degrees C, a
// positive length whose loss the window could show, counts of at least 1,
// positive Kv, own zetas and pressure drops not below zero, and no figure
// beyond kMostPascals. Messages write numbers with the separator given.
std::optional<Problem> CheckSection(const Circuit& circuit, const Section& section,
                                    std::string_view decimalSeparator,
                                    std::optional<double> carried = std::nullopt);

// The flow of a section: its own, or the one its heat output gives as the
// heat-output dialog's Átvesz would (four decimals); nullopt where the heat
// output gives none the calculation could hold, or the section carries its
// branches' flows.
std::optional<double> SectionFlow(int fluid, const Section& section);

// Whether the circuit as a whole can be calculated: each parent an earlier
// section, each terminal with a flow of its own, each presetting on a
// terminal and naming a table of the circuit, the tables usable, and each
// section by CheckSection at the flow it carries (a sum of branches too).
// With a section named, only that section and those upstream of it (whose
// flows it carries) are checked by CheckSection: a change of one section.
std::optional<Problem> CheckCircuit(const Circuit& circuit, std::string_view decimalSeparator,
                                    std::optional<std::size_t> changed = std::nullopt);

// The figures of every section and of the circuit, and (unless asked not
// to) what the settings deliver (circuit_resolve.h). Sections are taken as
// CheckSection accepts them; one it refuses counts nothing.
CircuitFigures CalculateCircuit(const Circuit& circuit, bool resolve = true);
// A section at the flow it carries (its own, where omitted).
SectionFigures CalculateSection(const Circuit& circuit, const Section& section,
                                std::optional<double> carried = std::nullopt);
// The same figures without the calculation's display texts, for the re-solve,
// which calculates each section many times over.
SectionFigures CalculateSectionFigures(const Circuit& circuit, const Section& section,
                                       std::optional<double> carried);

// A valve's pressure drop at a flow [m3/h], a Kv [m3/h] and a density
// [kg/m3], in whole pascals: (Q/Kv)²·100 000·ρ/1000.
std::int64_t ValveDropPa(double flow, double kv, double rho);

// K of each kind of the circuit's data set at a section, in FittingKinds()
// order, for the list of fittings a section may take.
std::vector<double> KindsK(const Circuit& circuit, const SectionFigures& figures, const Section& section);
