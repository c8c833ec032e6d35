// What the window does, without any toolkit: the typed fields with their
// checks and remembered values, Calculate as the window performs it, and the
// opened size list's figures. A face (the desktop window, the web page) turns
// its events into these calls and shows what comes back; the order in which
// it shows things, and the modal messages, are its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculation_record.h"
#include "catalogue.h"
#include "fixed4.h"
#include "input_checks.h"
#include "pressure_loss.h"
#include "size_preview.h"

enum class MessageIcon { Information, Warning };

// A modal message with one OK button.
struct Message {
  MessageIcon icon = MessageIcon::Information;
  std::string_view title;
  std::string_view text;
};

// A field's text refused by its check: the message, and the text the field
// shows once the message is closed.
struct Refusal {
  Message message;
  std::string restoredText;
};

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

// What Calculate shows. A face shows, in this order: the message that stops
// it (and nothing more); the pipe type's picture; the rows' texts except
// those shown after the too-high message; that message; the rating bar in
// the band's colour; the remaining rows; then the loss-too-large message.
struct CalculateOutcome {
  std::optional<Message> stopped;  // no pipe type chosen
  int pipeType = -1;               // whose picture the window shows
  bool calculated = false;         // false: no size or fluid to calculate with
  std::vector<std::string> texts;  // one for each of ResultRows(), in order
  RatingBand band = RatingBand::Low;
  std::optional<Message> tooHigh;
  std::optional<Message> lossTooLarge;
};

class FormBehaviour {
 public:
  // The start-up values of the flow [m3/h] and the temperature [degrees C].
  static constexpr double kStartupFlow = 0.6;
  static constexpr int kStartupTemperature = 40;

  // Numbers are read and written with this decimal separator (UTF-8).
  explicit FormBehaviour(std::string decimalSeparator);

  [[nodiscard]] const std::string& Separator() const { return separator_; }

  // The text a field holds at start-up: "0", and "0,6" and "40", each
  // followed by a line break, in the two multi-line fields.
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

  CalculateOutcome Calculate(const CalculateRequest& request);

  // Each size's figures of the pipe type for the fluid, flow and
  // temperature on the window: a field's text where its check would accept
  // it, else the value it remembers. Empty without a fluid or pipe type.
  [[nodiscard]] std::vector<SizePreview> PreviewSizes(int fluid, int pipeType, std::string_view flowText,
                                                      std::string_view temperatureText) const;

  // The values a refused field is set back to.
  [[nodiscard]] double RememberedFlow() const { return FlowRate; }
  [[nodiscard]] Fixed4 RememberedTemperature() const { return Temperature; }
  [[nodiscard]] Fixed4 RememberedLength() const { return PipeLength; }

  // The last calculation's record, once there is one.
  [[nodiscard]] const std::optional<CalculationRecord>& LastCalculation() const { return record_; }

 private:
  [[nodiscard]] std::string RememberedText(InputField field) const;

  std::string separator_;
  // The form variables: the last inputs Calculate read, and the values the
  // flow and temperature fields remembered when they gained the focus. The
  // start-up flow is remembered as the temperature is, so that a refused
  // flow is never put back as 0.
  double FlowRate = kStartupFlow;
  Fixed4 Temperature = Fixed4::FromWhole(kStartupTemperature);
  Fixed4 PipeLength;
  Fixed4 InnerDiameter;
  Fixed4 SmoothnessRatio;
  // Flow, temperature, length: whether each has passed its check since it
  // last changed.
  bool checked_[3] = {true, true, true};
  std::optional<CalculationRecord> record_;
};
