// A record of one calculation, for the clipboard and the calculation sheet:
// the inputs it used and its results, each with its caption and unit, and
// the values exactly as the window shows them (the locale's separator, "-"
// where the window shows "-").
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pressure_loss.h"

struct RecordLine {
  std::string caption;
  std::string value;
  std::string unit;  // empty for a quantity without one
};

struct CalculationRecord {
  std::vector<RecordLine> inputs;
  std::vector<RecordLine> results;  // the rating in words among them
  RatingBand band = RatingBand::Low;
  std::string gradient;      // the gradient's text, for the rating bar
  std::string calculatedAt;  // date and time, in the locale's short form
};

// The inputs of a calculation as the window writes them: the list items
// chosen and the numbers as Calculate read them.
struct RecordedInputs {
  std::string fluid;
  std::string pipeType;
  std::string pipeSize;
  std::string length;
  std::string flow;
  std::string temperature;
  // Where the flow came from, if from a heat output: kW and K, else empty.
  std::string heatOutput;
  std::string temperatureDifference;
};

// The record of a calculation: each input under its caption, each result
// row's text with its quantity and unit, and the rating in words after the
// gradient.
CalculationRecord MakeRecord(const RecordedInputs& inputs, const ResultTexts& texts, RatingBand band,
                             std::string calculatedAt);

// A caption as the window writes it, "Tömegáram [kg/s]:", split into the
// caption and the unit: {"Tömegáram", "kg/s"}.
RecordLine SplitCaption(std::string_view windowCaption);

// One quantity a line: caption, tab, value, tab, unit; inputs first.
std::string RecordText(const CalculationRecord& record);
// The same lines as the rows of an HTML table of three columns.
std::string RecordHtml(const CalculationRecord& record);
