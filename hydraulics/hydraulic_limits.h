// The limits of the hydraulic model, each once: the ranges its inputs are
// read within, the rules of thumb its warnings follow, and the constants of
// its formulas. The layer words a refusal from these figures, so a message
// and the rule it states cannot disagree.
#pragma once

#include <cstddef>
#include <cstdint>

// Standard gravity [m/s²], as heating practice rounds it (9.80665 to two
// decimals): a head [m] is a pressure [Pa] / (9.81 · ρ).
inline constexpr double kGravity = 9.81;

// A section's flow in a circuit [m³/h], its own or the sum of its branches'.
// The core calculates soundly over this range (a flow so small in so wide a
// pipe that the velocity it stores, to four decimals of m/s, is none is
// refused, and so is a loss beyond what it holds); the main window's flow
// field keeps its own, narrower range. A flow is held to four decimals: at
// 0.001 m³/h one step of the fourth decimal is a tenth of it.
inline constexpr double kLeastCircuitFlow = 0.001;
inline constexpr double kMostCircuitFlow = 1000;

// A section's mean fluid temperature [°C], the fluids' correlations' range.
inline constexpr double kLeastTemperature = 0;
inline constexpr double kMostTemperature = 100;

// The circuit's margin on the pump head [%], and the tolerance of re-solved
// flows [%] (above 0), with its default.
inline constexpr double kLeastMargin = 0;
inline constexpr double kMostMargin = 100;
inline constexpr double kMostFlowTolerance = 100;
inline constexpr double kDefaultFlowTolerance = 10;
constexpr bool MarginWithinRange(double percent) { return percent >= kLeastMargin && percent <= kMostMargin; }
constexpr bool ToleranceWithinRange(double percent) { return percent > 0 && percent <= kMostFlowTolerance; }

// The pressure drop a thermostatic radiator valve takes without whistling
// [Pa]: the usual rule of heating practice (about 20 kPa).
inline constexpr std::int64_t kMostQuietDropPa = 20000;

// The most pascals a figure may come to: the window's loss holds no more.
inline constexpr double kMostPascals = 9.0e14;
// The most fittings of one kind a section may have.
inline constexpr double kMostFittingCount = 1e9;

// A presetting valve's Kv [m³/h] as valves have it: from the smallest
// radiator valve's first setting to a large balancing valve's fully open.
inline constexpr double kLeastValveKv = 0.001;
inline constexpr double kMostValveKv = 1000;

// A pump's curve as pumps have it: a head [m] up to what multistage
// circulators give, and a flow [m³/h] up to the circuit's largest.
inline constexpr double kMostPumpHead = 1000;
inline constexpr double kMostPumpFlow = kMostCircuitFlow;

// A pipe series as makers and standards give them: inner diameters [mm]
// from a capillary's to a district main's, an absolute roughness [mm] from
// a drawn plastic bore's (about 0.0015) to a heavily encrusted steel one's,
// and up to kMostSeriesSizes sizes (a standard's whole range with room to
// spare). Each figure is held to four decimals, as the catalogue holds its
// own.
inline constexpr double kLeastSeriesDiameter = 1;
inline constexpr double kMostSeriesDiameter = 1000;
inline constexpr double kLeastRoughness = 0.0001;
inline constexpr double kMostRoughness = 5;
inline constexpr std::size_t kMostSeriesSizes = 200;
