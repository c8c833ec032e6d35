// A circuit as the windows edit it: every change by a text or a choice,
// checked by the window's rules (a refused text gets the window's message
// and the text that takes its place, and changes nothing), the figures
// recalculated at once, and the texts each face shows. The faces keep their
// own undo of whole circuits (Circuit is a value).
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "circuit.h"
#include "circuit_table.h"
#include "messages.h"
#include "size_preview.h"

// A section's own lists of named figures.
enum class EntryList { Zetas, Valves, Components };

struct EntryListInfo {
  EntryList list;
  std::string_view key;          // in the file: "zetas"
  std::string_view caption;      // "Saját ζ"
  std::string_view valueColumn;  // "ζ", "Kv [m3/h]", "Δp [kPa]"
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
  [[nodiscard]] const std::string& Separator() const { return separator_; }
  // Takes another circuit whole (opened, undone, redone).
  void Replace(Circuit circuit);

  // The circuit's own inputs.
  void SetName(std::string_view text);
  std::optional<Refusal> SetFluid(int fluid);
  void SetFittingData(FittingData data);
  std::optional<Refusal> SetMargin(std::string_view text);
  [[nodiscard]] std::string MarginText() const;

  // A section's input column from its text as the window's fields read it;
  // the heat output makes the flow follow from it (at 20 K until a
  // difference is given), an empty heat output gives the flow back to the
  // section, and a difference given to a section of its own flow takes the
  // heat output that carries that flow.
  std::optional<Refusal> SetCell(std::size_t section, CircuitColumn column, std::string_view text);
  // The pipe type (with its default size) and the size, by list position.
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
  // by it, and feeding what it fed (a chain stays a chain). Refused where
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
                                      std::string restored = {});
  void Recalculate();

  std::string separator_;
  Circuit circuit_;
  CircuitFigures figures_;
  std::vector<std::vector<std::string>> cells_;  // each section's texts, made as the figures are
};
