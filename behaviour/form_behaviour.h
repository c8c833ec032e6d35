// What the window does, without any toolkit: the typed fields with their
// checks and remembered values, Calculate as the window performs it and the
// order in which a face shows its outcome, the opened size list's figures,
// and the heat-output dialog's fields. A face (the desktop window, the web
// page) turns its events into these calls and shows what comes back.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculation_record.h"
#include "circuit.h"
#include "fixed4.h"
#include "heat_flow.h"
#include "heat_flow_checks.h"
#include "input_checks.h"
#include "messages.h"
#include "pressure_loss.h"
#include "size_preview.h"
#include "window_lists.h"

// What Calculate reads: the three lists' selected positions (-1 where none
// is) and the three fields' texts.
struct CalculateRequest {
  int fluid = -1;
  int pipeType = -1;
  int size = -1;
  std::string_view temperatureText;
  std::string_view flowText;
  std::string_view lengthText;
  // When it runs, as the face writes a date and time; kept in the record.
  std::string calculatedAt;
};

// One step of showing Calculate's outcome.
enum class ShowStep {
  Message,        // a modal message; the next step waits until it is closed
  PipePicture,    // the pipe type's picture, the others hidden
  Rows,           // the texts of some result rows
  RatingBar,      // the rating bar in the band's colour
  RecordCommands  // copying and printing the calculation become possible
};

struct OutcomeStep {
  ShowStep what = ShowStep::Message;
  Message message;                // Message: the one to show
  std::vector<std::size_t> rows;  // Rows: positions in ResultRows()
};

// What Calculate shows. A face takes the steps in their order: the message
// that stops it (and nothing more); else the pipe type's picture and, once
// it has calculated, the rows' texts but those shown after the too-high
// message, that message, the rating bar in the band's colour, the remaining
// rows, the record's commands and the loss-too-large message.
struct CalculateOutcome {
  std::optional<Message> stopped;  // no pipe type chosen
  int pipeType = -1;               // whose picture the window shows
  bool calculated = false;         // false: no size or fluid to calculate with
  std::vector<std::string> texts;  // one for each of ResultRows(), in order
  RatingBand band = RatingBand::Low;
  std::optional<Message> tooHigh;
  std::optional<Message> lossTooLarge;
  std::vector<OutcomeStep> steps;
};

// What the heat-output dialog shows as its texts are typed: "-" for the
// flow while a text would be refused.
struct HeatFlowView {
  std::string flow;          // m3/h, as the flow field would take it
  std::string heatCapacity;  // J/(kg K), whole
  std::string density;       // kg/m3, as Calculate shows it
  std::string fluid;         // the fluid and the mean temperature it is taken at
};

// The flow field's new text from the heat-output dialog, or the flow
// field's own message where the flow lies outside what it accepts.
struct TakenFlow {
  std::optional<Message> refusal;
  std::string flowText;
};

class FormBehaviour {
 public:
  // The start-up values of the flow [m3/h] and the temperature [degrees C].
  static constexpr double kStartupFlow = 0.6;
  static constexpr int kStartupTemperature = 40;

  // Numbers are read and written with this decimal separator (UTF-8). The
  // messages' numbers ("0,01") are written with the message separator: the
  // comma the window's texts are written for, or the fields' separator, so
  // that a message names a number the field accepts.
  explicit FormBehaviour(std::string decimalSeparator, std::string messageSeparator = ",");

  [[nodiscard]] const std::string& Separator() const { return separator_; }

  // The value a field shows at start-up: "0", "0,6" and "40".
  [[nodiscard]] std::string StartupValue(InputField field) const;
  // The text a field holds at start-up in the window's design, where the
  // flow and temperature fields are multi-line: "0", and "0,6" and "40",
  // each followed by a line break.
  [[nodiscard]] std::string StartupText(InputField field) const;

  // The user changed the field's text: it waits for its check, and Calculate
  // and Exit check it before they read it.
  void FieldEdited(InputField field);
  // Whether the field's text has passed its check, or been put back, since
  // it last changed.
  [[nodiscard]] bool FieldChecked(InputField field) const;
  // The fields waiting for their check, in the order Calculate reads them.
  [[nodiscard]] std::vector<InputField> FieldsToCheck() const;
  // The field gained the focus: the flow and the temperature remember the
  // value they hold (a text that has passed its check).
  void FieldEntered(InputField field, std::string_view text);
  // The field's check, when the focus leaves it or before Calculate or Exit
  // reads it: nothing when the text stands, else the message and the text
  // that takes its place. The field counts as checked afterwards.
  std::optional<Refusal> CheckField(InputField field, std::string_view text);

  // The user's pipe series: the pipe type list offers them after the
  // catalogue's types, by list position from FirstSeriesPosition() on.
  void SetPipeSeries(std::vector<PipeSeries> series);
  [[nodiscard]] const std::vector<PipeSeries>& PipeSeriesOffered() const { return series_; }
  // The pipe type list's texts and a pipe type's sizes, in list order.
  [[nodiscard]] std::vector<std::string_view> PipeTypeItems() const;
  [[nodiscard]] std::vector<std::string_view> SizeItems(int pipeType) const;
  // The series at a list position, for a circuit to hold; none for a
  // catalogue type.
  [[nodiscard]] std::optional<PipeSeries> SeriesOf(int pipeType) const;

  CalculateOutcome Calculate(const CalculateRequest& request);

  // Each size's figures of the pipe type for the fluid, flow and
  // temperature on the window: a field's text where its check would accept
  // it, else the value it remembers. Empty without a fluid or pipe type.
  [[nodiscard]] std::vector<SizePreview> PreviewSizes(int fluid, int pipeType, std::string_view flowText,
                                                      std::string_view temperatureText) const;

  // The heat-output dialog's fields, checked as the window's are: they
  // start at 10 kW and 20 K and keep the last texts they accepted; a
  // refused text gives way to that one. Opened, the dialog shows those
  // texts, none of them waiting for its check.
  void HeatDialogOpened();
  [[nodiscard]] std::string HeatFieldText(HeatField field) const;
  void HeatFieldEdited(HeatField field);
  [[nodiscard]] bool HeatFieldChecked(HeatField field) const;
  // The fields waiting for their check, output first.
  [[nodiscard]] std::vector<HeatField> HeatFieldsToCheck() const;
  // The check when the focus leaves the field or before Átvesz takes the
  // flow; the field counts as checked afterwards.
  std::optional<Refusal> CheckHeatField(HeatField field, std::string_view text);
  // The dialog's figures for the fluid, the temperature on the window (its
  // text where the temperature field would accept it, else the remembered
  // value) and the dialog's texts.
  [[nodiscard]] HeatFlowView ViewHeatFlow(int fluid, std::string_view temperatureText,
                                          std::string_view outputText, std::string_view differenceText) const;
  // Átvesz: the flow for the dialog's accepted texts as the flow field's new
  // text (at most four decimals), or the flow field's refusal. Taken, the
  // flow field counts as checked, and the record lists the heat output and
  // temperature difference it came from until the flow is changed by hand,
  // whenever they still give the calculation's flow for its fluid and
  // temperature.
  TakenFlow TakeHeatFlow(int fluid, std::string_view temperatureText);

  // The window's inputs as a section of a circuit: the pipe type and size
  // chosen, and the numbers the fields hold (each a text its check would
  // accept, else the value it remembers: before the first calculation the
  // length is 0, which a circuit refuses), the flow from the heat output it
  // came from where that still gives it.
  [[nodiscard]] Section SectionFromInputs(int fluid, int pipeType, int size, std::string_view temperatureText,
                                          std::string_view flowText, std::string_view lengthText) const;

  // The values a refused field is set back to.
  [[nodiscard]] double RememberedFlow() const { return flowRate_; }
  [[nodiscard]] Fixed4 RememberedTemperature() const { return temperature_; }
  [[nodiscard]] Fixed4 RememberedLength() const { return pipeLength_; }

  // The last calculation's record, once there is one.
  [[nodiscard]] const std::optional<CalculationRecord>& LastCalculation() const { return record_; }

  // The user chose another language: numbers are read and written with
  // these separators from now on, the heat-output dialog's texts follow, and
  // the last calculation's record is written again in the language chosen.
  // Returns that calculation's row texts as the window now shows them (one
  // for each of ResultRows()), none before the first calculation.
  std::vector<std::string> ChangeSeparators(std::string decimalSeparator, std::string messageSeparator);

 private:
  // What the last calculation read, to write its texts again.
  struct HeatSource {
    double output = 0;
    double difference = 0;
  };
  struct LastRun {
    int fluid = -1;
    int pipeType = -1;
    int size = -1;  // none where no size was chosen (the last one's figures)
    CalcInputs inputs;
    std::optional<HeatSource> heat;  // where the flow came from, while it gives it
    std::string calculatedAt;
    std::optional<PipeSeries> series;  // the series calculated, where the pipe type was one
  };
  // The flow on the window: its text where the flow field would accept it,
  // else the remembered value.
  [[nodiscard]] double FlowOnWindow(std::string_view flowText) const;
  // Calculates the last run again and writes its record.
  CalcResults RecordLastRun();
  [[nodiscard]] static std::vector<std::string> RowTexts(const CalcResults& results);

  [[nodiscard]] std::string RememberedText(InputField field) const;
  std::vector<PipeSeries> series_;
  // The temperature on the window: its text where the temperature field
  // would accept it, else the remembered value.
  [[nodiscard]] Fixed4 TemperatureOnWindow(std::string_view temperatureText) const;

  std::string separator_;
  std::string messageSeparator_;
  // The form variables: the last inputs Calculate read, and the values the
  // flow and temperature fields remembered when they gained the focus. The
  // start-up flow is remembered as the temperature is, so that a refused
  // flow is never put back as 0.
  double flowRate_ = kStartupFlow;
  Fixed4 temperature_ = Fixed4::FromWhole(kStartupTemperature);
  Fixed4 pipeLength_;
  Fixed4 innerDiameter_;
  Fixed4 smoothnessRatio_;
  // Flow, temperature, length: whether each has passed its check since it
  // last changed.
  bool checked_[3] = {true, true, true};
  std::optional<CalculationRecord> record_;
  // The heat-output dialog's accepted texts: output [kW], difference [K].
  std::string heatTexts_[2] = {"10", "20"};
  bool heatChecked_[2] = {true, true};
  // The heat output [kW] and difference [K] the flow field's text came
  // from; none once the flow is changed by hand.
  std::optional<HeatSource> heatSource_;
  std::optional<LastRun> lastRun_;
  // A message of the window's, its numbers written with the separator.
  [[nodiscard]] Message InputMessage(std::string_view text) const;
};
