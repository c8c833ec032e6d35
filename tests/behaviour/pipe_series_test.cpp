// Pipe series in the layer: their file (in a circuit and as the user's
// library), the lists that offer them, the dialog's changes to the
// library, the ready ones, and a circuit and the main window using them.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalogue.h"
#include "circuit_calculation.h"
#include "circuit_editor.h"
#include "circuit_file.h"
#include "form_behaviour.h"
#include "kept_circuits.h"
#include "language.h"
#include "pipe_series_library.h"
#include "pressure_loss.h"
#include "ready_pipe_series.h"
#include "window_lists.h"

namespace {

PipeSeries Ready(std::size_t position) { return ReadySeries(position).value(); }

// The kept circuit of the third version uses two series; read without any
// library, it has their figures, and it writes back as it was read.
TEST(PipeSeriesFile, ACircuitCarriesTheSeriesItUsesAndOpensAlone) {
  const std::string text = KeptText("series-v3.kor");
  const Circuit circuit = ReadCircuitText(text, "series-v3.kor");
  ASSERT_EQ(circuit.pipeSeries.size(), 2U);
  EXPECT_EQ(circuit.pipeSeries[1], Ready(0));  // the ready PE-X series, as it was added
  EXPECT_EQ(WriteCircuit(circuit), text);
  const CircuitFigures figures = CalculateCircuit(circuit);
  // The radiator on PE-X 16 x 2 mm: the core's figures for d 12 mm, ratio
  // 1714.2857 at its flow.
  const CalcResults core = Calculate({Fluids()[0], Fixed4::FromWhole(12), Fixed4::FromCount(17142857),
                                      Fixed4::FromWhole(70), figures.sections[2].flow, Fixed4::FromWhole(6)},
                                     ".");
  EXPECT_EQ(figures.sections[2].calculation.PressureLoss, core.PressureLoss);
  EXPECT_EQ(figures.sections[2].calculation.texts.Velocity, core.texts.Velocity);
  // Written, read and written again: the same figures and the same text.
  const Circuit again = ReadCircuitText(WriteCircuit(circuit));
  EXPECT_EQ(CalculateCircuit(again).totalPa, figures.totalPa);
  EXPECT_EQ(WriteCircuit(again), text);
}

// A file carries the series its sections use, no more; without any it is
// written as the second version, which earlier programs read.
TEST(PipeSeriesFile, OnlyTheSeriesInUseAreWrittenAndTheVersionFollows) {
  Circuit circuit = KeptCircuit("series-v3.kor");
  circuit.pipeSeries.push_back(Ready(3));
  const std::string written = WriteCircuit(circuit);
  EXPECT_EQ(written.find("Menetes"), std::string::npos);
  EXPECT_NE(written.find(R"("version": 3)"), std::string::npos);
  for (Section& section : circuit.sections) {
    section.pipeType = 0;
    section.size = 3;
  }
  const std::string plain = WriteCircuit(circuit);
  EXPECT_NE(plain.find(R"("version": 2)"), std::string::npos);
  EXPECT_EQ(plain.find("pipeSeries"), std::string::npos);
}

TEST(PipeSeriesFile, ABadSeriesIsRefusedWithItsKeyAndRule) {
  const std::string kept = KeptText("series-v3.kor");
  const auto replaced = [&kept](const std::string& from, const std::string& to) {
    std::string text = kept;
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
  };
  const std::string first = "„kor.kor”: „pipeSeries” 1. elem, ";
  const std::string second = "„kor.kor”: „pipeSeries” 2. elem, ";
  struct Case {
    std::string text;
    std::string message;
  } const cases[] = {
      {replaced(R"("version": 3)", R"("version": 2)"),
       "„kor.kor”: „pipeSeries”: a formátum 3. változatának kulcsa, a 2. változatú fájlban nem állhat"},
      {replaced(R"("source": "EN ISO 21003)", R"("source": "", "x": ")"), first + "„x”: ismeretlen kulcs"},
      {replaced(R"("source": "EN ISO 15875, szokásos méretek; a gyártó saját táblázata az irányadó")",
                R"("source": "")"),
       second + "„source”: meg kell adni a csősorozat forrását (a gyártó táblázata vagy a szabvány)"},
      {replaced(R"("roughness_mm": 0.007)", R"("roughness_mm": 6)"),
       first + "„roughness_mm”: az abszolút érdesség 0,0001 és 5 mm között lehet"},
      {replaced("\"innerDiameter_mm\": 16\n", "\"innerDiameter_mm\": 12\n"),
       first + "„sizes” 2. elem, „innerDiameter_mm”: a belső átmérő méretről méretre nőjön!"},
      {replaced(R"("innerDiameter_mm": 51)", R"("innerDiameter_mm": 1001)"),
       first + "„sizes” 7. elem, „innerDiameter_mm”: a belső átmérő 1 és 1000 mm között lehet"},
      {replaced("\"name\": \"20 x 2 mm\",\n          \"innerDiameter_mm\": 16\n",
                "\"name\": \"16 x 2 mm\",\n          \"innerDiameter_mm\": 16\n"),
       first + "„sizes” 2. elem, „name”: két méret neve is „16 x 2 mm”"},
      {replaced(R"("name": "PE-X cső")", R"("name": "Vörösrézcső")"),
       second + "„name”: „Vörösrézcső” a program egyik saját csőtípusának neve"},
      {replaced(R"("name": "PE-X cső")", R"("name": "Smooth steel pipe, galvanised outside")"),
       second + "„name”: „Smooth steel pipe, galvanised outside” a program egyik saját csőtípusának neve"},
      {replaced(R"("name": "PE-X cső")", "\"name\": \"Többrétegű cső (PE-X/Al/PE-X)\""),
       second + "„name”: két csősorozat neve is „Többrétegű cső (PE-X/Al/PE-X)”"},
      {replaced(R"("pipeType": "PE-X cső")", R"("pipeType": "PE-RT cső")"),
       "„kor.kor”: 3. szakasz („Radiátor nappali”), „pipeType”: „PE-RT cső” nincs a lista elemei között"},
      {replaced(R"("size": "26 x 3 mm")", R"("size": "26 x 2 mm")"),
       "„kor.kor”: 2. szakasz („Felszálló”), „size”: „26 x 2 mm” nem mérete a választott csőtípusnak"},
  };
  for (const Case& c : cases) {
    const ReadCircuitResult read = ReadCircuit(c.text, "kor.kor");
    EXPECT_FALSE(read.circuit.has_value()) << c.message;
    EXPECT_EQ(read.message, c.message);
  }
  // More than 200 sizes: refused before the sizes are read.
  std::string many = "[";
  for (int i = 0; i < 201; ++i) {
    many += std::string(i > 0 ? "," : "") + R"({"name": ")" + std::to_string(i) +
            R"(", "innerDiameter_mm": )" + std::to_string(i + 1) + "}";
  }
  const std::size_t from = kept.find(R"("sizes": [)");
  const std::size_t to = kept.find(']', from);
  std::string text = kept;
  text.replace(from, to - from + 1, R"("sizes": )" + many + "]");
  EXPECT_EQ(ReadCircuit(text, "kor.kor").message, first + "„sizes”: legfeljebb 200 méret lehet");
}

TEST(PipeSeriesFile, TheLibraryIsReadAsACircuitsSeriesAre) {
  const std::vector<PipeSeries> library{Ready(2), Ready(3)};
  const std::string text = WriteSeriesLibrary(library);
  const ReadSeriesLibraryResult read = ReadSeriesLibrary(text, "csosorozatok.json");
  ASSERT_TRUE(read.series.has_value()) << read.message;
  EXPECT_EQ(*read.series, library);
  EXPECT_EQ(WriteSeriesLibrary(*read.series), text);
  EXPECT_EQ(ReadSeriesLibrary(WriteValveLibrary({}), "csosorozatok.json").message,
            "„csosorozatok.json”: nem csősorozat-fájl (a „format” nem „sorvane-flow-pipe-series”)");
  std::string twice = WriteSeriesLibrary({Ready(0), Ready(0)});
  EXPECT_EQ(ReadSeriesLibrary(twice, "csosorozatok.json").message,
            "„csosorozatok.json”: „pipeSeries” 2. elem, „name”: két csősorozat neve is „PE-X cső”");
}

// Each ready series passes the rules, with its standard's sizes: the
// multilayer 16 x 2 mm is 12 mm inside, threaded steel DN25 27,3 mm.
TEST(PipeSeriesLibrary, TheReadySeriesAreSoundAndNamedInTheLanguageChosen) {
  ASSERT_EQ(ReadySeriesItems().size(), 4U);
  for (std::size_t i = 0; i < ReadySeriesItems().size(); ++i) {
    EXPECT_EQ(CheckPipeSeries(Ready(i)), std::nullopt) << ReadySeriesItems()[i];
    EXPECT_NE(Ready(i).source.find("a gyártó saját táblázata az irányadó"), std::string::npos);
  }
  EXPECT_EQ(Ready(2).sizes[0].name, "16 x 2 mm");
  EXPECT_EQ(Ready(2).sizes[0].innerDiameter, 12);
  EXPECT_EQ(Ready(2).roughness, 0.007);
  EXPECT_EQ(Ready(3).sizes[3].name, "DN25 (33,7 x 3,2 mm)");
  EXPECT_EQ(Ready(3).sizes[3].innerDiameter, 27.3);
  EXPECT_EQ(Ready(3).roughness, 0.045);
  EXPECT_EQ(Ready(1).sizes[0].innerDiameter, 9.4);
  const LanguageScope english(Language::English);
  EXPECT_EQ(Ready(2).name, "Multilayer pipe (PE-X/Al/PE-X)");
  EXPECT_EQ(Ready(1).sizes[0].name, "12 x 1.3 mm");
  EXPECT_EQ(ReadySeries(4), std::nullopt);
}

TEST(PipeSeriesLibrary, TheDialogsChangesAreCheckedWholeAndRefusedNamingWhatWasWritten) {
  const std::vector<PipeSeries> library{Ready(0)};
  SeriesForm form = FormOfSeries(Ready(2), ",");
  EXPECT_EQ(form.roughness, "0,007");
  EXPECT_EQ(form.sizes[5].second, "41");
  form.name = "Saját többrétegű";
  form.sizes.push_back({"", ""});  // the table's empty last row is no size
  const SeriesLibraryChange saved = SaveSeries(library, form, std::nullopt, ",");
  ASSERT_FALSE(saved.refusal) << saved.refusal->text;
  ASSERT_EQ(saved.library.size(), 2U);
  EXPECT_EQ(saved.library[1].sizes.size(), 7U);
  EXPECT_EQ(saved.shown, 1U);
  EXPECT_EQ(saved.said, "„Saját többrétegű” a könyvtárba került.");

  struct Case {
    std::function<void(SeriesForm&)> change;
    std::string message;
  } const cases[] = {
      {[](SeriesForm& f) { f.roughness = "0.007"; },
       "Abszolút érdesség [mm]: „0.007”: Kérem adjon meg számot!"},
      {[](SeriesForm& f) { f.roughness = "7"; },
       "Abszolút érdesség [mm]: „7”: az abszolút érdesség 0,0001 és 5 mm között lehet"},
      {[](SeriesForm& f) { f.sizes[2].second = "15"; },
       "Belső átmérő [mm], 3. sor: „15”: a belső átmérő méretről méretre nőjön!"},
      {[](SeriesForm& f) { f.sizes[3].second = "x"; },
       "Belső átmérő [mm], 4. sor: „x”: Kérem adjon meg számot!"},
      {[](SeriesForm& f) { f.sizes[1].first = "16 x 2 mm"; },
       "Méret (ahogy a csövön áll), 2. sor: „16 x 2 mm”: két méret neve is „16 x 2 mm”"},
      {[](SeriesForm& f) { f.source.clear(); },
       "Forrás: meg kell adni a csősorozat forrását (a gyártó táblázata vagy a szabvány)"},
      {[](SeriesForm& f) { f.name = "PE-X cső"; },
       "Sorozat neve: „PE-X cső”: két csősorozat neve is „PE-X cső”"},
      {[](SeriesForm& f) { f.name = "Vörösrézcső"; },
       "Sorozat neve: „Vörösrézcső”: „Vörösrézcső” a program egyik saját csőtípusának neve"},
      {[](SeriesForm& f) {
         f.sizes = {{"", ""}};
       },
       "Sorozatok: legalább egy méret kell"},
      {[](SeriesForm& f) { f.name = "Copper pipe"; },
       "Sorozat neve: „Copper pipe”: „Copper pipe” a program egyik saját csőtípusának neve"},
  };
  for (const Case& c : cases) {
    SeriesForm bad = form;
    c.change(bad);
    const SeriesLibraryChange refused = SaveSeries(library, bad, std::nullopt, ",");
    ASSERT_TRUE(refused.refusal) << c.message;
    EXPECT_EQ(refused.refusal->text, c.message);
    EXPECT_EQ(refused.library, library);
  }
  // Saved in place of itself under its own name; a ready one added twice is refused.
  const SeriesLibraryChange edited = SaveSeries(library, FormOfSeries(Ready(0), ","), 0, ",");
  EXPECT_FALSE(edited.refusal);
  EXPECT_EQ(edited.library, library);
  const SeriesLibraryChange again = AddReadySeries(library, 0);
  ASSERT_TRUE(again.refusal);
  EXPECT_EQ(again.library, library);
  const SeriesLibraryChange added = AddReadySeries(library, 3);
  EXPECT_EQ(added.library.back(), Ready(3));
  EXPECT_EQ(RemoveSeries(added.library, 0).library, std::vector<PipeSeries>{Ready(3)});
}

// The lists: the catalogue's three first, unchanged, then the series by
// their own names in both languages.
TEST(PipeSeriesLists, SeriesFollowTheCataloguesTypes) {
  const std::vector<PipeSeries> library{Ready(2)};
  const std::vector<std::string_view> plain = PipeTypeItems();
  std::vector<std::string_view> offered = PipeTypeItems(library);
  ASSERT_EQ(offered.size(), 4U);
  EXPECT_EQ(std::vector(offered.begin(), offered.begin() + 3), plain);
  EXPECT_EQ(offered[3], "Többrétegű cső (PE-X/Al/PE-X)");
  EXPECT_EQ(SizeItems(3, library).size(), 7U);
  EXPECT_EQ(DefaultSizeOf(3, library), 0);
  EXPECT_FALSE(PictureOf(3).has_value());
  EXPECT_TRUE(IsPipeType(3, library));
  EXPECT_FALSE(IsPipeType(4, library));
  const LanguageScope english(Language::English);
  EXPECT_EQ(PipeTypeItems(library)[0], "Copper pipe");
  EXPECT_EQ(PipeTypeItems(library)[3], "Többrétegű cső (PE-X/Al/PE-X)");
}

// The main window: a series size is calculated as the core calculates its
// bore, and its record names the series as it was, whatever the library
// becomes.
TEST(PipeSeriesWindow, TheMainWindowCalculatesASeriesSize) {
  FormBehaviour form(",");
  form.SetPipeSeries({Ready(2)});
  CalculateRequest request;
  request.fluid = 0;
  request.pipeType = 3;
  request.size = 0;
  request.temperatureText = "70";
  request.flowText = "0,1";
  request.lengthText = "6";
  const CalculateOutcome outcome = form.Calculate(request);
  ASSERT_TRUE(outcome.calculated);
  const CalcResults core = Calculate({Fluids()[0], Fixed4::FromWhole(12), Fixed4::FromCount(17142857),
                                      Fixed4::FromWhole(70), 0.1, Fixed4::FromWhole(6)},
                                     ",");
  std::string shown;
  for (const std::string& text : outcome.texts) {
    shown += text + "|";
  }
  EXPECT_NE(shown.find(core.texts.Velocity), std::string::npos) << shown;
  EXPECT_NE(shown.find(core.texts.Reynolds), std::string::npos) << shown;
  EXPECT_NE(shown.find(core.texts.PressureLoss), std::string::npos) << shown;
  form.SetPipeSeries({});
  (void)form.ChangeSeparators(",", ",");  // the record written again
  const std::vector<RecordLine>& inputs = form.LastCalculation()->inputs;
  EXPECT_EQ(inputs[1].value, "Többrétegű cső (PE-X/Al/PE-X)");
  EXPECT_EQ(inputs[2].value, "16 x 2 mm");
  EXPECT_EQ(form.PreviewSizes(0, 3, "0,1", "70").size(), 0U);
  form.SetPipeSeries({Ready(2)});
  EXPECT_EQ(form.PreviewSizes(0, 3, "0,1", "70").size(), 7U);
}

// A circuit offers the library's series after its own; choosing one copies
// it into the circuit as one undoable step, and a section from the main
// window's calculation brings its series along.
TEST(PipeSeriesCircuit, ALibrarySeriesChosenGoesIntoTheCircuit) {
  CircuitEditor editor(",");
  editor.Open(KeptCircuit("series-v3.kor"), "series-v3.kor");
  editor.SetSeriesLibrary({Ready(0), Ready(3)});
  const std::vector<std::string_view> items = editor.Document().PipeTypeItems();
  ASSERT_EQ(items.size(), 6U);  // PE-X is the circuit's already
  EXPECT_EQ(items[5], "Menetes acélcső, közepes sorozat");
  ASSERT_FALSE(editor.ChoosePipeType(0, 5));
  EXPECT_EQ(editor.Get().pipeSeries.size(), 3U);
  EXPECT_EQ(editor.Get().sections[0].pipeType, 5);
  EXPECT_EQ(editor.Document().Cells(0)[1], "Menetes acélcső, közepes sorozat");
  EXPECT_EQ(editor.Document().Cells(0)[2], "DN10 (17,2 x 2,3 mm)");
  editor.Undo();
  EXPECT_EQ(editor.Get().pipeSeries.size(), 2U);
  EXPECT_EQ(editor.Get().sections[0].pipeType, 0);

  FormBehaviour window(",");
  window.SetPipeSeries({Ready(1)});
  const SectionOffer offer{0, window.SectionFromInputs(0, 3, 1, "70", "0,1", "5"), window.SeriesOf(3)};
  const CircuitEditor::Placed placed = editor.InsertFromCalculation(std::nullopt, offer, "Szakasz");
  ASSERT_FALSE(placed.refusal);
  EXPECT_EQ(editor.Get().pipeSeries.back(), Ready(1));
  EXPECT_EQ(editor.Document().Cells(*placed.position)[1], "PE-RT cső");
  EXPECT_EQ(editor.Document().Cells(*placed.position)[2], "14 x 2 mm");
}

}  // namespace
