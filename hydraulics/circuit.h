// A circuit: a heating or cooling system as a tree of sections, each with
// its pipe run, fittings, own loss coefficients, valves and components. A
// section may name its upstream section (its parent, an earlier one in the
// list); one without is fed by the pump. A section without branches is a
// terminal (a radiator, a fan coil, a floor loop): it gives its own flow;
// a section with branches may carry the sum of theirs. The inputs only:
// what the model makes of them is in circuit_figures.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalogue.h"
#include "fittings.h"
#include "pipe_series.h"
#include "valve_tables.h"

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
  int pipeType = kStartupPipeType;  // list positions: the catalogue's types, then the circuit's series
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
  std::vector<PipeSeries> pipeSeries;   // the series its sections' pipe types may be
  // How far a re-solved flow may be from its design flow [%]; none given:
  // kDefaultFlowTolerance.
  std::optional<double> flowTolerancePercent;
  std::optional<Pump> pump;
  friend bool operator==(const Circuit&, const Circuit&) = default;
};
