// The tree as a designer builds it in the windows: branches added under a
// section carry their flows up, a section moved with its branches under
// another (never under its own), taken away with them, folded away and
// shown again (the fold kept with its section through other edits); the
// index circuit's path and the presetting columns; every command undone.
#include <gtest/gtest.h>

#include <string>

#include "circuit_editor.h"
#include "circuit_file.h"
#include "circuit_texts.h"
#include "kept_circuits.h"

namespace {

// Each section's parent (1-based, 0 for the pump) and label, in list order:
// "0 Kazán, 1 Felszálló, ...".
std::string Shape(const Circuit& circuit) {
  std::string out;
  for (const Section& s : circuit.sections) {
    out += (out.empty() ? "" : ", ") + std::to_string(s.parent ? *s.parent + 1 : 0) + " " + s.label;
  }
  return out;
}

// The outline's rows: label indented by depth, "+" for folded branches,
// "*" on the index path.
std::string Outline(const CircuitEditor& editor) {
  std::string out;
  for (const OutlineRow& row : editor.Outline()) {
    out += (out.empty() ? "" : " | ") + std::string(static_cast<std::size_t>(row.depth), '.') +
           editor.Get().sections[row.section].label + (row.collapsed ? "+" : "") +
           (row.onIndexPath ? "*" : "");
  }
  return out;
}

std::string Cell(const CircuitEditor& editor, std::size_t section, CircuitColumn column) {
  return editor.Document().Cells(section)[static_cast<std::size_t>(column)];
}

}  // namespace

TEST(TreeEditing, ASystemBuiltFromNothing) {
  CircuitEditor editor(",");
  ASSERT_EQ(editor.AddSection(std::nullopt).position, 0U);
  ASSERT_FALSE(editor.SetCell(0, CircuitColumn::Label, "Kazán"));
  // A branch under a section without any: it takes the section's flow,
  // and the section carries the sum of its branches from then on.
  ASSERT_FALSE(editor.SetCell(0, CircuitColumn::Flow, "0,8"));
  EXPECT_EQ(editor.AddBranch(0).position, 1U);
  EXPECT_TRUE(editor.Get().sections[0].flowFromBranches);
  EXPECT_EQ(editor.Get().sections[1].flow, 0.8);
  EXPECT_EQ(editor.UndoText(), "Visszavonás: Leágazás");
  ASSERT_FALSE(editor.SetCell(1, CircuitColumn::Label, "Felszálló A"));
  // Under a section with branches a new one is like its last branch and
  // goes after everything downstream of the section.
  EXPECT_EQ(editor.AddBranch(1).position, 2U);
  ASSERT_FALSE(editor.SetCell(2, CircuitColumn::Label, "A1"));
  ASSERT_FALSE(editor.SetCell(2, CircuitColumn::Flow, "0,3"));
  EXPECT_EQ(editor.AddBranch(1).position, 3U);
  ASSERT_FALSE(editor.SetCell(3, CircuitColumn::Label, "A2"));
  EXPECT_EQ(editor.AddBranch(0).position, 4U);
  ASSERT_FALSE(editor.SetCell(4, CircuitColumn::Label, "B"));
  EXPECT_EQ(Cell(editor, 4, CircuitColumn::Flow), "0,6");  // as the riser before it carries
  ASSERT_FALSE(editor.SetCell(4, CircuitColumn::Flow, "0,25"));
  EXPECT_EQ(Shape(editor.Get()), "0 Kazán, 1 Felszálló A, 2 A1, 2 A2, 1 B");
  // Flows add up the tree, to the fourth decimal.
  EXPECT_EQ(Cell(editor, 3, CircuitColumn::Flow), "0,3");
  EXPECT_EQ(Cell(editor, 1, CircuitColumn::Flow), "0,6");
  EXPECT_EQ(Cell(editor, 0, CircuitColumn::Flow), "0,85");
  // The index path is marked in the outline, its terminal named.
  EXPECT_EQ(Outline(editor), "Kazán* | .Felszálló A* | ..A1* | ..A2 | .B");
  EXPECT_EQ(editor.Document().IndexCircuitText(), "3. szakasz („A1”)");  // the first of equal paths
  // With no section chosen, a new section is fed by the pump, at the end.
  EXPECT_EQ(editor.AddBranch(std::nullopt).position, 5U);
  EXPECT_FALSE(editor.Get().sections[5].parent);
  ASSERT_TRUE(editor.Undo());
  EXPECT_EQ(Shape(editor.Get()), "0 Kazán, 1 Felszálló A, 2 A1, 2 A2, 1 B");
  // Every command goes back with undo, to the empty circuit.
  while (editor.Undo()) {
  }
  EXPECT_TRUE(editor.Get().sections.empty());
  EXPECT_FALSE(editor.Modified());
}

TEST(TreeEditing, MovingUnderAnotherSectionKeepsTheTreeInOrder) {
  CircuitEditor editor(",");
  editor.Open(KeptCircuit("tree-v2.kor"), "tree-v2.kor");
  const Circuit opened = editor.Get();
  EXPECT_EQ(Outline(editor), "Kazán – osztó* | .Felszálló A* | ..Radiátor A1 | ..Radiátor A2* | .Radiátor B");
  // Radiator B under riser A: after A's last branch; A's flow grows by B's.
  const std::string riser = Cell(editor, 1, CircuitColumn::Flow);
  const CircuitEditor::Placed moved = editor.MoveUnder(4, 1);
  ASSERT_FALSE(moved.refusal);
  EXPECT_EQ(moved.position, 4U);
  EXPECT_EQ(Shape(editor.Get()),
            "0 Kazán – osztó, 1 Felszálló A, 2 Radiátor A1, 2 Radiátor A2, 2 Radiátor B");
  EXPECT_NE(Cell(editor, 1, CircuitColumn::Flow), riser);
  EXPECT_EQ(editor.UndoText(), "Visszavonás: Áthelyezés más szakasz alá");
  // The riser with its radiators to the pump: after every other section,
  // the boiler left without a branch keeps the flow it carried.
  const std::string boiler = Cell(editor, 0, CircuitColumn::Flow);
  EXPECT_EQ(editor.MoveUnder(1, std::nullopt).position, 1U);
  EXPECT_EQ(Shape(editor.Get()),
            "0 Kazán – osztó, 0 Felszálló A, 2 Radiátor A1, 2 Radiátor A2, 2 Radiátor B");
  EXPECT_FALSE(editor.Get().sections[0].flowFromBranches);
  EXPECT_EQ(Cell(editor, 0, CircuitColumn::Flow), boiler);
  // A section never goes under one of its own downstream sections.
  const CircuitEditor::Placed refused = editor.MoveUnder(1, 3);
  ASSERT_TRUE(refused.refusal);
  EXPECT_EQ(refused.refusal->message.text, kMoveUnderOwnBranch);
  // The targets offered leave those out, and begin with the pump.
  std::string targets;
  for (const MoveTarget& target : editor.MoveTargets(1)) {
    targets += std::to_string(target.indent) + " " + target.text + "; ";
  }
  EXPECT_EQ(targets, "0 Közvetlenül a szivattyú után; 1 1. szakasz („Kazán – osztó”); ");
  // A radiator under a radiator with a presetting is refused by the rules,
  // named; nothing changes.
  const CircuitEditor::Placed underTerminal = editor.MoveUnder(4, 2);
  ASSERT_TRUE(underTerminal.refusal);
  EXPECT_EQ(underTerminal.refusal->message.text,
            "3. szakasz („Radiátor A1”): előbeállító szelep csak ág nélküli szakaszon (fogyasztónál) lehet");
  ASSERT_TRUE(editor.Undo());
  ASSERT_TRUE(editor.Undo());
  EXPECT_EQ(editor.Get(), opened);
  EXPECT_FALSE(editor.Modified());
}

TEST(TreeEditing, TakingAwayWithBranchesAsksAndUndoes) {
  CircuitEditor editor(",");
  editor.Open(KeptCircuit("tree-v2.kor"), "tree-v2.kor");
  EXPECT_EQ(editor.RemoveQuestion(4), "");
  EXPECT_EQ(
      editor.RemoveQuestion(1),
      "A(z) 2. szakasz („Felszálló A”) alatt 2 további szakasz van. Az ágaival együtt törli, vagy csak ezt "
      "a szakaszt (az ágai az előtte levő szakaszra kerülnek)?");
  editor.RemoveWithBranches(1);
  EXPECT_EQ(Shape(editor.Get()), "0 Kazán – osztó, 1 Radiátor B");
  EXPECT_EQ(editor.Document().IndexCircuitText(), "2. szakasz („Radiátor B”)");
  // The last branch taken away: the section keeps the flow it carried.
  const std::string carried = Cell(editor, 0, CircuitColumn::Flow);
  editor.RemoveWithBranches(1);
  EXPECT_EQ(Cell(editor, 0, CircuitColumn::Flow), carried);
  EXPECT_FALSE(editor.Get().sections[0].flowFromBranches);
  ASSERT_TRUE(editor.Undo());
  ASSERT_TRUE(editor.Undo());
  EXPECT_FALSE(editor.Modified());
  EXPECT_EQ(editor.Get().sections.size(), 5U);
}

TEST(TreeEditing, FoldedBranchesStayWithTheirSection) {
  CircuitEditor editor(",");
  editor.Open(KeptCircuit("tree-v2.kor"), "tree-v2.kor");
  editor.SetCollapsed(1, true);
  editor.SetCollapsed(4, true);  // a terminal has nothing to fold
  EXPECT_EQ(Outline(editor), "Kazán – osztó* | .Felszálló A+* | .Radiátor B");
  EXPECT_FALSE(editor.Modified());  // folding is not an edit
  EXPECT_FALSE(editor.CanUndo());
  // A section added before it (in series after the boiler, feeding all it
  // fed) and taken away again: the riser stays folded, wherever it is.
  ASSERT_TRUE(editor.AddSection(0).position);
  ASSERT_FALSE(editor.SetCell(1, CircuitColumn::Label, "Új"));
  EXPECT_EQ(Outline(editor), "Kazán – osztó* | .Új* | ..Felszálló A+* | ..Radiátor B");
  EXPECT_TRUE(editor.Get().sections[1].flowFromBranches);
  ASSERT_TRUE(editor.Undo());
  ASSERT_TRUE(editor.Undo());
  EXPECT_EQ(Outline(editor), "Kazán – osztó* | .Felszálló A+* | .Radiátor B");
  // A branch added under a folded section is shown: the section unfolds.
  EXPECT_EQ(editor.AddBranch(1).position, 4U);
  EXPECT_FALSE(editor.Collapsed(1));
  EXPECT_EQ(editor.Outline().size(), 6U);
  EXPECT_EQ(editor.Get().sections[4].heat, editor.Get().sections[3].heat);  // like the last branch
  // Opening another circuit unfolds everything.
  editor.SetCollapsed(1, true);
  editor.Open(KeptCircuit("tree-v2.kor"), "tree-v2.kor");
  EXPECT_FALSE(editor.Collapsed(1));
}

// A long chain (what a version 1 file becomes) is drawn indented a step a
// level only to the deepest indent, so that its labels stay in sight; its
// depth stays true, and so do the move dialog's places.
TEST(TreeEditing, ALongChainIsIndentedOnlySoFar) {
  CircuitEditor editor(",");
  for (std::size_t i = 0; i < 20; ++i) {
    ASSERT_EQ(editor.AddBranch(i == 0 ? std::nullopt : std::optional<std::size_t>(i - 1)).position, i);
  }
  const std::vector<OutlineRow> rows = editor.Outline();
  ASSERT_EQ(rows.size(), 20U);
  EXPECT_EQ(rows[5].depth, 5);
  EXPECT_EQ(rows[5].indent, 5);
  EXPECT_EQ(rows[19].depth, 19);
  EXPECT_EQ(rows[19].indent, kDeepestIndent);
  EXPECT_EQ(editor.MoveTargets(19).back().indent, kDeepestIndent);
}
