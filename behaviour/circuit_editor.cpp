/*
 * CircuitEditor wraps a CircuitDocument with an undo and redo history of whole circuits, a record
 * of which history depth was saved, and the set of collapsed sections. Every edit goes through
 * Change: it snapshots the circuit and its section ids, runs the edit on the document, rolls back
 * on a refusal, and records a named undo step only when the circuit really changed. Undo and Redo
 * swap those snapshots back into the document together with their ids, so the collapsed set, which
 * is keyed by id, follows each section. revision_ rises on every recorded change, undo, redo and
 * reset. The remaining helpers build file names and the window title from the circuit's name or
 * its file name.
 */
#include "circuit_editor.h"

#include <algorithm>
#include <utility>

#include "circuit_calculation.h"
#include "circuit_file.h"
#include "circuit_table.h"
#include "circuit_texts.h"
#include "circuit_tree.h"
#include "filled_text.h"
#include "fitting_texts.h"
#include "presetting_inputs.h"
#include "window_texts.h"

namespace {

// The most changes kept for undo, the oldest going first: each keeps a whole
// circuit, and a hundred of a thousand sections take some 20 MB.
constexpr std::size_t kMostUndo = 100;

// The column's caption comes from CircuitColumns() indexed by the enum's value, so that table must
// list its columns in the enum's order.
std::string CaptionOf(CircuitColumn column) {
  return std::string(CircuitColumns()[static_cast<std::size_t>(column)].caption);
}

// An undo step's name, as "<list caption>: <column>".
std::string EntryChangeName(EntryList list, std::string_view column) {
  return std::string(InfoOf(list).caption) + ": " + std::string(column);
}

// Only the last end.size() bytes are compared, and only ASCII letters are folded (adding 32 turns
// 'A'..'Z' into 'a'..'z'), so "a.TXT" ends with ".txt"; other bytes must match exactly.
bool EndsWithCaseless(std::string_view text, std::string_view end) {
  if (text.size() < end.size()) {
    return false;
  }
  return std::equal(
      end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()), [](char a, char b) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        return lower(a) == lower(b);
      });
}

// The most characters of a circuit's name a file's name takes: file systems
// hold 255 bytes, and a name's letters may take two or three each.
constexpr std::size_t kMostFileNameCharacters = 100;

// A circuit's name as a file's: the characters no file system takes (or a
// download would refuse) made "-", no blanks or dots at either end, at most
// kMostFileNameCharacters characters.
std::string FileNameOf(std::string_view name) {
  std::string out;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < name.size() && characters < kMostFileNameCharacters;) {
    const auto c = static_cast<unsigned char>(name[i]);
    // The character's byte count comes from its UTF-8 lead byte: below 0x80 one byte, below 0xE0
    // two, below 0xF0 three, otherwise four. The limit counts these characters, not bytes.
    std::size_t length = c < 0x80U ? 1 : c < 0xE0U ? 2 : c < 0xF0U ? 3 : 4;
    // A sequence cut short at the end of the name takes only the bytes left, so substr never reads
    // past the end.
    length = std::min(length, name.size() - i);
    // Only single-byte characters are tested for control codes and for the forbidden marks;
    // multibyte letters are copied whole.
    if (length == 1 &&
        (c < 0x20U || std::string_view("/\\:*?\"<>|").find(name[i]) != std::string_view::npos)) {
      out += '-';
    } else {
      out.append(name.substr(i, length));
    }
    i += length;
    ++characters;
  }
  // Trimming happens after truncation, so a blank or dot left at the cut is trimmed too. For
  // example, " a:b. " becomes " a-b. " and then "a-b"; a name made only of blanks and dots gives
  // an empty string.
  const std::size_t first = out.find_first_not_of(" .");
  if (first == std::string::npos) {
    return {};
  }
  // find_last_not_of cannot fail here, because first found a character that is neither a blank nor
  // a dot.
  return out.substr(first, out.find_last_not_of(" .") - first + 1);
}

}  // namespace

bool IsCircuitFileName(std::string_view name) { return EndsWithCaseless(name, kCircuitExtension); }

CircuitEditor::CircuitEditor(std::string decimalSeparator) : document_(std::move(decimalSeparator)) {}

// The edit may call several document methods in turn (InsertFromCalculation sets the fluid, adopts
// a series and inserts a section). Taking the snapshot first lets any of them refuse without
// leaving a partial change behind.
std::optional<Refusal> CircuitEditor::Change(std::string_view name, const Edit& edit) {
  Circuit before = document_.Get();
  std::vector<std::uint64_t> ids = document_.SectionIds();
  std::optional<Refusal> refusal = edit(document_);
  if (refusal) {
    if (!(document_.Get() == before)) {
      // The old ids go back with the old circuit, so the collapsed set still names the same
      // sections. Replace is called only when the refused edit had already changed something.
      document_.Replace(std::move(before), std::move(ids));  // a refused change leaves nothing behind
    }
    return refusal;
  }
  // An accepted edit that changes nothing records no step and leaves revision_ as it is, so the
  // undo menu never names an edit that did nothing.
  if (document_.Get() == before) {
    return std::nullopt;
  }
  // A saved depth above the current one means the saved state was undone past. Clearing the redo
  // list below makes it unreachable, so Modified stays true until the next save. For example:
  // saved at 3, undone to 1, then a new change clears the saved depth.
  if (savedAt_ && *savedAt_ > undo_.size()) {
    savedAt_.reset();  // the saved state was undone past and is now given up
  }
  redo_.clear();
  undo_.push_back({std::move(before), std::move(ids), std::string(name)});
  // Dropping the oldest step lowers every depth by one. A saved depth of 0 referred to the dropped
  // state itself, which can no longer be reached, so it is cleared.
  if (undo_.size() > kMostUndo) {
    undo_.erase(undo_.begin());
    if (savedAt_) {
      savedAt_ = *savedAt_ == 0 ? std::nullopt : std::optional<std::size_t>(*savedAt_ - 1);
    }
  }
  ++revision_;
  return std::nullopt;
}

std::string CircuitEditor::UndoText() const {
  // The menu text names the step that would be undone, as "<undo caption>: <step name>".
  return undo_.empty() ? std::string(kUndo) : std::string(kUndo) + ": " + undo_.back().name;
}

std::string CircuitEditor::RedoText() const {
  return redo_.empty() ? std::string(kRedo) : std::string(kRedo) + ": " + redo_.back().name;
}

bool CircuitEditor::Undo() {
  if (undo_.empty()) {
    return false;
  }
  Step step = std::move(undo_.back());
  undo_.pop_back();
  // The current circuit goes to the redo list under the same step name, so Redo offers the same
  // name that Undo did.
  redo_.push_back({document_.Get(), document_.SectionIds(), step.name});
  document_.Replace(std::move(step.circuit), std::move(step.ids));
  ++revision_;
  return true;
}

bool CircuitEditor::Redo() {
  if (redo_.empty()) {
    return false;
  }
  Step step = std::move(redo_.back());
  redo_.pop_back();
  undo_.push_back({document_.Get(), document_.SectionIds(), step.name});
  document_.Replace(std::move(step.circuit), std::move(step.ids));
  ++revision_;
  return true;
}

// An empty savedAt_ never equals a depth, so a state that was given up always counts as modified.
// Undoing and then redoing back to the saved depth counts as unmodified again.
bool CircuitEditor::Modified() const { return savedAt_ != undo_.size(); }

void CircuitEditor::MarkSaved(std::string fileName) {
  // saved_ keeps the saved circuit for Discard.
  saved_ = document_.Get();
  savedAt_ = undo_.size();
  fileName_ = std::move(fileName);
}

// Clears the whole history and starts at depth 0 as saved. The collapsed set is cleared because
// Replace, given no ids, hands out new ones.
void CircuitEditor::Reset(Circuit circuit, std::string fileName) {
  undo_.clear();
  redo_.clear();
  saved_ = circuit;
  savedAt_ = 0;
  fileName_ = std::move(fileName);
  document_.Replace(std::move(circuit));
  collapsed_.clear();
  ++revision_;
}

void CircuitEditor::Open(Circuit circuit, std::string fileName) {
  Reset(std::move(circuit), std::move(fileName));
}

void CircuitEditor::New() { Reset(Circuit{}, {}); }

// saved_ and fileName_ are passed by value into Reset, so the copies it assigns back are safe.
void CircuitEditor::Discard() { Reset(saved_, fileName_); }

// Unlike Open, a recovered circuit comes in as an undoable change, so it counts as modified
// against the saved file.
void CircuitEditor::Restore(Circuit recovered) {
  (void)Change(kRestore, [&recovered](CircuitDocument& d) {
    d.Replace(std::move(recovered));
    return std::optional<Refusal>();
  });
}

void CircuitEditor::SetName(std::string_view text) {
  (void)Change(WithoutColon(kCircuitNameCaption), [text](CircuitDocument& d) {
    d.SetName(text);
    return std::optional<Refusal>();
  });
}

std::optional<Refusal> CircuitEditor::SetFluid(int fluid) {
  return Change(WithoutColon(kFluidCaption), [fluid](CircuitDocument& d) { return d.SetFluid(fluid); });
}

void CircuitEditor::SetFittingData(FittingData data) {
  (void)Change(WithoutColon(kFittingDataCaption), [data](CircuitDocument& d) {
    d.SetFittingData(data);
    return std::optional<Refusal>();
  });
}

std::optional<Refusal> CircuitEditor::SetMargin(std::string_view text) {
  return Change(WithoutColon(kMarginCaption), [text](CircuitDocument& d) { return d.SetMargin(text); });
}

std::optional<Refusal> CircuitEditor::SetTolerance(std::string_view text) {
  return Change(WithoutColon(kToleranceCaption), [text](CircuitDocument& d) { return d.SetTolerance(text); });
}

std::optional<Refusal> CircuitEditor::SetPump(std::optional<Pump> pump) {
  // The pump is moved out of the captured reference; this works because Change runs the edit
  // exactly once.
  return Change(kPumpTitle, [&pump](CircuitDocument& d) { return d.SetPump(std::move(pump)); });
}

std::optional<Refusal> CircuitEditor::SetPresetting(std::size_t section,
                                                    const std::optional<ValveTable>& table) {
  return Change(WithoutColon(kValveTableChoice),
                [section, &table](CircuitDocument& d) { return d.SetPresetting(section, table); });
}

std::optional<Refusal> CircuitEditor::ReplaceValveTable(std::string_view name, const ValveTable& table) {
  return Change(kValveTableTitle,
                [name, &table](CircuitDocument& d) { return d.ReplaceValveTable(name, table); });
}

std::optional<Refusal> CircuitEditor::SetCell(std::size_t section, CircuitColumn column,
                                              std::string_view text) {
  return Change(CaptionOf(column),
                [section, column, text](CircuitDocument& d) { return d.SetCell(section, column, text); });
}

std::optional<Refusal> CircuitEditor::ChoosePipeType(std::size_t section, int pipeType) {
  return Change(CaptionOf(CircuitColumn::PipeType),
                [section, pipeType](CircuitDocument& d) { return d.ChoosePipeType(section, pipeType); });
}

std::optional<Refusal> CircuitEditor::ChooseSize(std::size_t section, int size) {
  return Change(CaptionOf(CircuitColumn::Size),
                [section, size](CircuitDocument& d) { return d.ChooseSize(section, size); });
}

std::optional<Refusal> CircuitEditor::SetFittingCount(std::size_t section, FittingKind kind,
                                                      std::string_view text) {
  return Change(std::string(kFittingsCaption) + ": " + std::string(InfoOf(kind).caption),
                [section, kind, text](CircuitDocument& d) { return d.SetFittingCount(section, kind, text); });
}

void CircuitEditor::AddEntry(std::size_t section, EntryList list) {
  (void)Change(EntryChangeName(list, kAddEntry), [section, list](CircuitDocument& d) {
    d.AddEntry(section, list);
    return std::optional<Refusal>();
  });
}

void CircuitEditor::RemoveEntry(std::size_t section, EntryList list, std::size_t entry) {
  (void)Change(EntryChangeName(list, kRemoveEntry), [section, list, entry](CircuitDocument& d) {
    d.RemoveEntry(section, list, entry);
    return std::optional<Refusal>();
  });
}

void CircuitEditor::SetEntryName(std::size_t section, EntryList list, std::size_t entry,
                                 std::string_view text) {
  (void)Change(EntryChangeName(list, kEntryNameColumn), [section, list, entry, text](CircuitDocument& d) {
    d.SetEntryName(section, list, entry, text);
    return std::optional<Refusal>();
  });
}

std::optional<Refusal> CircuitEditor::SetEntryValue(std::size_t section, EntryList list, std::size_t entry,
                                                    std::string_view text) {
  return Change(EntryChangeName(list, InfoOf(list).valueColumn),
                [section, list, entry, text](CircuitDocument& d) {
                  return d.SetEntryValue(section, list, entry, text);
                });
}

// The insertion point is after the selected section. With no selection, or one out of range, it is
// the end: with 5 sections, a selection of 2 gives 3 and a selection of 7 gives 5.
std::size_t CircuitEditor::InsertPosition(std::optional<std::size_t> selected) const {
  const std::size_t count = Get().sections.size();
  return selected && *selected < count ? *selected + 1 : count;
}

CircuitEditor::Placed CircuitEditor::AddSection(std::optional<std::size_t> selected) {
  // Placed carries the new section's position or the refusal, never both.
  const std::size_t at = InsertPosition(selected);
  if (std::optional<Refusal> refusal =
          Change(kAddSection, [at](CircuitDocument& d) { return d.AddSection(at); })) {
    return {std::nullopt, std::move(refusal)};
  }
  return {at, std::nullopt};
}

CircuitEditor::Placed CircuitEditor::InsertFromCalculation(std::optional<std::size_t> selected,
                                                           const SectionOffer& offer, std::string_view name) {
  const std::size_t at = InsertPosition(selected);
  std::optional<Refusal> refusal = Change(name, [&offer, at](CircuitDocument& d) {
    // The first section of an empty circuit brings its fluid with it. A refused fluid refuses the
    // whole insertion, and Change rolls it back.
    if (d.Get().sections.empty()) {
      if (std::optional<Refusal> fluid = d.SetFluid(offer.fluid)) {
        return fluid;
      }
    }
    Section section = offer.section;
    if (offer.series) {
      // The series offered becomes the circuit's own, and the list position it returns becomes the
      // section's pipe type.
      std::variant<int, Refusal> adopted = d.AdoptSeries(*offer.series);
      if (Refusal* refusal = std::get_if<Refusal>(&adopted)) {
        return std::optional<Refusal>(std::move(*refusal));
      }
      section.pipeType = std::get<int>(adopted);
    }
    // The label is built from the section count before the insertion.
    section.label = NewSectionLabel(d.Get().sections.size());
    return d.InsertSection(at, std::move(section));
  });
  if (refusal) {
    return {std::nullopt, std::move(refusal)};
  }
  return {at, std::nullopt};
}

void CircuitEditor::RemoveSection(std::size_t section) {
  (void)Change(kRemoveSection, [section](CircuitDocument& d) {
    d.RemoveSection(section);
    return std::optional<Refusal>();
  });
}

CircuitEditor::Placed CircuitEditor::MoveSection(std::size_t section, int by) {
  const auto to = static_cast<std::ptrdiff_t>(section) + by;
  // A move past either end is ignored rather than refused: section 0 moved by -1 returns {0, none}
  // and leaves the history untouched.
  if (to < 0 || to >= std::ssize(Get().sections)) {
    return {section, std::nullopt};
  }
  if (std::optional<Refusal> refusal =
          Change(by < 0 ? kMoveSectionUp : kMoveSectionDown,
                 [section, by](CircuitDocument& d) { return d.MoveSection(section, by); })) {
    return {section, std::move(refusal)};
  }
  return {static_cast<std::size_t>(to), std::nullopt};
}

std::optional<std::size_t> CircuitEditor::PositionOf(std::uint64_t id) const {
  const std::vector<std::uint64_t>& ids = document_.SectionIds();
  const auto found = std::find(ids.begin(), ids.end(), id);
  if (found == ids.end()) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(found - ids.begin());
}

CircuitEditor::Placed CircuitEditor::AddBranch(std::optional<std::size_t> selected) {
  // With no section selected, or one out of range, a default Section is appended at the end
  // instead of a branch.
  if (!selected || *selected >= Get().sections.size()) {
    const std::size_t at = Get().sections.size();
    std::optional<Refusal> refusal = Change(kAddBranch, [at](CircuitDocument& d) {
      Section section;
      section.label = NewSectionLabel(at);
      return d.InsertSection(at, std::move(section));
    });
    return refusal ? Placed{std::nullopt, std::move(refusal)} : Placed{at, std::nullopt};
  }
  // The position is read before the change, from the tree as it stands. Reveal then unfolds the
  // new branch's upstream sections so the branch can be seen.
  const std::size_t at = document_.BranchPosition(*selected);
  if (std::optional<Refusal> refusal =
          Change(kAddBranch, [selected](CircuitDocument& d) { return d.AddBranch(*selected); })) {
    return {std::nullopt, std::move(refusal)};
  }
  Reveal(at);
  return {at, std::nullopt};
}

CircuitEditor::Placed CircuitEditor::MoveUnder(std::size_t section, std::optional<std::size_t> parent) {
  // The id is taken before the move because positions change with it; afterwards the section is
  // found again by that id.
  const std::uint64_t id = document_.SectionIds()[section];
  if (std::optional<Refusal> refusal =
          Change(WithoutEllipsis(kMoveUnder),
                 [section, parent](CircuitDocument& d) { return d.MoveUnder(section, parent); })) {
    return {section, std::move(refusal)};
  }
  const std::optional<std::size_t> now = PositionOf(id);
  if (now) {
    Reveal(*now);
  }
  return {now, std::nullopt};
}

std::vector<MoveTarget> CircuitEditor::MoveTargets(std::size_t section) const {
  return MoveTargetsOf(document_, section);
}

std::optional<Refusal> CircuitEditor::ChooseValve(std::size_t section, const std::vector<ValveTable>& library,
                                                  std::optional<std::size_t> choice) {
  // The choice indexes the list built from the circuit's tables and the library. No choice, or one
  // out of range, leaves table empty, which takes the presetting away.
  const std::vector<ValveTableChoice> choices = ValveTableChoices(Get(), library);
  std::optional<ValveTable> table;
  if (choice && *choice < choices.size()) {
    table = choices[*choice].table;
  }
  return SetPresetting(section, table);
}

CircuitEditor::ValveTableAnswer CircuitEditor::AnswerValveTable(std::vector<ValveTable> library,
                                                                std::optional<std::size_t> choice,
                                                                std::optional<std::size_t> section,
                                                                const std::optional<ValveTable>& taken) {
  const std::vector<ValveTableChoice> choices = ValveTableChoices(Get(), library);
  const ValveTableChoice* edited = choice && *choice < choices.size() ? &choices[*choice] : nullptr;
  const std::string before = edited != nullptr ? edited->table.name : std::string();
  ValveTableAnswer answer;
  // With no table given back, the edited table is erased from the library by its former name and
  // nothing in the circuit changes.
  if (!taken) {
    std::erase_if(library, [&before](const ValveTable& t) { return t.name == before; });
    answer.library = std::move(library);
    return answer;
  }
  PutInLibrary(library, *taken, before);
  // A table the circuit holds is replaced under its old name, so every presetting that named it
  // follows the change. A library table is instead set as the presetting of the given section, but
  // only when that section is a terminal.
  if (edited != nullptr && edited->inCircuit) {
    answer.refusal = ReplaceValveTable(before, *taken);
  } else if (section && *section < Get().sections.size() && Document().TerminalOf(*section) != nullptr) {
    answer.refusal = SetPresetting(*section, *taken);
  }
  // The library comes back updated even when the circuit refused the table.
  answer.library = std::move(library);
  return answer;
}

std::optional<PumpChart> CircuitEditor::PumpPreview(const Pump& pump) const {
  // The trial copy is calculated on its own, leaving the document and the history untouched.
  Circuit trial = Get();
  trial.pump = pump;
  return MakePumpChart(trial, CalculateCircuit(trial), Separator());
}

std::string CircuitEditor::MoveUnderPrompt(std::size_t section) const {
  return Filled(kMoveUnderPrompt, {SectionName(section, Get().sections[section])});
}

void CircuitEditor::RemoveWithBranches(std::size_t section) {
  (void)Change(kRemoveSection, [section](CircuitDocument& d) {
    d.RemoveWithBranches(section);
    return std::optional<Refusal>();
  });
}

std::string CircuitEditor::RemoveQuestion(std::size_t section) const {
  // Subtree includes the section itself, so one is taken off to count only the sections
  // downstream. An empty answer means nothing below would go, so no question needs to be asked.
  const std::size_t below = document_.Subtree(section).size() - 1;
  if (below == 0) {
    return {};
  }
  return Filled(kRemoveBranchesQuestion,
                {SectionName(section, Get().sections[section]), std::to_string(below)});
}

bool CircuitEditor::Collapsed(std::size_t section) const {
  return collapsed_.contains(document_.SectionIds()[section]);
}

void CircuitEditor::SetCollapsed(std::size_t section, bool collapsed) {
  const std::uint64_t id = document_.SectionIds()[section];
  // Only a section with branches can be collapsed; collapsing a terminal, or expanding any
  // section, removes its id from the set.
  if (collapsed && !document_.Tree().IsTerminal(section)) {
    collapsed_.insert(id);
  } else {
    collapsed_.erase(id);
  }
}

void CircuitEditor::Reveal(std::size_t section) {
  // Walks from the section's parent up to the top, unfolding every section on the way.
  for (std::optional<std::size_t> s = ParentOf(Get(), section); s; s = ParentOf(Get(), *s)) {
    collapsed_.erase(document_.SectionIds()[*s]);
  }
}

std::vector<OutlineRow> CircuitEditor::Outline() const {
  return OutlineOf(document_, [this](std::uint64_t id) { return collapsed_.contains(id); });
}

std::string CircuitEditor::DownloadFileName() const {
  std::string name = FileNameOf(Get().name);
  // Without a circuit name, the file's own name is used with its extension cut off. The extension
  // check ignores case, so the cut is always exactly the extension's length.
  if (name.empty() && IsCircuitFileName(fileName_)) {
    name = FileNameOf(fileName_.substr(0, fileName_.size() - kCircuitExtension.size()));
  }
  return (name.empty() ? std::string(kUntitledCircuit) : name) + std::string(kCircuitExtension);
}

std::string CircuitEditor::Title(std::string_view modifiedMark) const {
  std::string name = Get().name;
  if (name.empty()) {
    // Either slash ends a folder, so only the file's last path component is shown.
    const std::size_t folders = fileName_.find_last_of("/\\");
    name = folders == std::string::npos ? fileName_ : fileName_.substr(folders + 1);
  }
  if (name.empty()) {
    name = kUntitledCircuit;
  }
  return name + std::string(modifiedMark) + " – " + std::string(kCircuitTitle) + " – " +
         std::string(kProgramName);
}

std::string CircuitEditor::SuggestedFileName() const {
  // A known file name is suggested as it stands, folders included.
  if (!fileName_.empty()) {
    return fileName_;
  }
  std::string name = FileNameOf(Get().name);
  return (name.empty() ? std::string(kUntitledCircuit) : name) + std::string(kCircuitExtension);
}
