#include "hydraulic_wording.h"

#include <cmath>
#include <cstdint>

#include "circuit_figures.h"
#include "circuit_table.h"
#include "circuit_texts.h"
#include "filled_text.h"
#include "hydraulic_limits.h"
#include "number_text.h"
#include "pipe_series_texts.h"
#include "problems.h"
#include "window_texts.h"

namespace {

// The messages are written for the decimal comma, and their numbers with
// it; WrittenWithSeparator gives them the separator asked for.
std::string Number(double value) { return FormatNumber(value, ","); }
std::string Percent(double value) { return Number(std::floor(value * 10.0 + 0.5) / 10.0); }

std::string_view NegativeText(Field field) {
  switch (field) {
    case Field::Zeta:
      return kZetaNegative;
    case Field::PressureDrop:
      return kPressureDropNegative;
    default:
      return kPumpPointNegative;
  }
}

std::string_view EmptyText(Field field) {
  switch (field) {
    case Field::TableName:
      return kTableNameEmpty;
    case Field::TableSetting:
      return kSettingEmpty;
    case Field::PumpSource:
      return kPumpSourceEmpty;
    case Field::SeriesName:
      return kSeriesNameEmpty;
    case Field::SeriesSource:
      return kSeriesSourceEmpty;
    case Field::SeriesSizeName:
      return kSizeNameEmpty;
    default:
      return kTableSourceEmpty;
  }
}

std::string RuleText(const Problem& problem) {
  switch (problem.rule) {
    case Rule::NoSuchPipeType:
      return std::string(kNoSuchPipeType);
    case Rule::NoSuchSize:
      return std::string(kNoSuchSize);
    case Rule::NotANumber:
      return std::string(kNotANumber);
    case Rule::LengthNotPositive:
      return std::string(kLengthNotPositive);
    case Rule::LengthTooLarge:
      return std::string(kLengthTooLarge);
    case Rule::TemperatureRange:
      return std::string(kTemperatureRange);
    case Rule::NotPositive:
      return std::string(problem.field == Field::TemperatureDifference ? kTemperatureDifferenceNotPositive
                                                                       : kHeatOutputNotPositive);
    case Rule::FlowRange:
      return Filled(kCircuitFlowRange, {Number(kLeastCircuitFlow), Number(kMostCircuitFlow)});
    case Rule::BranchesSumRange:
      return Filled(kBranchesSumRange, {Number(kLeastCircuitFlow), Number(kMostCircuitFlow)});
    case Rule::FlowTooSmallForPipe:
      return std::string(kFlowTooSmallForPipe);
    case Rule::CountTooSmall:
      return std::string(kCountTooSmall);
    case Rule::Negative:
      return std::string(NegativeText(problem.field));
    case Rule::KvNotPositive:
      return std::string(kKvNotPositive);
    case Rule::LossTooLarge:
      return std::string(kLossTooLarge);
    case Rule::FiguresTooLarge:
      return std::string(kFiguresTooLarge);
    case Rule::ParentNotEarlier:
      return std::string(kParentNotEarlier);
    case Rule::TerminalWithoutFlow:
      return std::string(kTerminalWithoutFlow);
    case Rule::PresettingOnBranching:
      return std::string(kPresettingOnBranching);
    case Rule::NoSuchTable:
      return Filled(kNoSuchTable, {problem.name});
    case Rule::TableNameTwice:
      return Filled(kTableNameTwice, {problem.name});
    case Rule::Empty:
      return std::string(EmptyText(problem.field));
    case Rule::TableWithoutRows:
      return std::string(kTableWithoutRows);
    case Rule::KvRange:
      return Filled(kKvRange, {Number(kLeastValveKv), Number(kMostValveKv)});
    case Rule::NulInText:
      return std::string(kNulInText);
    case Rule::KvNotIncreasing:
      return std::string(kKvNotIncreasing);
    case Rule::PositionNotIncreasing:
      return std::string(kPositionNotIncreasing);
    case Rule::PumpFlowNotIncreasing:
      return std::string(kPumpFlowNotIncreasing);
    case Rule::PumpTooFewPoints:
      return std::string(kPumpTooFewPoints);
    case Rule::PumpHeadTooLarge:
      return Filled(kPumpHeadTooLarge, {Number(kMostPumpHead)});
    case Rule::PumpFlowTooLarge:
      return Filled(kPumpFlowTooLarge, {Number(kMostPumpFlow)});
    case Rule::NameOfCatalogueType:
      return Filled(kNameOfCatalogueType, {problem.name});
    case Rule::RoughnessRange:
      return Filled(kRoughnessRange, {Number(kLeastRoughness), Number(kMostRoughness)});
    case Rule::MoreThanFourDecimals:
      return std::string(kMoreThanFourDecimals);
    case Rule::SeriesWithoutSizes:
      return std::string(kSeriesWithoutSizes);
    case Rule::TooManySizes:
      return Filled(kTooManySizes, {std::to_string(kMostSeriesSizes)});
    case Rule::SizeTwice:
      return Filled(kSizeTwice, {problem.name});
    case Rule::DiameterRange:
      return Filled(kDiameterRange, {Number(kLeastSeriesDiameter), Number(kMostSeriesDiameter)});
    case Rule::DiameterNotIncreasing:
      return std::string(kDiameterNotIncreasing);
    case Rule::SeriesNameTwice:
      return Filled(kSeriesNameTwice, {problem.name});
    case Rule::OutsideCalculation:
      return std::string(kOutsideCalculation);
  }
  return std::string(kNotANumber);
}

}  // namespace

std::string_view FieldKey(Field field) {
  switch (field) {
    case Field::PipeType:
      return "pipeType";
    case Field::Size:
      return "size";
    case Field::Length:
      return "length_m";
    case Field::Temperature:
      return "temperature_C";
    case Field::Flow:
    case Field::PumpFlow:
      return "flow_m3h";
    case Field::BranchesSum:
      return {};  // no key of its own: the section carries its branches' flows
    case Field::HeatOutput:
      return "heatOutput_kW";
    case Field::TemperatureDifference:
      return "temperatureDifference_K";
    case Field::Count:
      return "count";
    case Field::Zeta:
      return "zeta";
    case Field::Kv:
    case Field::TableKv:
      return "kv_m3h";
    case Field::PressureDrop:
      return "pressureDrop_kPa";
    case Field::Parent:
      return "parent";
    case Field::Presetting:
      return "presetting";
    case Field::TableName:
      return "name";
    case Field::TableSource:
    case Field::PumpSource:
      return "source";
    case Field::TableRows:
      return "settings";
    case Field::TableSetting:
      return "setting";
    case Field::PumpPoints:
      return "points";
    case Field::PumpHead:
      return "head_m";
    case Field::SeriesName:
    case Field::SeriesSizeName:
      return "name";
    case Field::SeriesSource:
      return "source";
    case Field::SeriesRoughness:
      return "roughness_mm";
    case Field::SeriesSizes:
      return "sizes";
    case Field::SeriesDiameter:
      return "innerDiameter_mm";
  }
  return {};
}

std::string ProblemText(const Problem& problem, std::string_view decimalSeparator) {
  return WrittenWithSeparator(RuleText(problem), decimalSeparator);
}

std::string WarningText(const Circuit& circuit, const CircuitWarning& warning,
                        std::string_view decimalSeparator) {
  const std::vector<double>& f = warning.figures;
  const auto figure = [&f](std::size_t i) { return i < f.size() ? f[i] : 0.0; };
  std::string text;
  switch (warning.code) {
    case WarningCode::FlowBelowBranches:
      text = Filled(kWarnFlowBelowBranches, {Number(figure(0)), Number(figure(1))});
      break;
    case WarningCode::ThrottleBeyondTable: {
      const std::optional<std::string>& table =
          warning.section ? circuit.sections[*warning.section].presetting : std::nullopt;
      text = Filled(kWarnThrottleBeyondTable,
                    {table.value_or(std::string()), KvText(figure(0), ","), KvText(figure(1), ",")});
      break;
    }
    case WarningCode::NoiseRisk:
      text = Filled(kWarnNoiseRisk, {KilopascalText(static_cast<std::int64_t>(figure(0)), ","),
                                     KilopascalText(kMostQuietDropPa, ",")});
      break;
    case WarningCode::FlowOutsideTolerance:
      text = Filled(kWarnFlowOutsideTolerance, {Percent(figure(0)), Percent(figure(1))});
      break;
    case WarningCode::PumpTooWeak:
      text = Filled(kWarnPumpTooWeak, {circuit.pump ? circuit.pump->name : std::string()});
      break;
    case WarningCode::BeyondPumpCurve:
      text = Filled(kWarnBeyondPumpCurve, {Number(figure(0)), Number(figure(1))});
      break;
    case WarningCode::FlowOutsideRange:
      text = Filled(kWarnFlowOutsideRange,
                    {Number(figure(0)), Number(kLeastCircuitFlow), Number(kMostCircuitFlow)});
      break;
    case WarningCode::PathNotBalanced:
      text = Filled(kWarnPathNotBalanced, {Percent(figure(0))});
      break;
  }
  if (warning.section && *warning.section < circuit.sections.size()) {
    text = SectionName(*warning.section, circuit.sections[*warning.section]) + ": " + text;
  }
  return WrittenWithSeparator(text, decimalSeparator);
}

std::string ResolutionNote(const Circuit& circuit, const Resolution& resolution,
                           std::string_view decimalSeparator) {
  if (!resolution.stop) {
    return {};
  }
  std::string text;
  switch (*resolution.stop) {
    case ResolveStop::NeedsSums:
      text = Filled(kResolveNeedsSums,
                    {resolution.stopSection && *resolution.stopSection < circuit.sections.size()
                         ? SectionName(*resolution.stopSection, circuit.sections[*resolution.stopSection])
                         : std::string()});
      break;
    case ResolveStop::PumpTooWeak:
      text = Filled(kWarnPumpTooWeak, {circuit.pump ? circuit.pump->name : std::string()});
      break;
  }
  return WrittenWithSeparator(text, decimalSeparator);
}
