// The calculation record's text and HTML forms, how the window's captions
// split into caption and unit, and the printed sheet made of the record.
#include "calculation_record.h"

#include <gtest/gtest.h>

#include <string>

#include "printed_sheet.h"
#include "program_version.h"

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

// The printed sheet, as every face draws it: the record's lines under the
// panels' titles, the bar and the legend with the calculation's band.
TEST(PrintedSheet, HoldsTheRecordInTheSheetsOrder) {
  CalculationRecord record = SmallRecord();
  record.band = RatingBand::SlightlyHigh;
  record.gradient = "512";
  record.calculatedAt = "2026. 12. 13. 9:30";
  const PrintedSheet sheet = MakePrintedSheet(record);
  EXPECT_EQ(sheet.documentTitle, "Sorvane - Flow – számítási lap");
  EXPECT_EQ(sheet.creator, std::string("Sorvane - Flow ") + kProgramVersion);
  EXPECT_EQ(sheet.heading, std::string("Sorvane - Flow  ") + kProgramVersion);
  EXPECT_EQ(sheet.time, "Számítás ideje: 2026. 12. 13. 9:30");
  ASSERT_EQ(sheet.tables.size(), 2U);
  EXPECT_EQ(sheet.tables[0].title, "Bemenő adatok");
  EXPECT_FALSE(sheet.tables[0].numbers);
  EXPECT_EQ(sheet.tables[0].lines.size(), 2U);
  EXPECT_EQ(sheet.tables[1].title, "Számított adatok");
  EXPECT_TRUE(sheet.tables[1].numbers);
  EXPECT_EQ(sheet.tables[1].lines[0].value, "4117");
  EXPECT_EQ(sheet.bar, "Surlódási nyomásveszteség [Pa/m]: 512");
  EXPECT_EQ(sheet.barColour.green, 128);
  ASSERT_EQ(sheet.legend.size(), 4U);
  for (const SheetSwatch& swatch : sheet.legend) {
    EXPECT_EQ(swatch.chosen, swatch.band == RatingBand::SlightlyHigh) << swatch.words;
  }
  EXPECT_EQ(sheet.legend[2].words, "Enyhén magas");
}

}  // namespace
