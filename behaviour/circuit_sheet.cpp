#include "circuit_sheet.h"

#include "circuit_document.h"
#include "circuit_figures.h"
#include "circuit_texts.h"
#include "fitting_texts.h"
#include "html_text.h"
#include "number_text.h"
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
  std::string cell("<");
  cell.append(tag).append(">").append(HtmlEscaped(text)).append("</").append(tag).append(">");
  return cell;
}

// A section's own entries, a line for each list that has any.
std::vector<std::string> DetailLines(const Section& section, const SectionFigures& figures,
                                     std::string_view separator) {
  std::vector<std::string> lines;
  std::string fittings;
  for (std::size_t i = 0; i < section.fittings.size(); ++i) {
    const FittingCount& fitting = section.fittings[i];
    fittings += (fittings.empty() ? "" : "; ") + std::to_string(fitting.count) + " × " +
                std::string(InfoOf(fitting.kind).caption) +
                (i < figures.fittingK.size() ? ", K " + ZetaText(figures.fittingK[i], separator) : "");
  }
  if (!fittings.empty()) {
    lines.push_back(std::string(kFittingsCaption) + ": " + fittings);
  }
  for (const EntryListInfo& list : EntryLists()) {
    const std::vector<NamedFigure>& entries = list.list == EntryList::Zetas    ? section.zetas
                                              : list.list == EntryList::Valves ? section.valves
                                                                               : section.components;
    std::string line;
    for (const NamedFigure& entry : entries) {
      line += (line.empty() ? "" : "; ") + (entry.name.empty() ? std::string() : entry.name + ", ") +
              std::string(list.valueColumn) + " " + FormatNumber(entry.value, separator);
    }
    if (!line.empty()) {
      lines.push_back(std::string(list.caption) + ": " + line);
    }
  }
  return lines;
}

}  // namespace

std::string SheetPageText(std::size_t page, std::size_t pages) {
  return std::to_string(page) + "/" + std::to_string(pages) + ". " + std::string(kPageWord);
}

CircuitSheet MakeCircuitSheet(const Circuit& circuit, const CircuitFigures& figures,
                              std::string_view decimalSeparator, std::string_view printedAt,
                              std::string_view title) {
  const std::string name(kProgramName);
  const std::string version(kProgramVersion);
  CircuitSheet sheet;
  const std::string circuitName = !circuit.name.empty() ? circuit.name
                                  : !title.empty()      ? std::string(title)
                                                        : std::string(kUntitledCircuit);
  sheet.documentTitle = circuitName + " – " + std::string(kCircuitSheetName);
  sheet.creator = name + " " + version;
  sheet.heading = name + "  " + version;
  sheet.time = std::string(kPrintedAtCaption) + std::string(printedAt);
  sheet.subtitle = kCircuitSheetSubtitle;
  sheet.facts = CircuitFacts(circuit, decimalSeparator);
  sheet.columns.push_back({kSectionNumberColumn, true, false});
  for (const CircuitColumnInfo& column : CircuitColumns()) {
    sheet.columns.push_back({column.caption, column.number, column.column == CircuitColumn::Gradient});
  }
  for (std::size_t i = 0; i < circuit.sections.size(); ++i) {
    std::vector<std::string> row{std::to_string(i + 1) + "."};
    for (std::string& cell :
         SectionCells(circuit.sections[i], circuit.pipeSeries, figures.sections[i], decimalSeparator)) {
      row.push_back(std::move(cell));
    }
    sheet.rows.push_back(std::move(row));
    sheet.bands.push_back(figures.sections[i].calculation.band);
    std::vector<std::string> lines = DetailLines(circuit.sections[i], figures.sections[i], decimalSeparator);
    if (!lines.empty()) {
      sheet.details.emplace_back(SectionName(i, circuit.sections[i]), std::move(lines));
    }
  }
  sheet.largest = figures.largest;
  sheet.totals = CircuitTotals(circuit, figures, decimalSeparator);
  sheet.detailsHeading = kSheetDetailsHeading;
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
    text +=
        line(SectionCells(circuit.sections[i], circuit.pipeSeries, figures.sections[i], decimalSeparator));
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
    for (const std::string& cell :
         SectionCells(circuit.sections[i], circuit.pipeSeries, figures.sections[i], decimalSeparator)) {
      html += HtmlCell("td", cell);
    }
    html += "</tr>\n";
  }
  for (const auto& [caption, value] : CircuitTotals(circuit, figures, decimalSeparator)) {
    html += "<tr>" + HtmlCell("th", caption) + HtmlCell("td", value) + "</tr>\n";
  }
  return html + "</table></body></html>\n";
}
