/*
 * Holds a pipe circuit whose sections form a tree through parent indices, along with a decimal
 * separator, one identity per section and the figures calculated from the circuit. Most edits copy
 * the circuit, change the copy and pass it to ApplyCircuit, which checks it and then either
 * returns a Refusal (message plus the text to put back) or adopts it and recalculates. Recalculate
 * rebuilds the figures, the branch tree, per-section lookup tables and then the display cells.
 * Reword rebuilds only the cells, for a separator change. Structural edits keep parent indices and
 * the ids vector in step with the sections vector.
 */
#include "circuit_document.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_set>
#include <utility>

#include "circuit_calculation.h"
#include "circuit_figures.h"
#include "circuit_report.h"
#include "circuit_texts.h"
#include "circuit_tree.h"
#include "fitting_texts.h"
#include "heat_flow.h"
#include "heat_flow_checks.h"
#include "hydraulic_limits.h"
#include "hydraulic_wording.h"
#include "input_checks.h"
#include "number_language.h"
#include "number_text.h"
#include "problems.h"
#include "pump_curve.h"
#include "section_figures.h"
#include "window_lists.h"
#include "window_texts.h"

namespace {

// The heat-output dialog's difference until one is given.
constexpr double kDefaultDifference = 20;

// InfoOf indexes this array by the enum's value, so the entries must stay in the enum's order.
constexpr std::array<EntryListInfo, 3> kEntryLists{{
    {EntryList::Zetas, "zetas", kZetasCaption, kZetaColumn},
    {EntryList::Valves, "valves", kValvesCaption, kKvColumn},
    {EntryList::Components, "components", kComponentsCaption, kPressureDropColumn},
}};

// Components, and any value outside the named cases, falls through to the components list.
std::vector<NamedFigure>& ListOf(Section& section, EntryList list) {
  switch (list) {
    case EntryList::Zetas:
      return section.zetas;
    case EntryList::Valves:
      return section.valves;
    case EntryList::Components:
      break;
  }
  return section.components;
}

const std::vector<NamedFigure>& ListOf(const Section& section, EntryList list) {
  // The const cast only reuses the mutable overload; the result is returned as a const reference,
  // so nothing is written through it.
  return ListOf(const_cast<Section&>(section), list);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
}

}  // namespace

std::span<const EntryListInfo> EntryLists() { return kEntryLists; }

const EntryListInfo& InfoOf(EntryList list) { return kEntryLists[static_cast<std::size_t>(list)]; }

// Replace builds the ids and every derived figure. Its by-value parameter takes circuit_'s
// contents before they are assigned back.
CircuitDocument::CircuitDocument(std::string decimalSeparator, Circuit circuit)
    : separator_(std::move(decimalSeparator)), circuit_(std::move(circuit)) {
  Replace(std::move(circuit_));
}

void CircuitDocument::Replace(Circuit circuit, std::vector<std::uint64_t> ids) {
  circuit_ = std::move(circuit);
  // Given ids are kept only when there is exactly one per section; otherwise every section gets a
  // fresh id. For example, 3 sections with 2 ids get 3 new ones.
  if (ids.size() != circuit_.sections.size()) {
    ids.clear();
    for (std::size_t i = 0; i < circuit_.sections.size(); ++i) {
      ids.push_back(NewId());
    }
  }
  ids_ = std::move(ids);
  Recalculate();
}

void CircuitDocument::ChangeSeparator(std::string decimalSeparator) {
  separator_ = std::move(decimalSeparator);
  Reword();  // the figures stand; their texts are the language's
}

// OfferSeries runs first so the offered series match the circuit. Reword runs last because the
// cells read the tables built here.
void CircuitDocument::Recalculate() {
  OfferSeries();
  figures_ = CalculateCircuit(circuit_);
  tree_ = TreeOf(circuit_);
  const std::size_t count = circuit_.sections.size();
  // Each table has one slot per section. The pointers point into figures_, so they hold only until
  // figures_ is next replaced.
  terminalOf_.assign(count, nullptr);
  for (const TerminalFigures& terminal : figures_.terminals) {
    terminalOf_[terminal.section] = &terminal;
  }
  resolvedOf_.assign(count, nullptr);
  for (const ResolvedTerminal& resolved : figures_.resolution.terminals) {
    resolvedOf_[resolved.section] = &resolved;
  }
  outsideTolerance_.assign(count, false);
  // Only tolerance warnings tied to a section mark it; warnings without a section are skipped.
  for (const CircuitWarning& warning : figures_.warnings) {
    if (warning.code == WarningCode::FlowOutsideTolerance && warning.section) {
      outsideTolerance_[*warning.section] = true;
    }
  }
  onIndexPath_.assign(count, false);
  // With no index circuit, no section is marked as on its path.
  if (figures_.index) {
    for (const std::size_t s : PathOf(circuit_, *figures_.index)) {
      onIndexPath_[s] = true;
    }
  }
  Reword();
}

// Uses the figures already held, so the numbers are not recalculated.
void CircuitDocument::Reword() {
  const std::size_t count = circuit_.sections.size();
  cells_.clear();
  cells_.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    cells_.push_back(SectionViewCells(circuit_, figures_, i, terminalOf_[i], resolvedOf_[i], separator_));
  }
}

// These lookups do no bounds check: section must be below the section count.
const TerminalFigures* CircuitDocument::TerminalOf(std::size_t section) const { return terminalOf_[section]; }

const ResolvedTerminal* CircuitDocument::ResolvedOf(std::size_t section) const {
  return resolvedOf_[section];
}

bool CircuitDocument::OutsideTolerance(std::size_t section) const { return outsideTolerance_[section]; }

bool CircuitDocument::OnIndexPath(std::size_t section) const { return onIndexPath_[section]; }

std::string CircuitDocument::IndexCircuitText() const {
  // Empty when the calculation found no index circuit.
  return figures_.index ? SectionName(*figures_.index, circuit_.sections[*figures_.index]) : std::string();
}

std::string CircuitDocument::OperatingPointFigures() const {
  const std::optional<OperatingPoint>& point = figures_.resolution.operatingPoint;
  return point ? OperatingPointText(*point, separator_) : std::string();
}

std::string CircuitDocument::OperatingPointLine() const {
  const std::string figures = OperatingPointFigures();
  // The caption is added only when there are figures, so an absent operating point gives an empty
  // line, not a bare caption.
  return figures.empty() ? figures : std::string(kOperatingPointCaption) + ": " + figures;
}

std::string CircuitDocument::LargestLine() const {
  return figures_.largest ? std::string(kLargestCaption) + ": " +
                                SectionName(*figures_.largest, circuit_.sections[*figures_.largest])
                          : std::string();
}

Message CircuitDocument::InputMessage(std::string_view text) const {
  // Every input refusal uses the information icon and the input error title, with its text written
  // using the current separator.
  return {MessageIcon::Information, kInputErrorTitle, WrittenWithSeparator(text, separator_)};
}

// The name is written directly, without a check or a recalculation.
void CircuitDocument::SetName(std::string_view text) { circuit_.name = text; }

std::optional<Refusal> CircuitDocument::SetFluid(int fluid) {
  Circuit changed = circuit_;
  changed.fluid = fluid;
  // The whole circuit is checked, with no section named. On refusal, the previous fluid's text is
  // offered for restoring.
  return ApplyCircuit(std::move(changed), std::nullopt, std::string(FluidText(circuit_.fluid)));
}

void CircuitDocument::SetFittingData(FittingData data) {
  // Written without a check, then recalculated.
  circuit_.fittingData = data;
  Recalculate();
}

std::string CircuitDocument::MarginText() const { return FormatNumber(circuit_.marginPercent, separator_); }

// The text is parsed with the current separator. Both refusals give back the current margin text
// so the field can be reset.
std::optional<Refusal> CircuitDocument::SetMargin(std::string_view text) {
  const std::optional<double> margin = ReadNumber(ReadableText(text, separator_), separator_);
  if (!margin) {
    return Refusal{InputMessage(kNotANumber), MarginText()};
  }
  if (!MarginWithinRange(*margin)) {
    return Refusal{InputMessage(kMarginRange), MarginText()};
  }
  circuit_.marginPercent = *margin;
  Recalculate();
  return std::nullopt;
}

std::string CircuitDocument::ToleranceText() const {
  return FormatNumber(circuit_.flowTolerancePercent.value_or(kDefaultFlowTolerance), separator_);
}

std::optional<Refusal> CircuitDocument::SetTolerance(std::string_view text) {
  // A field of only spaces and tabs clears the setting, and ToleranceText then shows the default
  // tolerance.
  if (text.find_first_not_of(" \t") == std::string_view::npos) {
    circuit_.flowTolerancePercent.reset();  // emptied: the default
    Recalculate();
    return std::nullopt;
  }
  const std::optional<double> tolerance = ReadNumber(ReadableText(text, separator_), separator_);
  if (!tolerance) {
    return Refusal{InputMessage(kNotANumber), ToleranceText()};
  }
  if (!ToleranceWithinRange(*tolerance)) {
    return Refusal{InputMessage(kToleranceRange), ToleranceText()};
  }
  circuit_.flowTolerancePercent = *tolerance;
  Recalculate();
  return std::nullopt;
}

std::optional<Refusal> CircuitDocument::SetPump(std::optional<Pump> pump) {
  // Removing the pump needs no check. A refused pump comes with no text to restore.
  if (pump) {
    if (const std::optional<Problem> problem = CheckPump(*pump)) {
      return Refusal{InputMessage(ProblemText(*problem, separator_)), {}};
    }
  }
  circuit_.pump = std::move(pump);
  Recalculate();
  return std::nullopt;
}

namespace {

// Only the tables some presetting names.
void DropUnusedTables(Circuit& circuit) {
  // A table survives only if some section's presetting equals its name.
  std::erase_if(circuit.valveTables, [&circuit](const ValveTable& table) {
    return std::none_of(circuit.sections.begin(), circuit.sections.end(),
                        [&table](const Section& s) { return s.presetting == table.name; });
  });
}

}  // namespace

std::optional<Refusal> CircuitDocument::SetPresetting(std::size_t section,
                                                      const std::optional<ValveTable>& table) {
  Circuit changed = circuit_;
  // When a table with the same name is already held, the held one is kept and the given one is not
  // stored.
  if (table) {
    const bool held = std::any_of(changed.valveTables.begin(), changed.valveTables.end(),
                                  [&table](const ValveTable& t) { return t.name == table->name; });
    if (!held) {
      changed.valveTables.push_back(*table);
    }
    changed.sections[section].presetting = table->name;
  } else {
    changed.sections[section].presetting.reset();
  }
  // Drops tables no section uses any more, such as the table this section used before if it was
  // the only user.
  DropUnusedTables(changed);
  return ApplyCircuit(std::move(changed), section);
}

// Every table called name is replaced, and every presetting naming it is renamed to the new
// table's name, so a rename keeps the sections attached.
std::optional<Refusal> CircuitDocument::ReplaceValveTable(std::string_view name, const ValveTable& table) {
  Circuit changed = circuit_;
  for (ValveTable& t : changed.valveTables) {
    if (t.name == name) {
      t = table;
    }
  }
  for (Section& s : changed.sections) {
    if (s.presetting == name) {
      s.presetting = table.name;
    }
  }
  return ApplyCircuit(std::move(changed));
}

// Checks the whole circuit with this section named as the one edited, so its own problems carry no
// section prefix.
std::optional<Refusal> CircuitDocument::Apply(std::size_t section, Section changed, std::string restored) {
  Circuit circuit = circuit_;
  circuit.sections[section] = std::move(changed);
  return ApplyCircuit(std::move(circuit), section, std::move(restored));
}

// Only a circuit that passes CheckCircuit replaces circuit_.
std::optional<Refusal> CircuitDocument::ApplyCircuit(Circuit changed, std::optional<std::size_t> section,
                                                     std::string restored, std::vector<std::uint64_t> ids) {
  if (const std::optional<Problem> problem = CheckCircuit(changed, section)) {
    std::string text = ProblemText(*problem, separator_);
    // A section's own rule names no section where the edit was of that
    // section; the circuit's do.
    if (problem->section && problem->section != section) {
      text = SectionName(*problem->section, changed.sections[*problem->section]) + ": " + text;
    }
    return Refusal{{MessageIcon::Information, kInputErrorTitle, std::move(text)}, std::move(restored)};
  }
  circuit_ = std::move(changed);
  // Ids replace ids_ only when there is one per new section. Otherwise the held ids stay, which
  // fits edits that keep the section count.
  if (ids.size() == circuit_.sections.size()) {
    ids_ = std::move(ids);
  }
  Recalculate();
  return std::nullopt;
}

// Restored is the cell's current text, given back on refusal. Number is the text made readable
// with the separator, and is used only by numeric columns.
std::optional<Refusal> CircuitDocument::SetCell(std::size_t section, CircuitColumn column,
                                                std::string_view text) {
  Section changed = circuit_.sections[section];
  const std::string number = ReadableText(text, separator_);  // where the column holds a number
  std::string restored = Cells(section)[static_cast<std::size_t>(column)];
  const auto refusedBy = [this,
                          &restored](std::optional<std::string_view> refusal) -> std::optional<Refusal> {
    if (refusal) {
      return Refusal{InputMessage(*refusal), restored};
    }
    return std::nullopt;
  };
  switch (column) {
    case CircuitColumn::Label:
      changed.label = text;
      break;
    case CircuitColumn::Length:
      // RefusalOf has accepted the number before it is dereferenced, so the read here cannot be
      // empty.
      if (auto refusal = refusedBy(RefusalOf(InputField::Length, number, separator_))) {
        return refusal;
      }
      changed.length = *ReadNumber(number, separator_);
      break;
    case CircuitColumn::Temperature:
      if (auto refusal = refusedBy(RefusalOf(InputField::Temperature, number, separator_))) {
        return refusal;
      }
      changed.temperature = *ReadNumber(number, separator_);
      break;
    case CircuitColumn::Flow:
      // Emptied, a section with branches carries their sum again.
      if (text.find_first_not_of(" \t\r\n") == std::string_view::npos && HasBranches(section)) {
        // Clearing the heat keeps a branch-fed section from carrying its own heat output.
        changed.flowFromBranches = true;
        changed.heat.reset();
        break;
      }
      // A number; its range is the circuit's (wider than the main
      // window's field), which the section's check states.
      if (!ReadNumber(number, separator_)) {
        return Refusal{InputMessage(kNotANumber), restored};
      }
      // Setting a flow makes it the section's own: any heat input and any summing of branches are
      // dropped.
      changed.flow = *ReadNumber(number, separator_);
      changed.heat.reset();
      changed.flowFromBranches = false;
      break;
    case CircuitColumn::HeatOutput:
      if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        // Empty: no heat output; the flow stays, now the section's own.
        changed.flow = figures_.sections[section].flow;
        changed.heat.reset();
        break;
      }
      if (auto refusal = refusedBy(HeatRefusalOf(HeatField::Output, number, separator_))) {
        return refusal;
      }
      changed.flowFromBranches = false;
      // An existing difference is kept; without one, kDefaultDifference (20) is used.
      changed.heat = HeatInput{*ReadNumber(number, separator_),
                               changed.heat ? changed.heat->difference : kDefaultDifference};
      break;
    case CircuitColumn::TemperatureDifference: {
      // An empty field on a section that has heat goes on to HeatRefusalOf and is not cleared
      // here.
      if (!changed.heat && text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        break;  // empty stays empty: the section keeps its own flow
      }
      if (auto refusal = refusedBy(HeatRefusalOf(HeatField::Difference, number, separator_))) {
        return refusal;
      }
      const double difference = *ReadNumber(number, separator_);
      if (!changed.heat) {
        // The heat output that carries the section's flow at that difference
        // (the flow is linear in it), to four decimals.
        const std::optional<Fixed4> temperature = ShownFixed4(changed.temperature);
        // perKilowatt is the flow for 1 kW at this difference, so heat = flow / perKilowatt. For
        // example, flow 0.5 with perKilowatt 0.043 gives 11.627906…, which rounds to 11.6279.
        const double perKilowatt =
            temperature ? FlowFromHeat(circuit_.fluid, *temperature, 1, difference).flow : 0.0;
        // Written as a negation so that a NaN or a zero rate refuses too, including the zero used
        // when the temperature cannot be shown to four decimals.
        if (!(perKilowatt > 0)) {
          return Refusal{
              InputMessage(ProblemText({Field::Flow, Rule::FlowRange, {}, {}, {}, {}}, separator_)),
              restored};
        }
        changed.flow = figures_.sections[section].flow;  // a sum of branches too
        changed.flowFromBranches = false;
        changed.heat = HeatInput{std::round(changed.flow / perKilowatt * 10000.0) / 10000.0, difference};
      } else {
        changed.heat->difference = difference;
      }
      break;
    }
    default:
      return std::nullopt;  // a figure, not an input
  }
  return Apply(section, std::move(changed), std::move(restored));
}

// Only later sections are scanned, because branches always stand after their parent.
bool CircuitDocument::HasBranches(std::size_t section) const {
  for (std::size_t i = section + 1; i < circuit_.sections.size(); ++i) {
    if (circuit_.sections[i].parent == section) {
      return true;
    }
  }
  return false;
}

void CircuitDocument::SetSeriesLibrary(std::vector<PipeSeries> library) {
  library_ = std::move(library);
  OfferSeries();
}

void CircuitDocument::OfferSeries() {
  // The circuit's own series come first and keep their positions. Library series follow, skipping
  // names the circuit already holds.
  offered_ = circuit_.pipeSeries;
  // The views point into circuit_'s series names, which do not change during this function.
  std::unordered_set<std::string_view> held;
  for (const PipeSeries& series : circuit_.pipeSeries) {
    held.insert(series.name);
  }
  for (const PipeSeries& series : library_) {
    if (!held.contains(series.name)) {
      offered_.push_back(series);
    }
  }
}

std::vector<std::string_view> CircuitDocument::PipeTypeItems() const { return ::PipeTypeItems(offered_); }

std::vector<std::string_view> CircuitDocument::SizeItems(std::size_t section) const {
  return ::SizeItems(circuit_.sections[section].pipeType, circuit_.pipeSeries);
}

// The result is a pipe type position: FirstSeriesPosition plus the series' index in the circuit.
std::variant<int, Refusal> CircuitDocument::AdoptSeries(const PipeSeries& series) {
  for (std::size_t i = 0; i < circuit_.pipeSeries.size(); ++i) {
    if (circuit_.pipeSeries[i].name == series.name) {
      // A series with the same name is reused only when it is equal; a different one with that
      // name is refused.
      if (circuit_.pipeSeries[i] == series) {
        return FirstSeriesPosition() + static_cast<int>(i);
      }
      return Refusal{InputMessage(ProblemText(
                         {Field::SeriesName, Rule::SeriesNameTwice, {}, {}, series.name, {}}, separator_)),
                     {}};
    }
  }
  Circuit changed = circuit_;
  changed.pipeSeries.push_back(series);
  // Appending a new series still passes the circuit check. On refusal, nothing is added.
  if (std::optional<Refusal> refusal = ApplyCircuit(std::move(changed))) {
    return *refusal;
  }
  return FirstSeriesPosition() + static_cast<int>(circuit_.pipeSeries.size()) - 1;
}

std::optional<Refusal> CircuitDocument::ChoosePipeType(std::size_t section, int pipeType) {
  Circuit changed = circuit_;
  const int held = static_cast<int>(circuit_.pipeSeries.size());
  // A position past the held series names a library series. It is copied into the circuit and
  // renumbered to just after the held ones. For example, with 2 held and first position f, f+3
  // becomes f+2.
  if (const PipeSeries* series = SeriesAt(offered_, pipeType);
      series != nullptr && pipeType - FirstSeriesPosition() >= held) {
    changed.pipeSeries.push_back(*series);
    pipeType = FirstSeriesPosition() + held;
  }
  Section& chosen = changed.sections[section];
  chosen.pipeType = pipeType;
  // A new pipe type resets the size to that type's default, since the old size belongs to the old
  // series.
  chosen.size = DefaultSizeOf(pipeType, changed.pipeSeries);
  return ApplyCircuit(std::move(changed), section,
                      std::string(PipeTypeText(circuit_.sections[section].pipeType, circuit_.pipeSeries)));
}

std::optional<Refusal> CircuitDocument::ChooseSize(std::size_t section, int size) {
  Section changed = circuit_.sections[section];
  changed.size = size;
  // was is read from circuit_ to give the previous size's text as the restore text.
  const Section& was = circuit_.sections[section];
  return Apply(section, std::move(changed),
               std::string(SizeText(was.pipeType, was.size, circuit_.pipeSeries)));
}

std::optional<Refusal> CircuitDocument::SetFittingCount(std::size_t section, FittingKind kind,
                                                        std::string_view text) {
  Section changed = circuit_.sections[section];
  std::string restored;
  // The restore text is the kind's current count as shown, empty when the kind has none.
  for (const FittingRow& row : FittingRows(section)) {
    if (row.kind == kind) {
      restored = row.count;
    }
  }
  std::int64_t count = 0;
  // Blank input means a count of 0, which removes the kind.
  if (text.find_first_not_of(" \t") != std::string_view::npos) {
    const std::optional<double> value = ReadNumber(ReadableText(text, separator_), separator_);
    if (!value) {
      return Refusal{InputMessage(kNotANumber), restored};
    }
    // The checks run in order: a number, then whole, then not negative, then at most
    // kMostFittingCount.
    if (std::floor(*value) != *value) {
      return Refusal{InputMessage(kCountNotWhole), restored};
    }
    if (*value < 0) {
      return Refusal{InputMessage(kCountTooSmall), restored};
    }
    if (*value > kMostFittingCount) {
      return Refusal{InputMessage(kFiguresTooLarge), restored};
    }
    count = static_cast<std::int64_t>(*value);
  }
  // One entry a kind, where the kind's first stood (or at the end).
  auto first = std::find_if(changed.fittings.begin(), changed.fittings.end(),
                            [kind](const FittingCount& f) { return f.kind == kind; });
  // When the kind is absent, at equals the list size, so the new entry goes at the end.
  const auto at = first - changed.fittings.begin();
  std::erase_if(changed.fittings, [kind](const FittingCount& f) { return f.kind == kind; });
  if (count > 0) {
    // Erasing may shorten the list, so the position is clamped. For example, [A,B,A,C] set for A
    // erases to [B,C] and inserts at 0, giving [A,B,C] with duplicates merged into one entry.
    changed.fittings.insert(
        changed.fittings.begin() + std::min<std::ptrdiff_t>(at, std::ssize(changed.fittings)),
        FittingCount{kind, count});
  }
  return Apply(section, std::move(changed), std::move(restored));
}

std::vector<FittingRow> CircuitDocument::FittingRows(std::size_t section) const {
  const Section& s = circuit_.sections[section];
  const std::vector<double> k = KindsK(circuit_, figures_.sections[section], s);
  std::vector<FittingRow> rows;
  // One row for each fitting kind, in FittingKinds order, whether or not the section uses it.
  for (std::size_t i = 0; i < FittingKinds().size(); ++i) {
    const FittingKindInfo& info = FittingKinds()[i];
    std::int64_t count = 0;
    for (const FittingCount& fitting : s.fittings) {
      // Counts from repeated entries of a kind are added together.
      count += fitting.kind == info.kind ? fitting.count : 0;
    }
    // A zero count shows as empty. The K value appears only where KindsK returned one for that
    // index.
    rows.push_back({info.kind, info.caption, count > 0 ? std::to_string(count) : std::string(),
                    i < k.size() ? ZetaText(k[i], separator_) : std::string()});
  }
  return rows;
}

void CircuitDocument::AddEntry(std::size_t section, EntryList list) {
  static constexpr double kStart[] = {0, 10, 0};  // zeta, Kv [m3/h], kPa: nothing lost yet
  // The list's enum value selects its start value, so kStart follows the order Zetas, Valves,
  // Components.
  ListOf(circuit_.sections[section], list).push_back({{}, kStart[static_cast<int>(list)]});
  Recalculate();
}

// entry must be in range; nothing is checked before erasing.
void CircuitDocument::RemoveEntry(std::size_t section, EntryList list, std::size_t entry) {
  std::vector<NamedFigure>& entries = ListOf(circuit_.sections[section], list);
  entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(entry));
  Recalculate();
}

void CircuitDocument::SetEntryName(std::size_t section, EntryList list, std::size_t entry,
                                   std::string_view text) {
  // Names do not affect the figures, so no recalculation follows.
  ListOf(circuit_.sections[section], list)[entry].name = text;
}

// Only parsing is checked here; the range is left to the circuit check in Apply.
std::optional<Refusal> CircuitDocument::SetEntryValue(std::size_t section, EntryList list, std::size_t entry,
                                                      std::string_view text) {
  const std::string restored = EntryRows(section, list)[entry].value;
  const std::optional<double> value = ReadNumber(ReadableText(text, separator_), separator_);
  if (!value) {
    return Refusal{InputMessage(kNotANumber), restored};
  }
  Section changed = circuit_.sections[section];
  ListOf(changed, list)[entry].value = *value;
  return Apply(section, std::move(changed), restored);
}

std::vector<EntryRow> CircuitDocument::EntryRows(std::size_t section, EntryList list) const {
  std::vector<EntryRow> rows;
  for (const NamedFigure& entry : ListOf(circuit_.sections[section], list)) {
    rows.push_back({entry.name, FormatNumber(entry.value, separator_)});
  }
  return rows;
}

namespace {

// The circuit with a section inserted at `at`: the parents at or after it
// counted one further on.
void Inserted(Circuit& circuit, std::size_t at, Section section) {
  // For example, inserting at 2 turns a parent of 2 into 3 and leaves a parent of 1 as it is. The
  // new section's own parent is not shifted, since only sections already present are adjusted.
  for (Section& s : circuit.sections) {
    if (s.parent && *s.parent >= at) {
      ++*s.parent;
    }
  }
  circuit.sections.insert(circuit.sections.begin() + static_cast<std::ptrdiff_t>(at), std::move(section));
}

}  // namespace

// When at is from 1 to the section count, the new section copies its pipe, size, temperature and
// calculated flow from the section before and is fed by it. At 0 it has default values apart from
// its label.
std::optional<Refusal> CircuitDocument::AddSection(std::size_t at) {
  Section section;
  if (at > 0 && at <= circuit_.sections.size()) {
    const Section& before = circuit_.sections[at - 1];
    section.pipeType = before.pipeType;
    section.size = before.size;
    section.temperature = before.temperature;
    section.flow = figures_.sections[at - 1].flow;
    section.parent = at - 1;
    // In series: it carries what the section before carried to its
    // branches, as the sum of theirs where that one does.
    section.flowFromBranches = before.flowFromBranches;
  }
  // The label uses the count before insertion.
  section.label = NewSectionLabel(circuit_.sections.size());
  Circuit changed = circuit_;
  Inserted(changed, at, std::move(section));
  // What the section before fed, the new one feeds (a chain stays a chain).
  for (std::size_t i = at + 1; at > 0 && i < changed.sections.size(); ++i) {
    if (changed.sections[i].parent == at - 1) {
      changed.sections[i].parent = at;
    }
  }
  std::vector<std::uint64_t> ids = ids_;
  // The new id goes at the same position as the section, so ids stay aligned.
  ids.insert(ids.begin() + static_cast<std::ptrdiff_t>(at), NewId());
  return ApplyCircuit(std::move(changed), at, {}, std::move(ids));
}

// The caller's section keeps its parent as given, measured against positions after insertion.
std::optional<Refusal> CircuitDocument::InsertSection(std::size_t at, Section section) {
  Circuit changed = circuit_;
  Inserted(changed, at, std::move(section));
  std::vector<std::uint64_t> ids = ids_;
  ids.insert(ids.begin() + static_cast<std::ptrdiff_t>(at), NewId());
  return ApplyCircuit(std::move(changed), at, {}, std::move(ids));
}

// Removing is not checked. The removed section's branches are fed by its parent, and parents after
// it move down by one.
void CircuitDocument::RemoveSection(std::size_t section) {
  const std::optional<std::size_t> parent = ParentOf(circuit_, section);
  Circuit changed = circuit_;
  // Runs before parents change, while circuit_, tree_ and changed still share indices.
  KeepCarriedFlow(changed, section);
  for (std::size_t i = section + 1; i < changed.sections.size(); ++i) {
    std::optional<std::size_t>& p = changed.sections[i].parent;
    if (p == section) {
      p = parent;
    } else if (p && *p > section) {
      --*p;
    }
  }
  changed.sections.erase(changed.sections.begin() + static_cast<std::ptrdiff_t>(section));
  circuit_ = std::move(changed);
  ids_.erase(ids_.begin() + static_cast<std::ptrdiff_t>(section));
  Recalculate();
}

std::optional<Refusal> CircuitDocument::MoveSection(std::size_t section, int by) {
  // A target outside the sections list does nothing and refuses nothing.
  const auto to = static_cast<std::ptrdiff_t>(section) + by;
  if (to < 0 || to >= std::ssize(circuit_.sections)) {
    return std::nullopt;
  }
  Circuit changed = circuit_;
  Section& a = changed.sections[section];
  Section& b = changed.sections[static_cast<std::size_t>(to)];
  std::swap(a, b);
  // Swapping the parents back leaves each position fed as before, so only the sections' inputs
  // change places.
  std::swap(a.parent, b.parent);  // the tree stays; the inputs move
  return ApplyCircuit(std::move(changed));
}

std::vector<std::size_t> CircuitDocument::Subtree(std::size_t section) const {
  std::vector<std::size_t> out{section};
  // out grows while it is walked, giving a breadth-first walk of the branches.
  for (std::size_t i = 0; i < out.size(); ++i) {
    const std::vector<std::size_t>& branches = tree_.branches[out[i]];
    out.insert(out.end(), branches.begin(), branches.end());
  }
  // Sorted so callers can binary_search it; the section itself is included.
  std::sort(out.begin(), out.end());
  return out;
}

// The position after the highest-indexed section in the subtree, which is where a new branch is
// inserted.
std::size_t CircuitDocument::BranchPosition(std::size_t section) const { return Subtree(section).back() + 1; }

namespace {

// The circuit with its sections in a new order, each still after its
// parent: `order` holds the old position of each (those left out are
// taken away, with no section left fed by one of them). The sections'
// identities follow them.
void Reorder(Circuit& circuit, std::vector<std::uint64_t>& ids, const std::vector<std::size_t>& order) {
  // kGone marks sections left out. A section whose parent is left out ends up with no parent.
  constexpr auto kGone = static_cast<std::size_t>(-1);
  std::vector<std::size_t> now(circuit.sections.size(), kGone);
  // now maps old to new positions. For example, order {0,2,3} out of 4 gives now = [0,gone,1,2],
  // so a parent of 3 becomes 2 and a parent of 2 becomes 1.
  for (std::size_t i = 0; i < order.size(); ++i) {
    now[order[i]] = i;
  }
  std::vector<Section> sections;
  std::vector<std::uint64_t> reordered;
  sections.reserve(order.size());
  for (const std::size_t old : order) {
    Section& section = circuit.sections[old];
    if (section.parent) {
      section.parent = now[*section.parent] == kGone ? std::nullopt : std::optional(now[*section.parent]);
    }
    sections.push_back(std::move(section));
    reordered.push_back(ids[old]);
  }
  circuit.sections = std::move(sections);
  ids = std::move(reordered);
}

}  // namespace

std::optional<Refusal> CircuitDocument::AddBranch(std::size_t section) {
  const std::vector<std::size_t>& branches = tree_.branches[section];
  // A new branch copies the last existing branch, or the section itself when it has none.
  const std::size_t like = branches.empty() ? section : branches.back();
  const Section& model = circuit_.sections[like];
  Section branch;
  branch.pipeType = model.pipeType;
  branch.size = model.size;
  branch.temperature = model.temperature;
  branch.flow = figures_.sections[like].flow;
  branch.heat = model.heat;
  branch.parent = section;
  branch.label = NewSectionLabel(circuit_.sections.size());
  Circuit changed = circuit_;
  // A first branch makes the section carry its branches' flow, so its own heat input goes.
  if (branches.empty()) {
    changed.sections[section].flowFromBranches = true;  // carries its branch's flow from now on
    changed.sections[section].heat.reset();
  }
  // Worked out from tree_ before insertion, so the branch lands after the whole current subtree.
  const std::size_t at = BranchPosition(section);
  Inserted(changed, at, std::move(branch));
  std::vector<std::uint64_t> ids = ids_;
  ids.insert(ids.begin() + static_cast<std::ptrdiff_t>(at), NewId());
  return ApplyCircuit(std::move(changed), at, {}, std::move(ids));
}

std::optional<Refusal> CircuitDocument::MoveUnder(std::size_t section, std::optional<std::size_t> parent) {
  // Moving under the current parent changes nothing.
  if (circuit_.sections[section].parent == parent) {
    return std::nullopt;
  }
  const std::vector<std::size_t> moved = Subtree(section);
  // A section cannot go under itself or any of its own branches, which would make a loop.
  if (parent && std::binary_search(moved.begin(), moved.end(), *parent)) {
    return Refusal{InputMessage(kMoveUnderOwnBranch), {}};
  }
  // The sections left in order, the moved ones after the new parent's last
  // downstream section (or at the end, fed by the pump).
  std::size_t after = circuit_.sections.size();
  if (parent) {
    for (const std::size_t s : Subtree(*parent)) {
      // Subtree is sorted, so after ends up as the highest-indexed non-moved section in the new
      // parent's subtree.
      after = std::binary_search(moved.begin(), moved.end(), s) ? after : s;
    }
  }
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < circuit_.sections.size(); ++i) {
    if (!std::binary_search(moved.begin(), moved.end(), i)) {
      order.push_back(i);
      if (i == after) {
        order.insert(order.end(), moved.begin(), moved.end());
      }
    }
  }
  // With no parent, after stays at the section count, matches no index, and the moved block goes
  // at the end.
  if (!parent) {
    order.insert(order.end(), moved.begin(), moved.end());
  }
  Circuit changed = circuit_;
  // Runs before the parent changes, so the old parent still has this section as a branch.
  KeepCarriedFlow(changed, section);
  if (parent && tree_.branches[*parent].empty()) {
    changed.sections[*parent].flowFromBranches = true;  // carries its new branch's flow
    changed.sections[*parent].heat.reset();
  }
  // Set in old positions; Reorder then maps it to the new ones along with every other parent.
  changed.sections[section].parent = parent;
  std::vector<std::uint64_t> ids = ids_;
  Reorder(changed, ids, order);
  return ApplyCircuit(std::move(changed), std::nullopt, {}, std::move(ids));
}

void CircuitDocument::KeepCarriedFlow(Circuit& changed, std::size_t section) const {
  // When this section is the old parent's only branch and that parent sums its branches, the
  // parent takes its current calculated flow as its own. Otherwise it would be left summing
  // nothing.
  const std::optional<std::size_t> left = ParentOf(circuit_, section);
  if (left && tree_.branches[*left].size() == 1 && circuit_.sections[*left].flowFromBranches) {
    changed.sections[*left].flowFromBranches = false;
    // Reads circuit_, tree_ and figures_ from before the edit, so changed must still use the same
    // indices.
    changed.sections[*left].flow = figures_.sections[*left].flow;
  }
}

void CircuitDocument::RemoveWithBranches(std::size_t section) {
  const std::vector<std::size_t> removed = Subtree(section);
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < circuit_.sections.size(); ++i) {
    if (!std::binary_search(removed.begin(), removed.end(), i)) {
      order.push_back(i);
    }
  }
  // Applied to circuit_ directly, before Reorder changes the indices. This removal is not checked.
  KeepCarriedFlow(circuit_, section);
  Reorder(circuit_, ids_, order);
  Recalculate();
}

std::vector<SizePreview> CircuitDocument::SizePreviews(std::size_t section) const {
  const Section& s = circuit_.sections[section];
  const FluidCoefficients* fluid = FluidAt(circuit_.fluid);
  const std::optional<Fixed4> temperature = ShownFixed4(s.temperature);
  // No previews without known fluid data, a temperature shown to four decimals, or a positive
  // flow.
  if (fluid == nullptr || !temperature || figures_.sections[section].flow <= 0) {
    return {};
  }
  return PreviewSizes(*fluid, s.pipeType, circuit_.pipeSeries, *temperature, figures_.sections[section].flow,
                      separator_);
}

// The total loss text comes from the last recalculation.
std::string CircuitDocument::TotalLossText() const { return KilopascalText(figures_.totalPa, separator_); }

std::string CircuitDocument::PumpHeadText() const { return ::PumpHeadText(figures_.pumpHead, separator_); }
