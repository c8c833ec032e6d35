// A circuit as the windows edit it: every change by a text or a choice,
// checked by the window's rules (a refused text gets the window's message
// and the text that takes its place, and changes nothing), the figures
// recalculated at once, and the texts each face shows. The faces keep their
// own undo of whole circuits (Circuit is a value).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "circuit.h"
#include "circuit_figures.h"
#include "circuit_table.h"
#include "circuit_tree.h"
#include "language.h"
#include "messages.h"
#include "size_preview.h"

// A section's own lists of named figures.
enum class EntryList { Zetas, Valves, Components };

struct EntryListInfo {
  EntryList list;
  std::string_view key;  // in the file: "zetas"
  Wording caption;       // "Saját ζ"
  Wording valueColumn;   // "ζ", "Kv [m3/h]", "Δp [kPa]"
};
// The lists in the order the faces show them.
std::span<const EntryListInfo> EntryLists();
const EntryListInfo& InfoOf(EntryList list);

// A row of a section's fittings: a kind of the data set, how many, and K at
// the section.
struct FittingRow {
  FittingKind kind = FittingKind::Elbow90;
  std::string_view caption;
  std::string count;  // empty for none
  std::string k;      // two decimals
};

// A row of one of a section's own lists.
struct EntryRow {
  std::string name;
  std::string value;
};

class CircuitDocument {
 public:
  // Numbers are read and written with the decimal separator (UTF-8).
  explicit CircuitDocument(std::string decimalSeparator, Circuit circuit = {});

  [[nodiscard]] const Circuit& Get() const { return circuit_; }
  [[nodiscard]] const CircuitFigures& Figures() const { return figures_; }
  [[nodiscard]] const CircuitTree& Tree() const { return tree_; }
  [[nodiscard]] const std::string& Separator() const { return separator_; }
  // The user chose another language: numbers are written with this
  // separator, and the cells in the language chosen, from now on. The
  // figures are not calculated again: only their texts change.
  void ChangeSeparator(std::string decimalSeparator);
  // Each section's identity while the document holds it, kept through the
  // edits that add, take away or move sections, so that what a face keeps
  // of a section (its branches folded away) stays with it.
  [[nodiscard]] const std::vector<std::uint64_t>& SectionIds() const { return ids_; }
  // Takes another circuit whole (opened, undone, redone), with its
  // sections' identities where they are given (new ones where not).
  void Replace(Circuit circuit, std::vector<std::uint64_t> ids = {});

  // A terminal's figures, and what it gets with every valve as set; none
  // for a section with branches (or where the re-solve gave no figures).
  [[nodiscard]] const TerminalFigures* TerminalOf(std::size_t section) const;
  [[nodiscard]] const ResolvedTerminal* ResolvedOf(std::size_t section) const;
  // Whether the flow it gets is outside the circuit's tolerance.
  [[nodiscard]] bool OutsideTolerance(std::size_t section) const;
  // Whether the section lies on the index circuit's path.
  [[nodiscard]] bool OnIndexPath(std::size_t section) const;
  // The index circuit as the windows name it: "5. szakasz („Radiátor
  // A2”)"; empty for none.
  [[nodiscard]] std::string IndexCircuitText() const;
  // The operating point's figures ("1,2345 m3/óra, 3,21 m"), and the line
  // the windows show them on, with its caption; empty without a pump.
  [[nodiscard]] std::string OperatingPointFigures() const;
  [[nodiscard]] std::string OperatingPointLine() const;
  // The section of the index path that contributes most, with its caption
  // ("Legnagyobb hozzájárulás: 2. szakasz"); empty for none.
  [[nodiscard]] std::string LargestLine() const;

  // The circuit's own inputs.
  void SetName(std::string_view text);
  std::optional<Refusal> SetFluid(int fluid);
  void SetFittingData(FittingData data);
  std::optional<Refusal> SetMargin(std::string_view text);
  [[nodiscard]] std::string MarginText() const;
  // How far a re-solved flow may be from its design flow [%]: more than 0,
  // at most 100.
  std::optional<Refusal> SetTolerance(std::string_view text);
  [[nodiscard]] std::string ToleranceText() const;
  // The pump's curve from its maker (none: the pump holds the circuit's
  // loss), as CheckPump takes it.
  std::optional<Refusal> SetPump(std::optional<Pump> pump);

  // A terminal's presetting valve: the table named (none: no presetting
  // valve). A table the circuit does not hold yet is copied into it, and
  // tables no terminal names any longer are dropped, so that the file
  // holds what it uses and stands alone.
  std::optional<Refusal> SetPresetting(std::size_t section, const std::optional<ValveTable>& table);
  // A table of the circuit changed (renamed too): every presetting that
  // named it names the new one.
  std::optional<Refusal> ReplaceValveTable(std::string_view name, const ValveTable& table);

  // A section's input column from its text as the window's fields read it;
  // the heat output makes the flow follow from it (at 20 K until a
  // difference is given), an empty heat output gives the flow back to the
  // section, and a difference given to a section of its own flow takes the
  // heat output that carries that flow.
  std::optional<Refusal> SetCell(std::size_t section, CircuitColumn column, std::string_view text);
  // The user's library of pipe series: offered after the circuit's own.
  void SetSeriesLibrary(std::vector<PipeSeries> library);
  // The series the pipe type list offers after the catalogue's types: the
  // circuit's, then the library's whose names it does not hold.
  [[nodiscard]] const std::vector<PipeSeries>& OfferedSeries() const { return offered_; }
  // The pipe type list's and a section's size list's texts, in list order.
  [[nodiscard]] std::vector<std::string_view> PipeTypeItems() const;
  [[nodiscard]] std::vector<std::string_view> SizeItems(std::size_t section) const;
  // A series the circuit is to hold (one from the main window's
  // calculation): its list position, the circuit's own where it holds one
  // the same, else a copy of it; a refusal where the circuit holds another
  // series of that name.
  std::variant<int, Refusal> AdoptSeries(const PipeSeries& series);
  // The pipe type (with its default size) and the size, by list position;
  // a series of the library's goes into the circuit with it.
  std::optional<Refusal> ChoosePipeType(std::size_t section, int pipeType);
  std::optional<Refusal> ChooseSize(std::size_t section, int size);
  [[nodiscard]] const std::vector<std::string>& Cells(std::size_t section) const { return cells_[section]; }

  // The count of a kind of fitting: empty or 0 takes it away.
  std::optional<Refusal> SetFittingCount(std::size_t section, FittingKind kind, std::string_view text);
  [[nodiscard]] std::vector<FittingRow> FittingRows(std::size_t section) const;

  void AddEntry(std::size_t section, EntryList list);
  void RemoveEntry(std::size_t section, EntryList list, std::size_t entry);
  void SetEntryName(std::size_t section, EntryList list, std::size_t entry, std::string_view text);
  std::optional<Refusal> SetEntryValue(std::size_t section, EntryList list, std::size_t entry,
                                       std::string_view text);
  [[nodiscard]] std::vector<EntryRow> EntryRows(std::size_t section, EntryList list) const;

  // A new section before the position given (at the end for the number of
  // sections): the pipe, temperature and flow of the section before it, fed
  // by it, and feeding all it fed, in series (a chain stays a chain). Refused where
  // the circuit's rules refuse the result (a presetting left on a section
  // with a branch).
  std::optional<Refusal> AddSection(std::size_t at);
  // A section as it stands, before the position given, fed by the section
  // its parent names (counted in the circuit before the insertion); refused
  // where the circuit's rules refuse it.
  std::optional<Refusal> InsertSection(std::size_t at, Section section);
  // Takes the section away; its branches are fed by its parent. A section
  // left without branches keeps the flow it carried as its own.
  void RemoveSection(std::size_t section);
  // Moves the section's inputs one place up (-1) or down (+1), the tree
  // staying as it is; refused where the circuit's rules refuse the result.
  std::optional<Refusal> MoveSection(std::size_t section, int by);

  // The section and every section downstream of it, in list order.
  [[nodiscard]] std::vector<std::size_t> Subtree(std::size_t section) const;
  // Where a new branch of the section goes: after its last downstream
  // section in the list.
  [[nodiscard]] std::size_t BranchPosition(std::size_t section) const;
  // A new terminal at the end of the section's branches, labelled as a new
  // section is, with the pipe, temperature and flow (or heat output) of
  // its last branch, or of the section itself where it has none: a
  // section gaining its first branch then carries the sum of its branches.
  // Refused where the rules refuse it (a presetting on the section).
  std::optional<Refusal> AddBranch(std::size_t section);
  // The section with its branches fed by another section (none: by the
  // pump), as that one's last branch; the section it leaves keeps the flow
  // it carried where it has no branch left, and one that gains its first
  // branch carries their sum. Refused under one of its own downstream
  // sections, or where the rules refuse the result.
  std::optional<Refusal> MoveUnder(std::size_t section, std::optional<std::size_t> parent);
  // Takes the section and every section downstream of it away.
  void RemoveWithBranches(std::size_t section);

  // What each size of the section's pipe type would give at its flow and
  // temperature, as the window's size list shows it.
  [[nodiscard]] std::vector<SizePreview> SizePreviews(std::size_t section) const;

  // The totals as the windows show them.
  [[nodiscard]] std::string TotalLossText() const;  // kPa
  [[nodiscard]] std::string PumpHeadText() const;   // m

 private:
  [[nodiscard]] Message InputMessage(std::string_view text) const;
  [[nodiscard]] bool HasBranches(std::size_t section) const;
  // The changed section, if the rules accept it, else the refusal with the
  // text given back.
  std::optional<Refusal> Apply(std::size_t section, Section changed, std::string restored);
  // The changed circuit, if the rules accept it (checking only `changed`
  // and its path where one is named), else the refusal, the section named.
  std::optional<Refusal> ApplyCircuit(Circuit changed, std::optional<std::size_t> section = std::nullopt,
                                      std::string restored = {}, std::vector<std::uint64_t> ids = {});
  // A section's upstream section that is left without branches when it
  // goes keeps the flow it carried, as its own.
  void KeepCarriedFlow(Circuit& changed, std::size_t section) const;
  [[nodiscard]] std::uint64_t NewId() { return nextId_++; }
  // The figures of the circuit as it stands, and their texts.
  void Recalculate();
  // The series offered: the circuit's, then the library's others.
  void OfferSeries();
  // The texts of the figures as they stand, in the language chosen.
  void Reword();

  std::string separator_;
  Circuit circuit_;
  CircuitFigures figures_;
  CircuitTree tree_;
  std::vector<std::uint64_t> ids_;
  std::uint64_t nextId_ = 1;
  std::vector<std::vector<std::string>> cells_;      // each section's texts, made as the figures are
  std::vector<const TerminalFigures*> terminalOf_;   // each section's, where it is a terminal
  std::vector<const ResolvedTerminal*> resolvedOf_;  // each section's
  std::vector<bool> outsideTolerance_;
  std::vector<bool> onIndexPath_;
  std::vector<PipeSeries> library_;  // the user's pipe series
  std::vector<PipeSeries> offered_;  // the circuit's series, then the library's others
};
