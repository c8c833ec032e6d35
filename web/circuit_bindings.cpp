// The circuit for the web page's circuit view: the behaviour's CircuitEditor
// (its document, undo and redo, the saved mark), its file, its sheet and
// copied table, handed to JavaScript through embind. The page keeps no
// rule, text or figure of its own: it shows what these return.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "circuit_calculation.h"
#include "circuit_editor.h"
#include "circuit_figures.h"
#include "circuit_file.h"
#include "circuit_report.h"
#include "circuit_sheet.h"
#include "circuit_texts.h"
#include "css_colour.h"
#include "filled_text.h"
#include "fitting_texts.h"
#include "form_behaviour.h"
#include "js_values.h"
#include "presetting_inputs.h"
#include "presetting_list.h"
#include "pump_chart.h"
#include "series_values.h"
#include "window_texts.h"

namespace {

using emscripten::val;

std::string BandColour(RatingBand band) { return CssVariable(RatingColourName(band)); }

val Pairs(const CaptionedValues& pairs) {
  return Array(pairs, [](const auto& pair) {
    val p = val::object();
    p.set("caption", pair.first);
    p.set("value", pair.second);
    return p;
  });
}

// Where a command put a section, or why it was refused: {position (-1 for
// none), refusal}.
val PlacedValue(const CircuitEditor::Placed& placed) {
  val out = val::object();
  out.set("position", placed.position ? static_cast<int>(*placed.position) : -1);
  out.set("refusal", RefusalValue(placed.refusal));
  return out;
}

// A section by the page's number for it: none for -1.
std::optional<std::size_t> Selected(int section) {
  return section < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(section));
}

// The circuit the page edits: every change through the behaviour's
// CircuitEditor, by the window's rules, kept for undo and redo.
class CircuitPage {
 public:
  explicit CircuitPage(const std::string& separator) : editor_(separator) {}

  // Opens a file's text as the file it came from: null, or the reader's
  // message (nothing changed).
  val Open(const std::string& text, const std::string& fileName) {
    ReadCircuitResult read = ReadCircuit(text, fileName, editor_.Separator());
    if (!read.circuit) {
      return MessageValue({MessageIcon::Information, kInputErrorTitle, read.message});
    }
    editor_.Open(std::move(*read.circuit), fileName);
    return val::null();
  }
  // Kept work: the changes (`text`) over what its file held (`savedText`,
  // empty for a circuit never saved), as unsaved changes that undo takes
  // back to the file's.
  val Restore(const std::string& text, const std::string& savedText, const std::string& fileName) {
    ReadCircuitResult read = ReadCircuit(text, fileName, editor_.Separator());
    if (!read.circuit) {
      return MessageValue({MessageIcon::Information, kInputErrorTitle, read.message});
    }
    ReadCircuitResult saved = ReadCircuit(savedText, fileName, editor_.Separator());
    editor_.Open(saved.circuit.value_or(Circuit{}), fileName);
    editor_.Restore(std::move(*read.circuit));
    return val::null();
  }
  // What the circuit's file held when it was opened or last saved.
  [[nodiscard]] std::string SavedText() const { return WriteCircuit(editor_.SavedCircuit()); }
  [[nodiscard]] std::string Save() const { return WriteCircuit(editor_.Get()); }
  void MarkSaved(const std::string& fileName) { editor_.MarkSaved(fileName); }
  void New() { editor_.New(); }
  void Discard() { editor_.Discard(); }
  [[nodiscard]] bool Modified() const { return editor_.Modified(); }
  [[nodiscard]] double Revision() const { return static_cast<double>(editor_.Revision()); }
  [[nodiscard]] std::string FileName() const { return editor_.FileName(); }
  [[nodiscard]] std::string DownloadFileName() const { return editor_.DownloadFileName(); }
  [[nodiscard]] std::string Title() const { return editor_.Title(editor_.Modified() ? "*" : ""); }
  bool Undo() { return editor_.Undo(); }
  bool Redo() { return editor_.Redo(); }

  // The circuit's own inputs, the totals, and the commands' state.
  [[nodiscard]] val View() const {
    const Circuit& circuit = editor_.Get();
    const CircuitDocument& document = editor_.Document();
    const CircuitFigures& figures = document.Figures();
    val out = val::object();
    out.set("name", circuit.name);
    out.set("fluid", circuit.fluid);
    out.set("fittingData", static_cast<int>(circuit.fittingData));
    out.set("margin", document.MarginText());
    out.set("totalLoss", document.TotalLossText());
    out.set("pumpHead", document.PumpHeadText());
    out.set("largest", figures.largest ? static_cast<int>(*figures.largest) : -1);
    out.set("largestLine", document.LargestLine());
    out.set("count", static_cast<int>(circuit.sections.size()));
    out.set("tolerance", document.ToleranceText());
    out.set("indexCircuit", document.IndexCircuitText());
    out.set("operatingPoint", document.OperatingPointFigures());
    out.set("warnings", Array(WarningLinesOf(document), [](const WarningLine& line) {
              val w = val::object();
              w.set("text", line.text);
              w.set("section", line.section ? static_cast<int>(*line.section) : -1);
              return w;
            }));
    out.set("canUndo", editor_.CanUndo());
    out.set("canRedo", editor_.CanRedo());
    out.set("undoText", editor_.UndoText());
    out.set("redoText", editor_.RedoText());
    out.set("modified", editor_.Modified());
    return out;
  }
  // The shown rows' texts at once, in the tree's reading order (a folded
  // section's branches left out), for a page that draws only what changed:
  // the cells joined by U+001F, the rows by U+001E; each row's band; and
  // each row's section, indent and marks (1: has branches, 2: folded, 4: on
  // the index path, 8: its flow outside the tolerance, 16: its flow the sum
  // of its branches).
  [[nodiscard]] val Rows() const {
    const CircuitDocument& document = editor_.Document();
    std::string cells;
    std::string bands;
    val sections = val::array();
    val indents = val::array();
    val marks = val::array();
    int i = 0;
    for (const OutlineRow& row : editor_.Outline()) {
      const std::vector<std::string>& texts = document.Cells(row.section);
      for (std::size_t c = 0; c < texts.size(); ++c) {
        cells.append(c == 0 ? (i == 0 ? "" : "\x1e") : "\x1f").append(texts[c]);
      }
      bands += static_cast<char>('0' +
                                 static_cast<int>(document.Figures().sections[row.section].calculation.band));
      sections.set(i, static_cast<int>(row.section));
      indents.set(i, row.indent);
      marks.set(i, (row.branches ? 1 : 0) | (row.collapsed ? 2 : 0) | (row.onIndexPath ? 4 : 0) |
                       (document.OutsideTolerance(row.section) ? 8 : 0) |
                       (editor_.Get().sections[row.section].flowFromBranches ? 16 : 0));
      ++i;
    }
    val out = val::object();
    out.set("cells", cells);
    out.set("bands", bands);
    out.set("sections", sections);
    out.set("indents", indents);
    out.set("marks", marks);
    return out;
  }
  // A section's texts in the columns' order.
  [[nodiscard]] val Cells(int section) const {
    return Array(editor_.Document().Cells(At(section)), [](const std::string& cell) { return cell; });
  }
  // A section's pipe type and size, by list position.
  [[nodiscard]] val Choices(int section) const {
    const Section& s = editor_.Get().sections[At(section)];
    val out = val::object();
    out.set("pipeType", s.pipeType);
    out.set("size", s.size);
    return out;
  }

  val SetCell(int section, int column, const std::string& text) {
    return RefusalValue(editor_.SetCell(At(section), static_cast<CircuitColumn>(column), text));
  }
  // The browser's kept pipe series, offered after the circuit's own, and
  // the pipe types a section may take ([{name, picture, defaultSize,
  // sizes}]: the catalogue's, the circuit's series, the library's others).
  void SetSeriesLibrary(const std::string& text) { editor_.SetSeriesLibrary(KeptSeries(text)); }
  [[nodiscard]] val PipeTypes() const { return PipeTypesValue(editor_.Document().OfferedSeries()); }
  val ChoosePipeType(int section, int type) {
    return RefusalValue(editor_.ChoosePipeType(At(section), type));
  }
  val ChooseSize(int section, int size) { return RefusalValue(editor_.ChooseSize(At(section), size)); }
  void SetName(const std::string& text) { editor_.SetName(text); }
  val SetFluid(int fluid) { return RefusalValue(editor_.SetFluid(fluid)); }
  // `data` indexes the list fittingDataSets() gave; anything else is ignored.
  void SetFittingData(int data) {
    const std::span<const FittingDataInfo> sets = FittingDataSets();
    if (data >= 0 && static_cast<std::size_t>(data) < sets.size()) {
      editor_.SetFittingData(sets[static_cast<std::size_t>(data)].data);
    }
  }
  val SetMargin(const std::string& text) { return RefusalValue(editor_.SetMargin(text)); }
  val SetTolerance(const std::string& text) { return RefusalValue(editor_.SetTolerance(text)); }

  [[nodiscard]] val Fittings(int section) const {
    return Array(editor_.Document().FittingRows(At(section)), [](const FittingRow& row) {
      val r = val::object();
      r.set("caption", Text(row.caption));
      r.set("count", row.count);
      r.set("k", row.k);
      return r;
    });
  }
  val SetFittingCount(int section, int kind, const std::string& text) {
    return RefusalValue(
        editor_.SetFittingCount(At(section), FittingKinds()[static_cast<std::size_t>(kind)].kind, text));
  }

  [[nodiscard]] val Entries(int section, int list) const {
    return Array(editor_.Document().EntryRows(At(section), static_cast<EntryList>(list)),
                 [](const EntryRow& row) {
                   val r = val::object();
                   r.set("name", row.name);
                   r.set("value", row.value);
                   return r;
                 });
  }
  void AddEntry(int section, int list) { editor_.AddEntry(At(section), static_cast<EntryList>(list)); }
  void RemoveEntry(int section, int list, int entry) {
    editor_.RemoveEntry(At(section), static_cast<EntryList>(list), At(entry));
  }
  void SetEntryName(int section, int list, int entry, const std::string& text) {
    editor_.SetEntryName(At(section), static_cast<EntryList>(list), At(entry), text);
  }
  val SetEntryValue(int section, int list, int entry, const std::string& text) {
    return RefusalValue(editor_.SetEntryValue(At(section), static_cast<EntryList>(list), At(entry), text));
  }

  // A new section after the selected one (-1: none, at the end):
  // {position, refusal}.
  val AddSection(int selected) { return PlacedValue(editor_.AddSection(Selected(selected))); }
  // The calculation view's inputs as a new section after the selected one
  // (the circuit takes the fluid chosen there while it has no sections):
  // {position, refusal}.
  val InsertFromCalculation(int selected, const FormBehaviour& form, int fluid, int type, int size,
                            const std::string& temperature, const std::string& flow,
                            const std::string& length) {
    const SectionOffer offer{fluid, form.SectionFromInputs(fluid, type, size, temperature, flow, length),
                             form.SeriesOf(type)};
    return PlacedValue(editor_.InsertFromCalculation(Selected(selected), offer, kSectionFromCalculation));
  }
  void RemoveSection(int section) { editor_.RemoveSection(At(section)); }

  // The tree: a branch under the selected section (-1: a new section fed
  // by the pump), the places a section may move to with its branches
  // ([{text, indent}], the first the pump), the move to one of them, the
  // question before taking away a section with branches (empty: none), the
  // section taken away with them, and its branches folded or shown.
  val AddBranch(int selected) { return PlacedValue(editor_.AddBranch(Selected(selected))); }
  [[nodiscard]] val MoveTargets(int section) const {
    return Array(editor_.MoveTargets(At(section)), [](const MoveTarget& target) {
      val t = val::object();
      t.set("text", target.text);
      t.set("indent", target.indent);
      t.set("parent", target.parent ? static_cast<int>(*target.parent) : -1);
      t.set("current", target.current);
      return t;
    });
  }
  val MoveUnder(int section, int parent) {
    return PlacedValue(editor_.MoveUnder(At(section), Selected(parent)));
  }
  [[nodiscard]] std::string MoveUnderPrompt(int section) const {
    return editor_.MoveUnderPrompt(At(section));
  }
  [[nodiscard]] std::string RemoveQuestion(int section) const { return editor_.RemoveQuestion(At(section)); }
  void RemoveWithBranches(int section) { editor_.RemoveWithBranches(At(section)); }
  void SetCollapsed(int section, bool collapsed) { editor_.SetCollapsed(At(section), collapsed); }
  void Reveal(int section) { editor_.Reveal(At(section)); }

  // A terminal's valve: the tables it may take (the circuit's, then those
  // of the library, the browser's kept text; [{text, inCircuit}]), whether
  // it is a terminal, the chosen table's place among them (-1: none), and
  // the choice (-1: no presetting valve).
  [[nodiscard]] val ValveChoices(const std::string& library) const {
    return Array(ValveTableChoices(editor_.Get(), Library(library)), [](const ValveTableChoice& choice) {
      val c = val::object();
      c.set("text", choice.text);
      c.set("inCircuit", choice.inCircuit);
      return c;
    });
  }
  [[nodiscard]] bool IsTerminal(int section) const {
    return editor_.Document().TerminalOf(At(section)) != nullptr;
  }
  [[nodiscard]] int ChosenValve(int section) const {
    const std::optional<std::string>& named = editor_.Get().sections[At(section)].presetting;
    const std::vector<ValveTableChoice> choices = ValveTableChoices(editor_.Get(), {});
    for (std::size_t i = 0; i < choices.size(); ++i) {
      if (named == choices[i].table.name) {
        return static_cast<int>(i);
      }
    }
    return -1;
  }
  val ChooseValve(int section, int choice, const std::string& library) {
    return RefusalValue(editor_.ChooseValve(At(section), Library(library), Selected(choice)));
  }

  // A valve table's dialog: its texts (choice -1: a new table), the kinds
  // it may be, and whether the library holds it.
  [[nodiscard]] val ValveTableTexts(int choice, const std::string& library) const {
    const std::vector<ValveTable> kept = Library(library);
    const std::vector<ValveTableChoice> choices = ValveTableChoices(editor_.Get(), kept);
    const ValveTable* table = Chosen(choices, choice);
    const ::ValveTableTexts texts =
        table != nullptr ? TextsOf(*table, editor_.Separator()) : ::ValveTableTexts{};
    val out = val::object();
    out.set("name", texts.name);
    out.set("source", texts.source);
    out.set("kind", static_cast<int>(texts.kind));
    out.set("kinds", Array(ValveKindItems(), [](std::string_view item) { return std::string(item); }));
    out.set("rows", RowsValue(texts.rows));
    out.set("inLibrary",
            table != nullptr && std::any_of(kept.begin(), kept.end(),
                                            [table](const ValveTable& t) { return t.name == table->name; }));
    return out;
  }
  // The dialog's table taken (`remove`: taken out of the library): the
  // refusal ({message, field, row, column}) and nothing changed, or the
  // library's new text ({library}); the circuit's table replaced where it
  // holds the edited one, else the table given to the chosen terminal.
  val TakeValveTable(int choice, int section, const std::string& name, const std::string& source, int kind,
                     const val& rows, bool remove, const std::string& library) {
    val out = val::object();
    // A library that cannot be read stays as it is, and the user is told.
    const std::string problem = LibraryProblem(library);
    const auto keep = [&out, &problem](const std::vector<ValveTable>& tables) {
      if (problem.empty()) {
        out.set("library", WriteValveLibrary(tables));
      } else {
        out.set("notice",
                MessageValue({MessageIcon::Warning, kProgramName, Filled(kLibraryUnreadable, {problem})}));
      }
    };
    std::optional<ValveTable> taken;
    if (!remove) {
      const auto read =
          ValveTableOf({name, source, static_cast<ValveKind>(kind), FormRows(rows)}, editor_.Separator());
      if (const auto* refusal = std::get_if<FormRefusal>(&read)) {
        out.set("refusal", FormRefusalValue(*refusal));
        return out;
      }
      taken = std::get<ValveTable>(read);
    }
    CircuitEditor::ValveTableAnswer answer =
        editor_.AnswerValveTable(Library(library), Selected(choice), Selected(section), taken);
    out.set("refusal", answer.refusal ? RefusalValue(answer.refusal) : val::null());
    keep(answer.library);
    return out;
  }

  // The pump's dialog: its texts, and the chart its rows would give the
  // circuit as it stands (null where they give none yet).
  [[nodiscard]] val PumpTexts() const {
    const ::PumpTexts texts =
        editor_.Get().pump ? TextsOf(*editor_.Get().pump, editor_.Separator()) : ::PumpTexts{};
    val out = val::object();
    out.set("name", texts.name);
    out.set("source", texts.source);
    out.set("rows", RowsValue(texts.rows));
    out.set("has", editor_.Get().pump.has_value());
    return out;
  }
  [[nodiscard]] val PumpChartOf(const std::string& name, const val& rows) const {
    const auto read = PumpOf({name, "-", FormRows(rows)}, editor_.Separator());
    const auto* pump = std::get_if<Pump>(&read);
    if (pump == nullptr) {
      return val::null();
    }
    const std::optional<PumpChart> chart = editor_.PumpPreview(*pump);
    return chart ? ChartValue(*chart) : val::null();
  }
  // The pump taken from the dialog (`remove`: the circuit has none): the
  // refusal, or null.
  val TakePump(const std::string& name, const std::string& source, const val& rows, bool remove) {
    if (remove) {
      return RefusalValue(editor_.SetPump(std::nullopt));
    }
    const auto read = PumpOf({name, source, FormRows(rows)}, editor_.Separator());
    if (const auto* refusal = std::get_if<FormRefusal>(&read)) {
      return FormRefusalValue(*refusal);
    }
    return RefusalValue(editor_.SetPump(std::get<Pump>(read)));
  }

  // The fitter's presetting list, to print and to copy.
  [[nodiscard]] val PresettingList(const std::string& printedAt) const {
    const CircuitDocument& document = editor_.Document();
    const ::PresettingList list = MakePresettingList(document.Get(), document.Figures(), document.Separator(),
                                                     printedAt, editor_.FileName());
    val out = val::object();
    out.set("title", list.documentTitle);
    out.set("heading", list.heading);
    out.set("time", list.time);
    out.set("subtitle", list.title);
    out.set("facts", Pairs(list.facts));
    out.set("columns", Array(list.columns, [](const CircuitSheetColumn& column) {
              val c = val::object();
              c.set("caption", Text(column.caption));
              c.set("number", column.number);
              return c;
            }));
    out.set("rows", Array(list.rows, [](const std::vector<std::string>& row) {
              return Array(row, [](const std::string& cell) { return cell; });
            }));
    out.set("outside", Array(list.outsideTolerance, [](bool outside) { return outside; }));
    out.set("note", list.note);
    out.set("text", PresettingListText(list));
    out.set("html", PresettingListHtml(list));
    return out;
  }
  val MoveSection(int section, int by) { return PlacedValue(editor_.MoveSection(At(section), by)); }

  [[nodiscard]] val Sheet(const std::string& printedAt) const {
    const CircuitDocument& document = editor_.Document();
    const CircuitSheet sheet = MakeCircuitSheet(document.Get(), document.Figures(), document.Separator(),
                                                printedAt, editor_.FileName());
    val out = val::object();
    out.set("title", sheet.documentTitle);
    out.set("heading", sheet.heading);
    out.set("time", sheet.time);
    out.set("subtitle", Text(sheet.subtitle));
    out.set("facts", Pairs(sheet.facts));
    out.set("columns", Array(sheet.columns, [](const CircuitSheetColumn& column) {
              val c = val::object();
              c.set("caption", Text(column.caption));
              c.set("number", column.number);
              c.set("gradient", column.gradient);
              return c;
            }));
    out.set("rows", Array(sheet.rows, [](const std::vector<std::string>& row) {
              return Array(row, [](const std::string& cell) { return cell; });
            }));
    out.set("colours", Array(sheet.bands, [](RatingBand band) { return BandColour(band); }));
    out.set("largest", sheet.largest ? static_cast<int>(*sheet.largest) : -1);
    out.set("totals", Pairs(sheet.totals));
    out.set("detailsHeading", Text(sheet.detailsHeading));
    out.set("details", Array(sheet.details, [](const auto& section) {
              val d = val::object();
              d.set("section", section.first);
              d.set("lines", Array(section.second, [](const std::string& line) { return line; }));
              return d;
            }));
    return out;
  }
  [[nodiscard]] std::string CopyText() const {
    const CircuitDocument& document = editor_.Document();
    return CircuitTableText(document.Get(), document.Figures(), document.Separator());
  }
  [[nodiscard]] std::string CopyHtml() const {
    const CircuitDocument& document = editor_.Document();
    return CircuitTableHtml(document.Get(), document.Figures(), document.Separator());
  }

 private:
  static std::size_t At(int position) { return static_cast<std::size_t>(position); }
  static const ValveTable* Chosen(const std::vector<ValveTableChoice>& choices, int choice) {
    return choice >= 0 && static_cast<std::size_t>(choice) < choices.size()
               ? &choices[static_cast<std::size_t>(choice)].table
               : nullptr;
  }
  // A dialog's rows as [[first, second], ...], and back.
  static val RowsValue(const std::vector<FormRow>& rows) {
    return Array(rows, [](const FormRow& row) {
      val r = val::array();
      r.set(0, row.first);
      r.set(1, row.second);
      return r;
    });
  }
  static std::vector<FormRow> FormRows(const val& rows) {
    std::vector<FormRow> out;
    const auto count = rows["length"].as<unsigned>();
    for (unsigned i = 0; i < count && i < 1000; ++i) {
      out.push_back({rows[i][0].as<std::string>(), rows[i][1].as<std::string>()});
    }
    return out;
  }
  // A dialog's refusal: its message and where it points (field 0 the
  // name, 1 the source, 2 a row's column).
  static val FormRefusalValue(const FormRefusal& refusal) {
    val out = val::object();
    out.set("message", MessageValue(refusal.message));
    out.set("field", static_cast<int>(refusal.field));
    out.set("row", refusal.row ? static_cast<int>(*refusal.row) : -1);
    out.set("column", refusal.column);
    return out;
  }
  static val Points(const std::vector<CurvePoint>& points) {
    return Array(points, [](const CurvePoint& p) {
      val v = val::array();
      v.set(0, p.flow);
      v.set(1, p.head);
      return v;
    });
  }
  static val AxisValue(const ChartAxis& axis) {
    val out = val::object();
    out.set("caption", axis.caption);
    out.set("most", axis.most);
    out.set("ticks", Array(axis.ticks, [](const std::pair<double, std::string>& tick) {
              val t = val::array();
              t.set(0, tick.first);
              t.set(1, tick.second);
              return t;
            }));
    return out;
  }
  static val ChartValue(const PumpChart& chart) {
    val out = val::object();
    out.set("flow", AxisValue(chart.flow));
    out.set("head", AxisValue(chart.head));
    out.set("maker", Points(chart.picture.maker));
    out.set("pump", Points(chart.picture.pump));
    out.set("system", Points(chart.picture.system));
    out.set("operating", chart.picture.operating ? Points({*chart.picture.operating}) : val::array());
    out.set("caption", chart.caption);
    out.set("pumpLegend", chart.pumpLegend);
    out.set("systemLegend", chart.systemLegend);
    out.set("makerLegend", chart.makerLegend);
    out.set("operatingLegend", chart.operatingLegend);
    return out;
  }
  // The browser's kept library: none where it cannot be read.
  static std::vector<ValveTable> Library(const std::string& text) {
    if (text.empty()) {
      return {};
    }
    ReadValveLibraryResult read = ReadValveLibrary(text, "valve-tables.json");
    return read.tables ? std::move(*read.tables) : std::vector<ValveTable>{};
  }
  // Why the kept library cannot be read (it is then never written over);
  // empty where it can, or there is none.
  static std::string LibraryProblem(const std::string& text) {
    return text.empty() ? std::string() : ReadValveLibrary(text, "valve-tables.json").message;
  }
  CircuitEditor editor_;
};

// A section's own lists in the order the faces show them, each with its
// caption and its value column's ({list, caption, valueColumn}).
val EntryListsValue() {
  return Array(EntryLists(), [](const EntryListInfo& info) {
    val l = val::object();
    l.set("list", static_cast<int>(info.list));
    l.set("caption", Text(info.caption));
    l.set("valueColumn", Text(info.valueColumn));
    return l;
  });
}

// The circuit table's columns as the windows show them, and the fitting
// data sets with their sources. A column's kind: "pipeType" and "size" are
// chosen from lists, "gradient" stands on its band's colour, "input" is
// typed, "figure" is calculated.
val CircuitColumnsValue() {
  return Array(CircuitViewColumns(), [](const CircuitColumnInfo& column) {
    val c = val::object();
    c.set("caption", Text(column.caption));
    c.set("heading", Text(column.heading));
    c.set("number", column.number);
    const CellInput input = InputOf(column.column);
    const char* kind = input == CellInput::Typed ? "input" : "figure";
    if (input == CellInput::PipeTypeList) {
      kind = "pipeType";
    } else if (input == CellInput::SizeList) {
      kind = "size";
    } else if (column.column == CircuitColumn::Gradient) {
      kind = "gradient";
    }
    c.set("kind", std::string(kind));
    // The columns whose cells carry marks of their own.
    const char* mark = "";
    if (column.column == CircuitColumn::Flow) {
      mark = "flow";
    } else if (column.column == CircuitColumn::ResolvedPercent) {
      mark = "resolved";
    }
    c.set("mark", std::string(mark));
    return c;
  });
}

val FittingDataValue() {
  return Array(FittingDataSets(), [](const FittingDataInfo& data) {
    val d = val::object();
    d.set("key", Text(data.key));
    d.set("caption", Text(data.caption));
    return d;
  });
}

// The bands' colours and words, by band.
val BandsValue() {
  return Array(std::array{RatingBand::Low, RatingBand::Adequate, RatingBand::SlightlyHigh, RatingBand::High},
               [](RatingBand band) {
                 val b = val::object();
                 b.set("colour", BandColour(band));
                 b.set("words", Text(RatingWords(band)));
                 return b;
               });
}

// The circuit files the page reads: the largest, and the message for one
// beyond it, before it is read.
val CircuitFileLimits() {
  val out = val::object();
  out.set("mostBytes", static_cast<double>(kMostCircuitFileBytes));
  return out;
}
std::string KeptCircuitNameOf(const std::string& text, const std::string& fileName) {
  return KeptCircuitName(text, fileName);
}

val FileTooLargeMessage(const std::string& fileName) {
  return MessageValue(
      {MessageIcon::Information, kInputErrorTitle, FileProblemMessage(fileName, FileProblem::TooLarge)});
}

// How a printed page is numbered, for the style sheet's page boxes: what
// stands between the page's number and the count, and after the count.
val PageNumbering() {
  const std::string text = SheetPageText(7, 9);  // "7/9. oldal"
  const std::size_t page = text.find('7');
  const std::size_t pages = text.find('9', page + 1);
  val out = val::object();
  out.set("between", text.substr(page + 1, pages - page - 1));
  out.set("after", text.substr(pages + 1));
  return out;
}

}  // namespace

EMSCRIPTEN_BINDINGS(sorvane_flow_circuit) {
  emscripten::function("pageNumbering", &PageNumbering);
  emscripten::function("circuitColumns", &CircuitColumnsValue);
  emscripten::function("entryLists", &EntryListsValue);
  emscripten::function("fittingDataSets", &FittingDataValue);
  emscripten::function("bands", &BandsValue);
  emscripten::function("circuitFileLimits", &CircuitFileLimits);
  emscripten::function("fileTooLarge", &FileTooLargeMessage);
  emscripten::function("keptCircuitName", &KeptCircuitNameOf);
  emscripten::class_<CircuitPage>("CircuitPage")
      .constructor<std::string>()
      .function("open", &CircuitPage::Open)
      .function("restore", &CircuitPage::Restore)
      .function("save", &CircuitPage::Save)
      .function("savedText", &CircuitPage::SavedText)
      .function("markSaved", &CircuitPage::MarkSaved)
      .function("newCircuit", &CircuitPage::New)
      .function("discard", &CircuitPage::Discard)
      .function("modified", &CircuitPage::Modified)
      .function("revision", &CircuitPage::Revision)
      .function("fileName", &CircuitPage::FileName)
      .function("downloadFileName", &CircuitPage::DownloadFileName)
      .function("title", &CircuitPage::Title)
      .function("undo", &CircuitPage::Undo)
      .function("redo", &CircuitPage::Redo)
      .function("view", &CircuitPage::View)
      .function("rows", &CircuitPage::Rows)
      .function("cells", &CircuitPage::Cells)
      .function("setTolerance", &CircuitPage::SetTolerance)
      .function("addBranch", &CircuitPage::AddBranch)
      .function("moveTargets", &CircuitPage::MoveTargets)
      .function("moveUnder", &CircuitPage::MoveUnder)
      .function("moveUnderPrompt", &CircuitPage::MoveUnderPrompt)
      .function("removeQuestion", &CircuitPage::RemoveQuestion)
      .function("removeWithBranches", &CircuitPage::RemoveWithBranches)
      .function("setCollapsed", &CircuitPage::SetCollapsed)
      .function("reveal", &CircuitPage::Reveal)
      .function("valveChoices", &CircuitPage::ValveChoices)
      .function("isTerminal", &CircuitPage::IsTerminal)
      .function("chosenValve", &CircuitPage::ChosenValve)
      .function("chooseValve", &CircuitPage::ChooseValve)
      .function("presettingList", &CircuitPage::PresettingList)
      .function("valveTableTexts", &CircuitPage::ValveTableTexts)
      .function("takeValveTable", &CircuitPage::TakeValveTable)
      .function("pumpTexts", &CircuitPage::PumpTexts)
      .function("pumpChart", &CircuitPage::PumpChartOf)
      .function("takePump", &CircuitPage::TakePump)
      .function("choices", &CircuitPage::Choices)
      .function("setCell", &CircuitPage::SetCell)
      .function("setSeriesLibrary", &CircuitPage::SetSeriesLibrary)
      .function("pipeTypes", &CircuitPage::PipeTypes)
      .function("choosePipeType", &CircuitPage::ChoosePipeType)
      .function("chooseSize", &CircuitPage::ChooseSize)
      .function("setName", &CircuitPage::SetName)
      .function("setFluid", &CircuitPage::SetFluid)
      .function("setFittingData", &CircuitPage::SetFittingData)
      .function("setMargin", &CircuitPage::SetMargin)
      .function("fittings", &CircuitPage::Fittings)
      .function("setFittingCount", &CircuitPage::SetFittingCount)
      .function("entries", &CircuitPage::Entries)
      .function("addEntry", &CircuitPage::AddEntry)
      .function("removeEntry", &CircuitPage::RemoveEntry)
      .function("setEntryName", &CircuitPage::SetEntryName)
      .function("setEntryValue", &CircuitPage::SetEntryValue)
      .function("addSection", &CircuitPage::AddSection)
      .function("insertFromCalculation", &CircuitPage::InsertFromCalculation)
      .function("removeSection", &CircuitPage::RemoveSection)
      .function("moveSection", &CircuitPage::MoveSection)
      .function("sheet", &CircuitPage::Sheet)
      .function("copyText", &CircuitPage::CopyText)
      .function("copyHtml", &CircuitPage::CopyHtml);
}
