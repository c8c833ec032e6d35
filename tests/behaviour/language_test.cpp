// The program's two languages: which one the environment and a tag choose,
// that every text reads as the language chosen and back, and that nothing
// Hungarian of the program's own is left in its English reports.
#include "language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "circuit_report.h"
#include "circuit_table.h"
#include "circuit_texts.h"
#include "kept_circuits.h"
#include "window_lists.h"
#include "window_texts.h"

namespace {

TEST(Language, TagsAndTheEnvironmentChooseIt) {
  struct Case {
    std::string_view tag;
    std::optional<Language> language;
  };
  for (const Case& c : {Case{"en", Language::English}, Case{"en_GB.UTF-8", Language::English},
                        Case{"en-US", Language::English}, Case{"hu", Language::Hungarian},
                        Case{"hu_HU.UTF-8", Language::Hungarian}, Case{"C.UTF-8", std::nullopt},
                        Case{"de_DE", std::nullopt}, Case{"english", std::nullopt}, Case{"", std::nullopt}}) {
    EXPECT_EQ(LanguageOfTag(c.tag), c.language) << c.tag;
  }
  struct Environment {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    Language language;
  };
  for (const Environment& e : {
           Environment{nullptr, nullptr, nullptr, Language::Hungarian},
           Environment{nullptr, nullptr, "en_US.UTF-8", Language::English},
           Environment{"", "en_GB.UTF-8", "hu_HU.UTF-8", Language::English},  // an empty one says nothing
           Environment{"hu_HU.UTF-8", "en_GB.UTF-8", "en_US.UTF-8", Language::Hungarian},
           Environment{nullptr, nullptr, "C.UTF-8", Language::Hungarian},  // the program's own
           Environment{"de_DE.UTF-8", nullptr, "en_US.UTF-8", Language::Hungarian},
       }) {
    EXPECT_EQ(LanguageOfEnvironment(e.lcAll, e.lcMessages, e.lang), e.language)
        << (e.lcAll != nullptr ? e.lcAll : "-") << " " << (e.lcMessages != nullptr ? e.lcMessages : "-")
        << " " << (e.lang != nullptr ? e.lang : "-");
  }
}

TEST(Language, TextsReadAsTheLanguageChosenAndBack) {
  ASSERT_EQ(CurrentLanguage(), Language::Hungarian);  // as the program starts
  const Section section{.label = "Kazán – osztó"};
  {
    const LanguageScope english(Language::English);
    EXPECT_EQ(std::string_view(kIndexCircuitCaption), "Index circuit");
    EXPECT_EQ(std::string(RatingWords(RatingBand::SlightlyHigh)), "Slightly high");
    EXPECT_EQ(std::string_view(CircuitColumns().front().caption), "Section");
    EXPECT_EQ(SectionName(1, section), "section 2 (“Kazán – osztó”)");
    {
      const LanguageScope hungarian(Language::Hungarian);
      EXPECT_EQ(std::string_view(kIndexCircuitCaption), "Mértékadó kör");
    }
    EXPECT_EQ(std::string_view(kIndexCircuitCaption), "Index circuit");
  }
  EXPECT_EQ(CurrentLanguage(), Language::Hungarian);
  EXPECT_EQ(SectionName(1, section), "2. szakasz („Kazán – osztó”)");
  EXPECT_EQ(std::string(RatingWords(RatingBand::SlightlyHigh)), "Enyhén magas");
}

// Every kept circuit's table, list of terminals, warnings and CSV in
// English, with what the user typed (names, labels, tables) taken out: no
// Hungarian letter may be left, and no decimal comma in a size.
TEST(Language, EnglishReportsLeaveNoHungarianOfTheProgramsOwn) {
  const LanguageScope english(Language::English);
  std::vector<std::pair<std::string, Circuit>> circuits;
  for (const char* name :
       {"heating-v1.kor", "cooling-v1.kor", "heating-v2.kor", "cooling-v2.kor", "tree-v2.kor"}) {
    circuits.emplace_back(name, KeptCircuit(name));
  }
  // With a pump too weak at its end, for the operating point and its warning.
  Circuit pumped = KeptCircuit("tree-v2.kor");
  pumped.pump = Pump{.name = "P1", .source = "adatlap", .points = {{0, 3}, {0.1, 2.6}, {0.2, 1.6}}};
  circuits.emplace_back("tree-v2.kor with a pump", pumped);
  for (const auto& [name, circuit] : circuits) {
    const CircuitFigures figures = CalculateCircuit(circuit);
    std::string report = CircuitReportText(circuit, figures, ".") + CircuitReportCsv(circuit, figures, ".");
    std::vector<std::string> typed{circuit.name};
    if (circuit.pump) {
      typed.insert(typed.end(), {circuit.pump->name, circuit.pump->source});
    }
    for (const Section& section : circuit.sections) {
      typed.push_back(section.label);
    }
    for (const ValveTable& table : circuit.valveTables) {
      typed.insert(typed.end(), {table.name, table.source});
    }
    std::sort(typed.begin(), typed.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    for (const std::string& text : typed) {
      for (std::size_t at = 0; !text.empty() && (at = report.find(text, at)) != std::string::npos;) {
        report.erase(at, text.size());
      }
    }
    for (std::string_view letter : {"á", "é", "í", "ó", "ö", "ő", "ú", "ü", "ű", "„"}) {
      const std::size_t at = report.find(letter);
      EXPECT_EQ(at, std::string::npos)
          << name << ": "
          << report.substr(at == std::string::npos ? 0 : at - std::min<std::size_t>(at, 60), 120);
    }
    EXPECT_NE(report.find("Total pressure loss [kPa]: "), std::string::npos) << name;
    EXPECT_EQ(report.find(",5 mm"), std::string::npos) << name;
    EXPECT_EQ(report.find("Operating point: ") != std::string::npos, circuit.pump.has_value())
        << name << report;
  }
}

// Files carry no language: a circuit read and written under English is the
// file Hungarian writes, byte for byte.
TEST(Language, FilesAreTheSameInBothLanguages) {
  for (const char* name : {"heating-v2.kor", "cooling-v2.kor", "tree-v2.kor"}) {
    const std::string hungarian = WriteCircuit(KeptCircuit(name));
    const LanguageScope english(Language::English);
    EXPECT_EQ(WriteCircuit(KeptCircuit(name)), hungarian) << name;
    EXPECT_EQ(WriteCircuit(ReadCircuitText(hungarian)), hungarian) << name;
  }
}

}  // namespace
