// The calculation record's text and HTML forms, and how the window's
// captions split into caption and unit.
#include "calculation_record.h"

#include <gtest/gtest.h>

namespace {

TEST(SplitCaption, TakesTheUnitOutOfItsBrackets) {
  struct Case {
    const char* window;
    const char* caption;
    const char* unit;
  };
  const Case cases[] = {
      {"Tömegáram [kg/s]:", "Tömegáram", "kg/s"},
      {"Dinamikai viszkozitás [mPa.s]:", "Dinamikai viszkozitás", "mPa.s"},
      {"Térfogatáram [m3/óra]:", "Térfogatáram", "m3/óra"},
      {"Reynolds szám:", "Reynolds szám", ""},
      {"Áramló közeg hőmérséklete:", "Áramló közeg hőmérséklete", ""},
      {"[vo.m]:", "", "vo.m"},
  };
  for (const Case& c : cases) {
    const RecordLine line = SplitCaption(c.window);
    EXPECT_EQ(line.caption, c.caption) << c.window;
    EXPECT_EQ(line.unit, c.unit) << c.window;
    EXPECT_TRUE(line.value.empty());
  }
}

CalculationRecord SmallRecord() {
  CalculationRecord record;
  record.inputs = {{"Csővezeték mérete", "DN25", ""}, {"Térfogatáram", "0,6", "m3/óra"}};
  record.results = {{"Reynolds szám", "4117", ""}, {"Surlódási nyomásveszteség", "-", "Pa/m"}};
  return record;
}

TEST(CalculationRecord, TextHasOneQuantityALineInputsFirst) {
  EXPECT_EQ(RecordText(SmallRecord()),
            "Csővezeték mérete\tDN25\t\n"
            "Térfogatáram\t0,6\tm3/óra\n"
            "Reynolds szám\t4117\t\n"
            "Surlódási nyomásveszteség\t-\tPa/m\n");
}

TEST(CalculationRecord, HtmlIsATableOfTheSameLinesEscaped) {
  CalculationRecord record = SmallRecord();
  record.inputs.push_back({"A <b> & \"c\"", "1", ""});
  const std::string html = RecordHtml(record);
  EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(html.find("<tr><td>Térfogatáram</td><td>0,6</td><td>m3/óra</td></tr>\n"
                      "<tr><td>A &lt;b&gt; &amp; &quot;c&quot;</td><td>1</td><td></td></tr>\n"
                      "<tr><td>Reynolds szám</td><td>4117</td><td></td></tr>"),
            std::string::npos)
      << html;
  std::size_t rows = 0;
  for (std::size_t at = html.find("<tr>"); at != std::string::npos; at = html.find("<tr>", at + 1)) {
    ++rows;
  }
  EXPECT_EQ(rows, 5U);
}

}  // namespace
