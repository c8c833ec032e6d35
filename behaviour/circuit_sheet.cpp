#include "circuit_sheet.h"

#include "circuit_texts.h"
#include "html_text.h"
#include "program_version.h"
#include "window_texts.h"

namespace {

std::vector<std::string> Captions() {
  std::vector<std::string> captions;
  for (const CircuitColumnInfo& column : CircuitColumns()) {
    captions.emplace_back(column.caption);
  }
  return captions;
}

std::string HtmlCell(std::string_view tag, std::string_view text) {
  return "<" + std::string(tag) + ">" + HtmlEscaped(text) + "</" + std::string(tag) + ">";
}

}  // namespace

CircuitSheet MakeCircuitSheet(const Circuit& circuit, const CircuitFigures& figures,
                              std::string_view decimalSeparator, std::string_view printedAt) {
  const std::string name(kProgramName);
  const std::string version(kProgramVersion);
  CircuitSheet sheet;
  sheet.documentTitle = name + " – " + std::string(kCircuitSheetName);
  sheet.creator = name + " " + version;
  sheet.heading = name + "  " + version;
  sheet.time = std::string(kPrintedAtCaption) + std::string(printedAt);
  sheet.subtitle = kCircuitSheetSubtitle;
  sheet.facts = CircuitFacts(circuit, decimalSeparator);
  sheet.columns.assign(CircuitColumns().begin(), CircuitColumns().end());
  for (std::size_t i = 0; i < circuit.sections.size(); ++i) {
    sheet.rows.push_back(SectionCells(circuit.sections[i], figures.sections[i], decimalSeparator));
    sheet.bands.push_back(figures.sections[i].calculation.band);
  }
  sheet.largest = figures.largest;
  sheet.totals = CircuitTotals(circuit, figures, decimalSeparator);
  return sheet;
}

std::string CircuitTableText(const Circuit& circuit, const CircuitFigures& figures,
                             std::string_view decimalSeparator) {
  const auto line = [](const std::vector<std::string>& cells) {
    std::string text;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      text.append(i == 0 ? "" : "\t").append(cells[i]);
    }
    return text + "\n";
  };
  std::string text = line(Captions());
  for (std::size_t i = 0; i < circuit.sections.size(); ++i) {
    text += line(SectionCells(circuit.sections[i], figures.sections[i], decimalSeparator));
  }
  for (const auto& [caption, value] : CircuitTotals(circuit, figures, decimalSeparator)) {
    text += line({caption, value});
  }
  return text;
}

std::string CircuitTableHtml(const Circuit& circuit, const CircuitFigures& figures,
                             std::string_view decimalSeparator) {
  std::string html = "<html><head><meta charset=\"utf-8\"></head><body><table>\n<tr>";
  for (const std::string& caption : Captions()) {
    html += HtmlCell("th", caption);
  }
  html += "</tr>\n";
  for (std::size_t i = 0; i < circuit.sections.size(); ++i) {
    html += "<tr>";
    for (const std::string& cell : SectionCells(circuit.sections[i], figures.sections[i], decimalSeparator)) {
      html += HtmlCell("td", cell);
    }
    html += "</tr>\n";
  }
  for (const auto& [caption, value] : CircuitTotals(circuit, figures, decimalSeparator)) {
    html += "<tr>" + HtmlCell("th", caption) + HtmlCell("td", value) + "</tr>\n";
  }
  return html + "</table></body></html>\n";
}
