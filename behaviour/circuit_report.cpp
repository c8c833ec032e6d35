#include "circuit_report.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <vector>

#include "circuit_figures.h"
#include "circuit_table.h"
#include "circuit_texts.h"
#include "circuit_tree.h"
#include "filled_text.h"
#include "fitting_texts.h"
#include "hydraulic_wording.h"
#include "language.h"
#include "number_text.h"
#include "window_lists.h"
#include "window_texts.h"

namespace {

// The characters of a UTF-8 text, as a terminal lays them out.
std::size_t Width(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(
      text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
}

std::string Padded(const std::string& text, std::size_t width, bool right) {
  const std::string blanks(width - std::min(width, Width(text)), ' ');
  return right ? blanks + text : text + blanks;
}

std::string_view WarningKey(WarningCode code) {
  switch (code) {
    case WarningCode::FlowBelowBranches:
      return "flowBelowBranches";
    case WarningCode::ThrottleBeyondTable:
      return "throttleBeyondTable";
    case WarningCode::NoiseRisk:
      return "noiseRisk";
    case WarningCode::FlowOutsideTolerance:
      return "flowOutsideTolerance";
    case WarningCode::PumpTooWeak:
      return "pumpTooWeak";
    case WarningCode::BeyondPumpCurve:
      return "beyondPumpCurve";
    case WarningCode::FlowOutsideRange:
      return "flowOutsideRange";
    case WarningCode::PathNotBalanced:
      break;
  }
  return "pathNotBalanced";
}

std::string_view BandKey(RatingBand band) {
  switch (band) {
    case RatingBand::Low:
      return "low";
    case RatingBand::Adequate:
      return "adequate";
    case RatingBand::SlightlyHigh:
      return "slightly_high";
    case RatingBand::High:
      return "high";
  }
  return "adequate";
}

}  // namespace

std::string OperatingPointText(const OperatingPoint& point, std::string_view decimalSeparator) {
  return Filled(kOperatingPointFigures,
                {FormatNumber(std::floor(point.flow * 10000.0 + 0.5) / 10000.0, decimalSeparator),
                 PumpHeadText(std::floor(point.head * 100.0) / 100.0, decimalSeparator)});
}

CaptionedValues CircuitFacts(const Circuit& circuit, std::string_view decimalSeparator) {
  return {{WithoutColon(kCircuitNameCaption), circuit.name},
          {WithoutColon(kFluidCaption), std::string(FluidText(circuit.fluid))},
          {WithoutColon(kFittingDataCaption), std::string(InfoOf(circuit.fittingData).caption)},
          {WithoutColon(kMarginCaption), FormatNumber(circuit.marginPercent, decimalSeparator)}};
}

CaptionedValues CircuitTotals(const Circuit& circuit, const CircuitFigures& figures,
                              std::string_view decimalSeparator) {
  CaptionedValues lines = {
      {std::string(kTotalLossCaption), KilopascalText(figures.totalPa, decimalSeparator)},
      {std::string(kPumpHeadCaption), PumpHeadText(figures.pumpHead, decimalSeparator)}};
  if (figures.index) {
    lines.emplace_back(std::string(kIndexCircuitCaption),
                       SectionName(*figures.index, circuit.sections[*figures.index]));
  }
  if (const std::optional<OperatingPoint>& point = figures.resolution.operatingPoint) {
    lines.emplace_back(std::string(kOperatingPointCaption), OperatingPointText(*point, decimalSeparator));
  }
  if (figures.largest) {
    lines.emplace_back(std::string(kLargestCaption),
                       SectionName(*figures.largest, circuit.sections[*figures.largest]));
  }
  return lines;
}

namespace {

// Rows of texts in columns as wide as their widest text, two blanks apart;
// the numbers' columns right-aligned below their captions.
std::string Columns(const std::vector<std::vector<std::string>>& rows, const std::vector<bool>& numbers) {
  std::vector<std::size_t> widths(numbers.size(), 0);
  for (const std::vector<std::string>& row : rows) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      widths[c] = std::max(widths[c], Width(row[c]));
    }
  }
  std::string out;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    std::string line;
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      line.append(c == 0 ? "" : "  ").append(Padded(rows[r][c], widths[c], numbers[c] && r > 0));
    }
    while (!line.empty() && line.back() == ' ') {
      line.pop_back();
    }
    out.append(line).append("\n");
  }
  return out;
}

}  // namespace

std::string CircuitReportText(const Circuit& circuit, const CircuitFigures& figures,
                              std::string_view decimalSeparator) {
  std::string out;
  const auto addLine = [&out](const std::string& caption, const std::string& value) {
    out.append(caption).append(": ").append(value).append("\n");
  };
  for (const auto& [caption, value] : CircuitFacts(circuit, decimalSeparator)) {
    addLine(caption, value);
  }
  out += "\n";
  // The sections as the tree reads, each label under its parent's.
  const CircuitTree tree = TreeOf(circuit);
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> captions;
  std::vector<bool> numbers;
  for (const CircuitColumnInfo& column : CircuitColumns()) {
    captions.emplace_back(column.caption);
    numbers.push_back(column.number);
  }
  rows.push_back(captions);
  for (const std::size_t i : tree.readingOrder) {
    std::vector<std::string> row =
        SectionCells(circuit.sections[i], circuit.pipeSeries, figures.sections[i], decimalSeparator);
    row[0] =
        std::string(2 * static_cast<std::size_t>(tree.depth[i]), ' ') + std::to_string(i + 1) + ". " + row[0];
    rows.push_back(std::move(row));
  }
  out += Columns(rows, numbers);
  out += "\n";
  for (const auto& [caption, value] : CircuitTotals(circuit, figures, decimalSeparator)) {
    addLine(caption, value);
  }
  // The terminals with their presettings, and what to look at.
  if (!figures.terminals.empty()) {
    out.append("\n").append(kTerminalsCaption).append(":\n");
    std::vector<std::vector<std::string>> terminals;
    std::vector<std::string> heads;
    std::vector<bool> right;
    for (const TerminalColumnInfo& column : TerminalColumns()) {
      heads.emplace_back(column.caption);
      right.push_back(column.number);
    }
    terminals.push_back(heads);
    for (const TerminalFigures& terminal : figures.terminals) {
      terminals.push_back(TerminalCells(circuit, figures, terminal, decimalSeparator));
    }
    out += Columns(terminals, right);
  }
  if (const std::string note = ResolutionNote(circuit, figures.resolution, decimalSeparator); !note.empty()) {
    out.append("\n").append(note).append("\n");
  }
  if (!figures.warnings.empty()) {
    out.append("\n").append(kWarningsCaption).append(":\n");
    for (const CircuitWarning& warning : figures.warnings) {
      out.append("- ").append(WarningText(circuit, warning, decimalSeparator)).append("\n");
    }
  }
  return out;
}

std::string CircuitReportCsv(const Circuit& circuit, const CircuitFigures& figures,
                             std::string_view decimalSeparator) {
  const char separator = decimalSeparator == "," ? ';' : ',';
  const auto field = [separator](const std::string& text) {
    if (text.find_first_of(std::string{separator, '"', '\n', '\r'}) == std::string::npos) {
      return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
      quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
  };
  const auto line = [&field, separator](const std::vector<std::string>& fields) {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      text += (i == 0 ? "" : std::string(1, separator)) + field(fields[i]);
    }
    return text + "\r\n";
  };
  std::string out;
  std::vector<std::string> captions;
  for (const CircuitColumnInfo& column : CircuitColumns()) {
    captions.emplace_back(column.caption);
  }
  out += line(captions);
  for (std::size_t i = 0; i < circuit.sections.size(); ++i) {
    out += line(SectionCells(circuit.sections[i], circuit.pipeSeries, figures.sections[i], decimalSeparator));
  }
  out += "\r\n";
  for (const auto& [caption, value] : CircuitFacts(circuit, decimalSeparator)) {
    out += line({caption, value});
  }
  for (const auto& [caption, value] : CircuitTotals(circuit, figures, decimalSeparator)) {
    out += line({caption, value});
  }
  if (!figures.terminals.empty()) {
    out += "\r\n";
    std::vector<std::string> heads;
    for (const TerminalColumnInfo& column : TerminalColumns()) {
      heads.emplace_back(column.caption);
    }
    out += line(heads);
    for (const TerminalFigures& terminal : figures.terminals) {
      out += line(TerminalCells(circuit, figures, terminal, decimalSeparator));
    }
  }
  return out;
}

std::string CircuitReportJson(const Circuit& circuit, const CircuitFigures& figures) {
  using Json = nlohmann::ordered_json;
  const auto position = [](std::optional<std::size_t> section) {
    return section ? Json(*section + 1) : Json(nullptr);
  };
  nlohmann::ordered_json out;
  out["name"] = circuit.name;
  nlohmann::ordered_json sections = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < circuit.sections.size(); ++i) {
    const SectionFigures& f = figures.sections[i];
    nlohmann::ordered_json s;
    s["label"] = circuit.sections[i].label;
    // As the file names them: a series by its own name.
    s["pipeType"] = PipeTypeKey(circuit.sections[i].pipeType, circuit.pipeSeries);
    s["size"] = SizeKey(circuit.sections[i].pipeType, circuit.sections[i].size, circuit.pipeSeries);
    s["flow_m3h"] = f.flow;
    s["velocity_m_s"] = f.calculation.Velocity.ToDouble();
    s["reynolds"] = static_cast<std::int64_t>(f.reynoldsShown);
    s["gradient_Pa_m"] = static_cast<std::int64_t>(f.gradientShown);
    s["tooHigh"] = f.calculation.TooHigh;
    s["friction_Pa"] = f.frictionPa;
    s["fittingsZeta"] = f.zetaSum;
    s["local_Pa"] = f.localPa;
    s["valves_Pa"] = f.valvesPa;
    s["components_Pa"] = f.componentsPa;
    s["total_Pa"] = f.totalPa;
    s["band"] = BandKey(f.calculation.band);
    s["parent"] = position(ParentOf(circuit, i));
    sections.push_back(std::move(s));
  }
  out["sections"] = std::move(sections);
  out["index"] = position(figures.index);
  Json terminals = Json::array();
  for (const TerminalFigures& terminal : figures.terminals) {
    Json t;
    t["section"] = terminal.section + 1;
    t["label"] = circuit.sections[terminal.section].label;
    t["flow_m3h"] = figures.sections[terminal.section].flow;
    t["pathLoss_Pa"] = terminal.pathPa;
    t["resolvedFlow_m3h"] = nullptr;
    t["resolvedPercent"] = nullptr;
    for (const ResolvedTerminal& resolved : figures.resolution.terminals) {
      if (resolved.section == terminal.section) {
        t["resolvedFlow_m3h"] = resolved.flow;
        t["resolvedPercent"] = std::floor(resolved.percent * 10.0 + 0.5) / 10.0;
      }
    }
    if (const std::optional<PresettingFigures>& p = terminal.presetting) {
      const ValveTable& table = circuit.valveTables[p->table];
      Json presetting;
      presetting["table"] = table.name;
      presetting["requiredPressureDrop_Pa"] = p->requiredDropPa;
      presetting["requiredKv_m3h"] = std::isfinite(p->requiredKv) ? Json(p->requiredKv) : Json(nullptr);
      presetting["setting"] = table.kind == ValveKind::Stepped ? Json(table.settings[p->chosen.row].setting)
                                                               : Json(p->chosen.position);
      presetting["settingKv_m3h"] = p->chosen.kv;
      presetting["pressureDrop_Pa"] = p->dropPa;
      t["presetting"] = std::move(presetting);
    } else {
      t["presetting"] = nullptr;
    }
    terminals.push_back(std::move(t));
  }
  out["terminals"] = std::move(terminals);
  // The object is the same in every language: its messages are Hungarian.
  const LanguageScope hungarian(Language::Hungarian);
  Json warnings = Json::array();
  for (const CircuitWarning& warning : figures.warnings) {
    Json w;
    w["section"] = position(warning.section);
    w["code"] = WarningKey(warning.code);
    w["message"] = WarningText(circuit, warning, ",");
    warnings.push_back(std::move(w));
  }
  out["warnings"] = std::move(warnings);
  const Resolution& resolution = figures.resolution;
  Json resolved;
  resolved["solved"] = resolution.solved;
  const std::string note = ResolutionNote(circuit, resolution, ",");
  resolved["reason"] = note.empty() ? Json(nullptr) : Json(note);
  resolved["pressure_Pa"] = resolution.solved ? Json(std::floor(resolution.pressurePa + 0.5)) : Json(nullptr);
  resolved["totalFlow_m3h"] = resolution.solved ? Json(resolution.totalFlow) : Json(nullptr);
  out["resolution"] = std::move(resolved);
  if (const std::optional<OperatingPoint>& point = resolution.operatingPoint) {
    Json operating;
    operating["flow_m3h"] = std::floor(point->flow * 10000.0 + 0.5) / 10000.0;
    operating["head_m"] = std::floor(point->head * 100.0 + 0.5) / 100.0;
    out["operatingPoint"] = std::move(operating);
  } else {
    out["operatingPoint"] = nullptr;
  }
  out["total_Pa"] = figures.totalPa;
  out["pumpHead_m"] = figures.pumpHead;
  return out.dump(2, ' ', false, nlohmann::detail::error_handler_t::replace) + "\n";
}
