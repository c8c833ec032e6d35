#include "calculation_record.h"

#include "html_text.h"
#include "result_rows.h"
#include "window_texts.h"

namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') {
    text.remove_prefix(1);
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == ':')) {
    text.remove_suffix(1);
  }
  return text;
}

template <typename Write>
void ForEachLine(const CalculationRecord& record, Write write) {
  for (const std::vector<RecordLine>* part : {&record.inputs, &record.results}) {
    for (const RecordLine& line : *part) {
      write(line);
    }
  }
}

}  // namespace

RecordLine SplitCaption(std::string_view windowCaption) {
  const std::string_view caption = Trimmed(windowCaption);
  const std::size_t open = caption.rfind('[');
  if (open == std::string_view::npos || caption.back() != ']') {
    return {std::string(caption), {}, {}};
  }
  return {std::string(Trimmed(caption.substr(0, open))),
          {},
          std::string(caption.substr(open + 1, caption.size() - open - 2))};
}

CalculationRecord MakeRecord(const RecordedInputs& inputs, const ResultTexts& texts, RatingBand band,
                             std::string calculatedAt) {
  CalculationRecord record;
  const auto input = [](std::string_view caption, std::string value, std::string_view unit = {}) {
    RecordLine line = SplitCaption(caption);
    line.value = std::move(value);
    if (!unit.empty()) {
      line.unit = unit;
    }
    return line;
  };
  record.inputs = {
      input(kFluidCaption, inputs.fluid),       input(kPipeTypeCaption, inputs.pipeType),
      input(kPipeSizeCaption, inputs.pipeSize), input(kLengthCaption, inputs.length),
      input(kFlowCaption, inputs.flow),
  };
  if (!inputs.heatOutput.empty()) {
    record.inputs.push_back(input(kHeatOutputCaption, inputs.heatOutput));
    record.inputs.push_back(input(kTemperatureDifferenceCaption, inputs.temperatureDifference));
  }
  record.inputs.push_back(input(kTemperatureCaption, inputs.temperature, "°C"));
  for (const ResultRow& row : ResultRows()) {
    record.results.push_back({std::string(row.quantity), RowText(row, texts), std::string(row.unit)});
    if (row.text == &ResultTexts::Gradient) {
      record.results.push_back({std::string(kRatingCaption), std::string(RatingWords(band)), {}});
    }
  }
  record.band = band;
  record.gradient = texts.Gradient;
  record.calculatedAt = std::move(calculatedAt);
  return record;
}

std::string RecordText(const CalculationRecord& record) {
  std::string text;
  ForEachLine(record, [&text](const RecordLine& line) {
    text += line.caption + '\t' + line.value + '\t' + line.unit + '\n';
  });
  return text;
}

std::string RecordHtml(const CalculationRecord& record) {
  std::string html = "<html><head><meta charset=\"utf-8\"></head><body><table>\n";
  ForEachLine(record, [&html](const RecordLine& line) {
    html += "<tr><td>" + HtmlEscaped(line.caption) + "</td><td>" + HtmlEscaped(line.value) + "</td><td>" +
            HtmlEscaped(line.unit) + "</td></tr>\n";
  });
  html += "</table></body></html>\n";
  return html;
}
