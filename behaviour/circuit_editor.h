// The circuit as a person edits it, once for every face: each change through
// the document's rules, named and kept for undo and redo (snapshots of the
// circuit, which is a value), the mark of what was last saved, discarding
// back to it, the commands on sections with the rule of where a new one
// goes, a section from the calculation's inputs, and the file's name. The
// faces draw what it holds and drive it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "circuit_document.h"
#include "circuit_outline.h"
#include "pump_chart.h"

// What the calculation's window offers as a section: its fluid and its
// inputs (FormBehaviour::SectionFromInputs).
struct SectionOffer {
  int fluid = 0;
  Section section;
  std::optional<PipeSeries> series;  // the section's pipe type, where it is a series
};

class CircuitEditor {
 public:
  // Numbers are read and written with the decimal separator (UTF-8).
  explicit CircuitEditor(std::string decimalSeparator);

  [[nodiscard]] const CircuitDocument& Document() const { return document_; }
  [[nodiscard]] const Circuit& Get() const { return document_.Get(); }
  [[nodiscard]] const std::string& Separator() const { return document_.Separator(); }
  void ChangeSeparator(std::string decimalSeparator) {
    document_.ChangeSeparator(std::move(decimalSeparator));
  }
  // The user's pipe series, offered after the circuit's own; not an edit.
  void SetSeriesLibrary(std::vector<PipeSeries> library) { document_.SetSeriesLibrary(std::move(library)); }

  // One change by the document's calls, named for the undo list: applied
  // and kept, or refused (the circuit as it was). A change that changes
  // nothing is not kept.
  using Edit = std::function<std::optional<Refusal>(CircuitDocument&)>;
  std::optional<Refusal> Change(std::string_view name, const Edit& edit);

  [[nodiscard]] bool CanUndo() const { return !undo_.empty(); }
  [[nodiscard]] bool CanRedo() const { return !redo_.empty(); }
  // "Visszavonás: Hossz [m]", or "Visszavonás" with nothing to undo.
  [[nodiscard]] std::string UndoText() const;
  [[nodiscard]] std::string RedoText() const;
  bool Undo();
  bool Redo();

  // Whether the circuit differs from what was last saved (or, for one never
  // saved, from the empty circuit it started as).
  [[nodiscard]] bool Modified() const;
  // Grows with every change of the circuit shown (an edit, undo, redo, open,
  // new, discard): what a face keeps follows it.
  [[nodiscard]] std::uint64_t Revision() const { return revision_; }

  // The file the circuit belongs to, as the face names it (a path, or a
  // file's name on the page); empty for none.
  [[nodiscard]] const std::string& FileName() const { return fileName_; }
  // What was last saved (an empty circuit for one never saved).
  [[nodiscard]] const Circuit& SavedCircuit() const { return saved_; }
  // The circuit as it stands is now its file's.
  void MarkSaved(std::string fileName);
  // An opened circuit, or a new empty one: saved as it is, nothing to undo.
  void Open(Circuit circuit, std::string fileName);
  void New();
  // Back to what was last saved, or to an empty circuit.
  void Discard();
  // A recovered circuit over the one its file holds (opened first): one
  // change, so that undo gives the file back and saving makes it the file.
  void Restore(Circuit recovered);

  // The circuit's own inputs.
  void SetName(std::string_view text);
  std::optional<Refusal> SetFluid(int fluid);
  void SetFittingData(FittingData data);
  std::optional<Refusal> SetMargin(std::string_view text);
  std::optional<Refusal> SetTolerance(std::string_view text);
  std::optional<Refusal> SetPump(std::optional<Pump> pump);
  // A terminal's presetting valve (CircuitDocument::SetPresetting), and a
  // table of the circuit changed.
  std::optional<Refusal> SetPresetting(std::size_t section, const std::optional<ValveTable>& table);
  std::optional<Refusal> ReplaceValveTable(std::string_view name, const ValveTable& table);
  // The valve a terminal takes from the choices the windows list (the
  // circuit's tables, then the library's): the one at `choice`, or none.
  std::optional<Refusal> ChooseValve(std::size_t section, const std::vector<ValveTable>& library,
                                     std::optional<std::size_t> choice);
  // The valve table's dialog answered, for the choice it edited (none: a
  // new table) with `section` chosen: the table taken, or none where it
  // is taken out of the library. The library as it becomes, and the
  // circuit's change: the circuit's table replaced where it holds the
  // edited one, else a table taken given to the chosen terminal.
  struct ValveTableAnswer {
    std::vector<ValveTable> library;
    std::optional<Refusal> refusal;
  };
  ValveTableAnswer AnswerValveTable(std::vector<ValveTable> library, std::optional<std::size_t> choice,
                                    std::optional<std::size_t> section,
                                    const std::optional<ValveTable>& taken);
  // The chart a pump would give the circuit as it stands (its dialog's
  // preview); none where it gives none.
  [[nodiscard]] std::optional<PumpChart> PumpPreview(const Pump& pump) const;

  // A section's inputs, as CircuitDocument takes them.
  std::optional<Refusal> SetCell(std::size_t section, CircuitColumn column, std::string_view text);
  std::optional<Refusal> ChoosePipeType(std::size_t section, int pipeType);
  std::optional<Refusal> ChooseSize(std::size_t section, int size);
  std::optional<Refusal> SetFittingCount(std::size_t section, FittingKind kind, std::string_view text);
  void AddEntry(std::size_t section, EntryList list);
  void RemoveEntry(std::size_t section, EntryList list, std::size_t entry);
  void SetEntryName(std::size_t section, EntryList list, std::size_t entry, std::string_view text);
  std::optional<Refusal> SetEntryValue(std::size_t section, EntryList list, std::size_t entry,
                                       std::string_view text);

  // Where a new section goes: after the selected one, or at the end.
  [[nodiscard]] std::size_t InsertPosition(std::optional<std::size_t> selected) const;
  // Where a command put a section, or why the circuit's rules refused it.
  struct Placed {
    std::optional<std::size_t> position;
    std::optional<Refusal> refusal;
  };
  // A new section where InsertPosition puts it.
  Placed AddSection(std::optional<std::size_t> selected);
  // The calculation's inputs as a new section labelled as a new one is
  // (the circuit takes the calculation's fluid while it has no section);
  // its position, or the refusal of the circuit's rules. The change is
  // named as the face's command is.
  Placed InsertFromCalculation(std::optional<std::size_t> selected, const SectionOffer& offer,
                               std::string_view name);
  void RemoveSection(std::size_t section);
  // One place up (-1) or down (+1): the section's new position (as it was,
  // at either end).
  Placed MoveSection(std::size_t section, int by);

  // The tree's commands. A new terminal under the selected section (with
  // none selected, a new section fed by the pump, at the end).
  Placed AddBranch(std::optional<std::size_t> selected);
  // The section with its branches under another (none: the pump); where
  // it went.
  Placed MoveUnder(std::size_t section, std::optional<std::size_t> parent);
  [[nodiscard]] std::vector<MoveTarget> MoveTargets(std::size_t section) const;
  // The question the move asks: "Melyik szakasz alá kerüljön a(z) 3.
  // szakasz („Felszálló 1”) az ágaival?"
  [[nodiscard]] std::string MoveUnderPrompt(std::size_t section) const;
  // The section and every section downstream of it taken away.
  void RemoveWithBranches(std::size_t section);
  // What is asked before a section with branches is taken away; empty for
  // one without.
  [[nodiscard]] std::string RemoveQuestion(std::size_t section) const;

  // The sections whose branches are folded away in the windows: kept while
  // the circuit is shown, not in its file nor in the undo list.
  [[nodiscard]] bool Collapsed(std::size_t section) const;
  void SetCollapsed(std::size_t section, bool collapsed);
  // Unfolds every section upstream of it, so that it is listed.
  void Reveal(std::size_t section);
  [[nodiscard]] std::vector<OutlineRow> Outline() const;

  // The name a new file is offered under: the file's, else the circuit's
  // (what no file name may hold made "-", cut to 100 characters), else
  // "Névtelen kör", with the extension.
  [[nodiscard]] std::string SuggestedFileName() const;
  // The name a download of the circuit takes (a page cannot write back to
  // a file it read): the circuit's name, else the file's, else "Névtelen
  // kör", as a file's name with the extension.
  [[nodiscard]] std::string DownloadFileName() const;
  // The window's title: the circuit's name, else its file's (without the
  // folders), else "Névtelen kör"; the mark a face shows a changed circuit
  // by, given; the window's and the program's names.
  [[nodiscard]] std::string Title(std::string_view modifiedMark) const;

 private:
  struct Step {
    Circuit circuit;  // before (undo) or after (redo) the change
    std::vector<std::uint64_t> ids;
    std::string name;
  };
  // Where the section of this identity now is.
  [[nodiscard]] std::optional<std::size_t> PositionOf(std::uint64_t id) const;
  void Reset(Circuit circuit, std::string fileName);

  CircuitDocument document_;
  std::vector<Step> undo_;
  std::vector<Step> redo_;
  Circuit saved_;
  // How many changes the undo list holds at the saved state; none where that
  // state can no longer be reached by undo and redo.
  std::optional<std::size_t> savedAt_ = 0;
  std::string fileName_;
  std::uint64_t revision_ = 0;
  std::set<std::uint64_t> collapsed_;
};

// Whether a file's name is a circuit file's (.kor, in any case).
bool IsCircuitFileName(std::string_view name);
