// Why the model refuses its inputs: the field, the rule (whose limits are
// in hydraulic_limits.h) and where, as codes. The layer words a problem (the field as
// the file or the window names it, the rule in the language asked for).
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// The input a rule is about.
enum class Field {
  PipeType,
  Size,
  Length,
  Temperature,
  Flow,                   // a section's own flow
  BranchesSum,            // the sum of a section's branches' flows
  HeatOutput,             // a section's heat output, and the flow it gives
  TemperatureDifference,  // the temperature difference of a heat output
  Count,                  // a fitting's count
  Zeta,                   // an own loss coefficient
  Kv,                     // a section's valve's Kv
  PressureDrop,           // a component's pressure drop
  Parent,
  Presetting,
  TableName,     // a valve table's name
  TableSource,   // a valve table's source
  TableRows,     // a valve table's rows
  TableKv,       // a valve table's row's Kv
  TableSetting,  // a valve table's row's setting (its name or position)
  PumpSource,
  PumpPoints,
  PumpFlow,  // a pump point's flow
  PumpHead,  // a pump point's head
  SeriesName,
  SeriesSource,
  SeriesRoughness,
  SeriesSizes,     // a series' list of sizes
  SeriesSizeName,  // a series size's name
  SeriesDiameter,  // a series size's inner diameter
};

enum class Rule {
  NoSuchPipeType,
  NoSuchSize,
  NotANumber,
  LengthNotPositive,
  LengthTooLarge,         // beyond what the calculation holds
  TemperatureRange,       // kLeastTemperature to kMostTemperature
  NotPositive,            // a heat output or temperature difference
  FlowRange,              // kLeastCircuitFlow to kMostCircuitFlow
  BranchesSumRange,       // the sum a section carries, the same range
  FlowTooSmallForPipe,    // a velocity below what the calculation holds
  CountTooSmall,          // below 1
  Negative,               // a zeta, a pressure drop, a pump's point
  KvNotPositive,          // a section's valve
  LossTooLarge,           // the friction loss beyond what the window holds
  FiguresTooLarge,        // a part of the section's loss beyond kMostPascals
  ParentNotEarlier,       // a parent is an earlier section
  TerminalWithoutFlow,    // a section without branches carries no sum
  PresettingOnBranching,  // a presetting valve only on a terminal
  NoSuchTable,            // `name`: the table the presetting names
  TableNameTwice,         // `name`: the name two tables have
  Empty,                  // a name, a source, a stepped table's setting
  TableWithoutRows,
  KvRange,                // kLeastValveKv to kMostValveKv
  NulInText,              // a text may not hold a NUL character       // a table needs a row
  KvNotIncreasing,        // from row to row
  PositionNotIncreasing,  // a continuous table's positions
  PumpFlowNotIncreasing,  // from point to point
  PumpTooFewPoints,
  PumpHeadTooLarge,      // above kMostPumpHead
  PumpFlowTooLarge,      // above kMostPumpFlow       // three at least
  NameOfCatalogueType,   // `name`: a series named as a catalogue type
  RoughnessRange,        // kLeastRoughness to kMostRoughness
  MoreThanFourDecimals,  // a series' figure
  SeriesWithoutSizes,
  TooManySizes,           // above kMostSeriesSizes
  SizeTwice,              // `name`: a size named twice in a series
  DiameterRange,          // kLeastSeriesDiameter to kMostSeriesDiameter
  DiameterNotIncreasing,  // from size to size
  SeriesNameTwice,        // `name`: two series of one circuit or library
  OutsideCalculation,     // the pipe's figures at this flow are beyond what the calculation holds
};

struct Problem {
  Field field = Field::Flow;
  Rule rule = Rule::NotANumber;
  std::optional<std::size_t> section;  // the circuit's section, where it is one's
  std::optional<std::size_t> entry;    // a table's row or a pump's point (0-based)
  std::string name;                    // what the rule names (a table's name)
  std::optional<std::size_t> series;   // the circuit's pipe series, where it is one's
  friend bool operator==(const Problem&, const Problem&) = default;
};
