#include "printed_sheet.h"

#include "program_version.h"
#include "result_rows.h"
#include "window_texts.h"

PrintedSheet MakePrintedSheet(const CalculationRecord& record) {
  const std::string name(kProgramName);
  const std::string version(kProgramVersion);
  PrintedSheet sheet;
  sheet.documentTitle = name + " – " + std::string(kSheetName);
  sheet.creator = name + " " + version;
  sheet.heading = name + "  " + version;
  sheet.time = std::string(kSheetTimeCaption) + record.calculatedAt;
  sheet.subtitle = kSheetSubtitle;
  sheet.tables = {{kInputPanelTitle, record.inputs, false}, {kResultsPanelTitle, record.results, true}};
  const ResultRow& gradientRow = ResultRows()[RowIndexOf(&ResultTexts::Gradient)];
  sheet.bar = std::string(gradientRow.caption) + " " + record.gradient;
  sheet.band = record.band;
  sheet.barColour = RatingColour(record.band);
  for (const RatingBand band : kLegendBands) {
    sheet.legend.push_back({RatingWords(band), band, RatingColour(band), band == record.band});
  }
  sheet.note = kStraightSectionsNote;
  return sheet;
}
