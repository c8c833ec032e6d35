// The circuit as a person edits it, for every face: undo and redo of named
// changes, what was last saved and discarding back to it, a recovered
// circuit over its file, where new sections go, a section from the
// calculation, and the file's name and the window's title.
#include "circuit_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "circuit_file.h"
#include "circuit_outline.h"
#include "circuit_texts.h"
#include "form_behaviour.h"
#include "kept_circuits.h"
#include "presetting_inputs.h"
#include "window_texts.h"

namespace {

Circuit Heating() { return KeptCircuit("heating-v1.kor"); }

class CircuitEditorTest : public testing::Test {
 protected:
  CircuitEditorTest() { editor.Open(Heating(), "/home/k/heating-v1.kor"); }
  [[nodiscard]] double Length(std::size_t section) const { return editor.Get().sections[section].length; }
  CircuitEditor editor{","};
};

TEST_F(CircuitEditorTest, UndoAndRedoNamedChanges) {
  EXPECT_FALSE(editor.Modified());
  EXPECT_EQ(editor.UndoText(), "Visszavonás");
  const std::uint64_t opened = editor.Revision();
  ASSERT_FALSE(editor.SetCell(0, CircuitColumn::Length, "12"));
  editor.SetEntryName(1, EntryList::Valves, 0, "TRV");
  EXPECT_EQ(editor.UndoText(), "Visszavonás: Szelepek: Megnevezés");
  EXPECT_TRUE(editor.Modified());
  EXPECT_EQ(editor.Revision(), opened + 2);
  ASSERT_TRUE(editor.Undo());
  EXPECT_EQ(editor.UndoText(), "Visszavonás: Hossz [m]");
  EXPECT_EQ(editor.RedoText(), "Mégis: Szelepek: Megnevezés");
  ASSERT_TRUE(editor.Undo());
  EXPECT_EQ(Length(0), 6);
  EXPECT_FALSE(editor.Modified());  // back at the saved state
  EXPECT_FALSE(editor.Undo());
  ASSERT_TRUE(editor.Redo());
  EXPECT_EQ(Length(0), 12);
  EXPECT_EQ(editor.Document().TotalLossText(), "20,232");
  // A refused text changes nothing and is not kept; nor is a change to the same.
  const std::optional<Refusal> refused = editor.SetCell(0, CircuitColumn::Length, "abc");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->message.text, kNotANumber);
  ASSERT_FALSE(editor.SetCell(0, CircuitColumn::Length, "12"));
  EXPECT_EQ(editor.UndoText(), "Visszavonás: Hossz [m]");
  EXPECT_TRUE(editor.CanRedo());
  // A new change gives up what could be redone.
  editor.SetName("Új név");
  EXPECT_FALSE(editor.CanRedo());
  EXPECT_EQ(editor.UndoText(), "Visszavonás: A kör neve");
}

// Saved, changed, undone past the saved state and changed again: the saved
// state can no longer be reached, and the circuit stays modified.
TEST_F(CircuitEditorTest, TheSavedMarkFollowsSavesAndIsLostWhenItsBranchIs) {
  ASSERT_FALSE(editor.SetCell(0, CircuitColumn::Length, "12"));
  editor.MarkSaved("/home/k/uj.kor");
  EXPECT_FALSE(editor.Modified());
  EXPECT_EQ(editor.FileName(), "/home/k/uj.kor");
  ASSERT_TRUE(editor.Undo());
  EXPECT_TRUE(editor.Modified());
  ASSERT_FALSE(editor.SetCell(0, CircuitColumn::Length, "8"));
  EXPECT_TRUE(editor.Modified());
  ASSERT_TRUE(editor.Undo());
  EXPECT_TRUE(editor.Modified());  // 6 m: not what was saved (12 m)
  // Discard brings back what was saved, whatever the history.
  editor.Discard();
  EXPECT_EQ(Length(0), 12);
  EXPECT_FALSE(editor.Modified());
  EXPECT_FALSE(editor.CanUndo());
}

// "Elvetés" on a changed circuit brings back its file, and on a new circuit
// an empty one: the discarded change is gone for good.
TEST_F(CircuitEditorTest, DiscardBringsBackWhatWasLastSaved) {
  ASSERT_FALSE(editor.SetCell(0, CircuitColumn::Length, "12"));
  editor.Discard();
  EXPECT_EQ(Length(0), 6);
  EXPECT_EQ(editor.Document().TotalLossText(), "19,238");
  EXPECT_EQ(editor.FileName(), "/home/k/heating-v1.kor");
  editor.New();
  editor.AddSection(std::nullopt);
  EXPECT_TRUE(editor.Modified());
  editor.Discard();
  EXPECT_TRUE(editor.Get().sections.empty());
  EXPECT_FALSE(editor.Modified());
}

// A recovered circuit over its file: one change; undone, the file.
TEST_F(CircuitEditorTest, ARecoveredCircuitIsAChangeOverItsFile) {
  Circuit recovered = Heating();
  recovered.sections[0].length = 12;
  editor.Restore(recovered);
  EXPECT_TRUE(editor.Modified());
  EXPECT_EQ(editor.UndoText(), "Visszavonás: Visszaállítás");
  ASSERT_TRUE(editor.Undo());
  EXPECT_EQ(Length(0), 6);
  EXPECT_FALSE(editor.Modified());
}

// A new section goes after the selected one, or at the end.
TEST_F(CircuitEditorTest, NewSectionsGoAfterTheSelectedOne) {
  EXPECT_EQ(editor.InsertPosition(std::nullopt), 2U);
  EXPECT_EQ(editor.InsertPosition(0), 1U);
  EXPECT_EQ(editor.InsertPosition(7), 2U);  // a selection beyond the list: the end
  EXPECT_EQ(editor.AddSection(0).position, 1U);
  EXPECT_EQ(editor.Get().sections[1].label, "Szakasz 3");
  EXPECT_EQ(editor.Get().sections[1].pipeType, editor.Get().sections[0].pipeType);  // its neighbour's pipe
  EXPECT_EQ(editor.UndoText(), "Visszavonás: Szakasz hozzáadása");
  EXPECT_EQ(editor.MoveSection(1, 1).position, 2U);
  EXPECT_EQ(editor.Get().sections[2].label, "Szakasz 3");
  EXPECT_EQ(editor.MoveSection(2, 1).position, 2U);  // the last stays last, and nothing is kept
  EXPECT_EQ(editor.UndoText(), "Visszavonás: Le");
  editor.RemoveSection(2);
  EXPECT_EQ(editor.Get().sections.size(), 2U);
}

// The calculation's inputs as a section: labelled as a new one, the
// calculation's fluid taken by an empty circuit; a length of 0 (before the
// first calculation) refused with the window's message, not made 1 m.
TEST_F(CircuitEditorTest, ASectionFromTheCalculation) {
  FormBehaviour window(",");
  editor.New();
  const SectionOffer zero{4, window.SectionFromInputs(4, 0, 3, "40", "0,6", "0"), std::nullopt};
  const CircuitEditor::Placed refused = editor.InsertFromCalculation(std::nullopt, zero, kSectionFromWindow);
  ASSERT_TRUE(refused.refusal);
  EXPECT_EQ(refused.refusal->message.text, kLengthNotPositive);
  EXPECT_TRUE(editor.Get().sections.empty());
  EXPECT_EQ(editor.Get().fluid, kStartupFluid);
  EXPECT_FALSE(editor.Modified());
  const SectionOffer water{0, window.SectionFromInputs(0, 0, 3, "60", "1,5", "25"), std::nullopt};
  const CircuitEditor::Placed taken = editor.InsertFromCalculation(std::nullopt, water, kSectionFromWindow);
  ASSERT_FALSE(taken.refusal) << taken.refusal->message.text;
  EXPECT_EQ(taken.position, 0U);
  EXPECT_EQ(editor.Get().fluid, 0);
  EXPECT_EQ(editor.Get().sections[0].label, "Szakasz 1");
  EXPECT_EQ(editor.Get().sections[0].length, 25);
  EXPECT_EQ(editor.UndoText(), "Visszavonás: Szakasz a főablakból");
  ASSERT_TRUE(editor.Undo());
  EXPECT_EQ(editor.Get().fluid, kStartupFluid);  // the fluid came with the section
}

// An empty heat output of a section given by its flow is no heat output,
// not a text to refuse; so is an empty difference.
TEST_F(CircuitEditorTest, AnEmptyHeatOutputIsNotGiven) {
  EXPECT_FALSE(editor.SetCell(0, CircuitColumn::HeatOutput, ""));
  EXPECT_FALSE(editor.SetCell(0, CircuitColumn::TemperatureDifference, " "));
  EXPECT_FALSE(editor.Modified());
  EXPECT_TRUE(editor.SetCell(0, CircuitColumn::TemperatureDifference, "abc"));
}

TEST_F(CircuitEditorTest, TheFilesName) {
  EXPECT_EQ(editor.SuggestedFileName(), "/home/k/heating-v1.kor");
  EXPECT_EQ(editor.DownloadFileName(), "Lakás fűtési köre.kor");  // a download: the circuit's name first
  editor.SetName("");
  editor.MarkSaved("heating-v1.kor");
  EXPECT_EQ(editor.DownloadFileName(), "heating-v1.kor");
  editor.New();
  EXPECT_EQ(editor.SuggestedFileName(), "Névtelen kör.kor");
  editor.SetName("Lakás");
  EXPECT_EQ(editor.SuggestedFileName(), "Lakás.kor");
  // What a file's name cannot hold, and a name too long for one.
  editor.SetName(" Fűtés: 1/2 \"A\" ág. ");
  EXPECT_EQ(editor.SuggestedFileName(), "Fűtés- 1-2 -A- ág.kor");
  editor.SetName(std::string(100, 'x') + "ő" + std::string(200, 'y'));
  EXPECT_EQ(editor.SuggestedFileName(), std::string(100, 'x') + ".kor");
  editor.SetName(std::string(99, 'x') + "őy");
  EXPECT_EQ(editor.SuggestedFileName(), std::string(99, 'x') + "ő.kor");
  editor.SetName("...");
  EXPECT_EQ(editor.SuggestedFileName(), "Névtelen kör.kor");
  // A kept circuit's text, offered by its name, else its file's.
  EXPECT_EQ(KeptCircuitName(WriteCircuit(Heating()), "h.kor"), "Lakás fűtési köre");
  Circuit unnamed = Heating();
  unnamed.name.clear();
  EXPECT_EQ(KeptCircuitName(WriteCircuit(unnamed), "h.kor"), "h.kor");
  EXPECT_EQ(KeptCircuitName("{nem kör", "h.kor"), "h.kor");
  EXPECT_EQ(KeptCircuitName("{nem kör", ""), "Névtelen kör");
  EXPECT_TRUE(IsCircuitFileName("a.KOR"));
  EXPECT_TRUE(IsCircuitFileName("/x/y.kor"));
  EXPECT_FALSE(IsCircuitFileName("kor"));
  EXPECT_FALSE(IsCircuitFileName("a.kor.json"));
}

// The window's title, on both faces: the circuit's name, else its file's
// without the folders, else "Névtelen kör", with the face's changed mark.
TEST_F(CircuitEditorTest, TheWindowsTitle) {
  EXPECT_EQ(editor.Title("[*]"), "Lakás fűtési köre[*] – Kör – Sorvane - Flow");
  editor.SetName("");
  EXPECT_EQ(editor.Title("*"), "heating-v1.kor* – Kör – Sorvane - Flow");
  editor.MarkSaved("C:\\körök\\másik.kor");
  EXPECT_EQ(editor.Title(""), "másik.kor – Kör – Sorvane - Flow");
  editor.New();
  EXPECT_EQ(editor.Title(""), "Névtelen kör – Kör – Sorvane - Flow");
}

// A move offers first where the section is now, and asks by its name.
TEST(CircuitEditorMove, TheTargetOfferedFirstIsWhereTheSectionIsNow) {
  CircuitEditor tree(",");
  tree.Open(KeptCircuit("tree-v2.kor"), "tree-v2.kor");
  for (std::size_t section = 0; section < tree.Get().sections.size(); ++section) {
    const std::vector<MoveTarget> targets = tree.MoveTargets(section);
    ASSERT_EQ(std::count_if(targets.begin(), targets.end(), [](const MoveTarget& t) { return t.current; }), 1)
        << section;
    const auto current =
        std::find_if(targets.begin(), targets.end(), [](const MoveTarget& t) { return t.current; });
    EXPECT_EQ(current->parent, tree.Get().sections[section].parent) << section;
  }
  EXPECT_EQ(tree.MoveUnderPrompt(1).rfind("Melyik szakasz alá kerüljön a(z) 2. szakasz („", 0), 0U)
      << tree.MoveUnderPrompt(1);
}

// What a valve table's dialog answer does, made once for both faces: the
// library as it becomes and the circuit's change.
TEST(CircuitEditorValves, TheValveTableDialogsAnswer) {
  CircuitEditor tree(",");
  tree.Open(KeptCircuit("tree-v2.kor"), "tree-v2.kor");
  std::size_t terminal = 0;
  while (tree.Document().TerminalOf(terminal) == nullptr) {
    ++terminal;
  }
  const ValveTable made{"Új", "adatlap", ValveKind::Stepped, {{"1", 0, 0.1}, {"2", 0, 0.4}}};
  // A new table, with a terminal chosen: kept in the library, and taken.
  CircuitEditor::ValveTableAnswer answer = tree.AnswerValveTable({}, std::nullopt, terminal, made);
  EXPECT_FALSE(answer.refusal);
  ASSERT_EQ(answer.library.size(), 1U);
  EXPECT_EQ(tree.Get().sections[terminal].presetting, "Új");
  // The circuit's table edited: replaced in the circuit and the library.
  const std::vector<ValveTableChoice> choices = ValveTableChoices(tree.Get(), answer.library);
  const auto at = std::find_if(choices.begin(), choices.end(),
                               [](const ValveTableChoice& c) { return c.inCircuit && c.table.name == "Új"; });
  ASSERT_NE(at, choices.end());
  ValveTable renamed = made;
  renamed.name = "Átnevezett";
  answer = tree.AnswerValveTable(answer.library, static_cast<std::size_t>(at - choices.begin()), std::nullopt,
                                 renamed);
  EXPECT_EQ(tree.Get().sections[terminal].presetting, "Átnevezett");
  ASSERT_EQ(answer.library.size(), 1U);
  EXPECT_EQ(answer.library[0].name, "Átnevezett");
  // Taken out of the library: the circuit keeps its copy.
  const std::vector<ValveTableChoice> now = ValveTableChoices(tree.Get(), answer.library);
  const auto kept = std::find_if(now.begin(), now.end(),
                                 [](const ValveTableChoice& c) { return c.table.name == "Átnevezett"; });
  ASSERT_NE(kept, now.end());
  answer = tree.AnswerValveTable(answer.library, static_cast<std::size_t>(kept - now.begin()), terminal,
                                 std::nullopt);
  EXPECT_TRUE(answer.library.empty());
  EXPECT_EQ(tree.Get().sections[terminal].presetting, "Átnevezett");
  // A choice from the list, and none.
  EXPECT_FALSE(tree.ChooseValve(terminal, {made}, std::nullopt));
  EXPECT_FALSE(tree.Get().sections[terminal].presetting);
  // The pump's preview: the chart a pump would give, the circuit unchanged.
  const std::optional<PumpChart> chart =
      tree.PumpPreview(Pump{"P", "adatlap", {{0, 3}, {0.2, 2.6}, {0.4, 1.6}}});
  EXPECT_TRUE(chart);
  EXPECT_FALSE(tree.Get().pump);
}

}  // namespace
