// The rules by which the typed fields accept a text, without the window: for
// each field, text and decimal separator, accepted or the message shown.
// The window tests prove the wiring (when a check runs, the message box, the
// value put back).
#include "input_checks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

struct RuleCase {
  InputField field;
  std::string text;
  std::string separator;
  std::optional<std::string_view> message;  // nullopt: accepted
};

void PrintTo(const RuleCase& c, std::ostream* os) {
  static constexpr const char* kNames[] = {"flow", "temperature", "length"};
  *os << kNames[static_cast<int>(c.field)] << " \"" << c.text << "\" with \"" << c.separator << '"';
}

class FieldRules : public testing::TestWithParam<RuleCase> {};

TEST_P(FieldRules, AcceptOrNameTheMessage) {
  const RuleCase& c = GetParam();
  EXPECT_EQ(RefusalOf(c.field, c.text, c.separator), c.message);
}

constexpr InputField kFlow = InputField::Flow;
constexpr InputField kTemperature = InputField::Temperature;
constexpr InputField kLength = InputField::Length;
constexpr std::nullopt_t kAccepted = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Table, FieldRules,
    testing::Values(
        // The start-up texts, with their line breaks.
        RuleCase{kFlow, "0,6\r\n", ",", kAccepted}, RuleCase{kTemperature, "40\r\n", ",", kAccepted},
        RuleCase{kFlow, "0.6\r\n", ".", kAccepted},
        // Not a number: the same message in every field.
        RuleCase{kFlow, "", ",", kNotANumber}, RuleCase{kTemperature, "   ", ",", kNotANumber},
        RuleCase{kLength, "abc", ",", kNotANumber}, RuleCase{kFlow, "1,2,3", ",", kNotANumber},
        RuleCase{kFlow, "1.5", ",", kNotANumber}, RuleCase{kFlow, "1,5", ".", kNotANumber},
        RuleCase{kTemperature, "1e400", ",", kNotANumber}, RuleCase{kLength, "1\n2", ",", kNotANumber},
        // Flow: 0.01 to 100 inclusive, tested on the double read from the text.
        RuleCase{kFlow, "0,01", ",", kAccepted}, RuleCase{kFlow, "100", ",", kAccepted},
        RuleCase{kFlow, "1e2", ",", kAccepted}, RuleCase{kFlow, "0,005", ",", kFlowRange},
        RuleCase{kFlow, "100,0001", ",", kFlowRange}, RuleCase{kFlow, "0", ",", kFlowRange},
        RuleCase{kFlow, "-0", ",", kFlowRange}, RuleCase{kFlow, "1e-400", ",", kFlowRange},
        RuleCase{kFlow, "0,0099999999", ",", kFlowRange},
        // Temperature: 0 to 100 inclusive; what the Fixed4 would round away
        // still counts.
        RuleCase{kTemperature, "0", ",", kAccepted}, RuleCase{kTemperature, "100", ",", kAccepted},
        RuleCase{kTemperature, "-0", ",", kAccepted}, RuleCase{kTemperature, "40,00001", ",", kAccepted},
        RuleCase{kTemperature, "-1", ",", kTemperatureRange},
        RuleCase{kTemperature, "101", ",", kTemperatureRange},
        RuleCase{kTemperature, "100,00001", ",", kTemperatureRange},
        RuleCase{kTemperature, "-0,00001", ",", kTemperatureRange},
        // Length: strictly positive, and within what the calculation holds.
        RuleCase{kLength, "12,5", ",", kAccepted}, RuleCase{kLength, "0,0001", ",", kAccepted},
        RuleCase{kLength, "7800000", ",", kAccepted}, RuleCase{kLength, "0", ",", kLengthNotPositive},
        RuleCase{kLength, "-5", ",", kLengthNotPositive},
        RuleCase{kLength, "1e-400", ",", kLengthNotPositive}, RuleCase{kLength, "1e15", ",", kLengthTooLarge},
        RuleCase{kLength, "922337203685477,5807", ",", kAccepted},
        RuleCase{kLength, "922337203685477,5808", ",", kLengthTooLarge},
        // A separator of more than one byte.
        RuleCase{kFlow, "2٫5", "٫", kAccepted}, RuleCase{kTemperature, "2,5", "٫", kNotANumber}));

}  // namespace

namespace {

// A refused field is set back to its remembered value where its own rule
// accepts that, otherwise to its start-up text.
TEST(RestoredText, NeverOneTheFieldRefusesButTheLengthsStartUp) {
  struct Case {
    InputField field;
    const char* remembered;
    const char* startup;
    const char* separator;
    const char* restored;
  };
  const Case cases[] = {
      {InputField::Flow, "2,5", "0,6", ",", "2,5"},     {InputField::Flow, "100", "0,6", ",", "100"},
      {InputField::Flow, "0", "0,6", ",", "0,6"},  // the flow remembered before any focus gain
      {InputField::Flow, "0", "0.6", ".", "0.6"},       {InputField::Temperature, "0", "40", ",", "0"},
      {InputField::Temperature, "-1", "40", ",", "40"}, {InputField::Length, "25", "0", ",", "25"},
      {InputField::Length, "0", "0", ",", "0"},  // before the first calculation
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RestoredText(c.field, c.remembered, c.startup, c.separator), c.restored) << c.remembered;
  }
}

}  // namespace
