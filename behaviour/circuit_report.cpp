#include "circuit_report.h"

#include <algorithm>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <vector>

#include "circuit_table.h"
#include "circuit_texts.h"
#include "number_text.h"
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
  if (figures.largest) {
    lines.emplace_back(std::string(kLargestCaption),
                       SectionName(*figures.largest, circuit.sections[*figures.largest]));
  }
  return lines;
}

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
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> captions;
  for (const CircuitColumnInfo& column : CircuitColumns()) {
    captions.emplace_back(column.caption);
  }
  rows.push_back(captions);
  for (std::size_t i = 0; i < circuit.sections.size(); ++i) {
    rows.push_back(SectionCells(circuit.sections[i], figures.sections[i], decimalSeparator));
  }
  std::vector<std::size_t> widths(captions.size(), 0);
  for (const std::vector<std::string>& row : rows) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      widths[c] = std::max(widths[c], Width(row[c]));
    }
  }
  for (std::size_t r = 0; r < rows.size(); ++r) {
    std::string line;
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      line.append(c == 0 ? "" : "  ")
          .append(Padded(rows[r][c], widths[c], CircuitColumns()[c].number && r > 0));
    }
    while (!line.empty() && line.back() == ' ') {
      line.pop_back();
    }
    out.append(line).append("\n");
  }
  out += "\n";
  for (const auto& [caption, value] : CircuitTotals(circuit, figures, decimalSeparator)) {
    addLine(caption, value);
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
    out += line(SectionCells(circuit.sections[i], figures.sections[i], decimalSeparator));
  }
  out += "\r\n";
  for (const auto& [caption, value] : CircuitFacts(circuit, decimalSeparator)) {
    out += line({caption, value});
  }
  for (const auto& [caption, value] : CircuitTotals(circuit, figures, decimalSeparator)) {
    out += line({caption, value});
  }
  return out;
}

std::string CircuitReportJson(const Circuit& circuit, const CircuitFigures& figures) {
  nlohmann::ordered_json out;
  out["name"] = circuit.name;
  nlohmann::ordered_json sections = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < circuit.sections.size(); ++i) {
    const SectionFigures& f = figures.sections[i];
    nlohmann::ordered_json s;
    s["label"] = circuit.sections[i].label;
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
    sections.push_back(std::move(s));
  }
  out["sections"] = std::move(sections);
  out["total_Pa"] = figures.totalPa;
  out["pumpHead_m"] = figures.pumpHead;
  return out.dump(2, ' ', false, nlohmann::detail::error_handler_t::replace) + "\n";
}
