// The circuit for the web page's circuit view: the behaviour's CircuitEditor
// (its document, undo and redo, the saved mark), its file, its sheet and
// copied table, handed to JavaScript through embind. The page keeps no
// rule, text or figure of its own: it shows what these return.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "circuit_editor.h"
#include "circuit_file.h"
#include "circuit_sheet.h"
#include "circuit_texts.h"
#include "css_colour.h"
#include "form_behaviour.h"
#include "js_values.h"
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
    out.set("largestName", figures.largest ? SectionName(*figures.largest, circuit.sections[*figures.largest])
                                           : std::string());
    out.set("count", static_cast<int>(circuit.sections.size()));
    out.set("canUndo", editor_.CanUndo());
    out.set("canRedo", editor_.CanRedo());
    out.set("undoText", editor_.UndoText());
    out.set("redoText", editor_.RedoText());
    out.set("modified", editor_.Modified());
    return out;
  }
  // Every section's texts at once, for a page that draws only what changed:
  // the cells joined by U+001F, the rows by U+001E; and each row's band.
  [[nodiscard]] val Rows() const {
    const CircuitDocument& document = editor_.Document();
    std::string cells;
    std::string bands;
    for (std::size_t i = 0; i < editor_.Get().sections.size(); ++i) {
      const std::vector<std::string>& row = document.Cells(i);
      for (std::size_t c = 0; c < row.size(); ++c) {
        cells.append(c == 0 ? (i == 0 ? "" : "\x1e") : "\x1f").append(row[c]);
      }
      bands += static_cast<char>('0' + static_cast<int>(document.Figures().sections[i].calculation.band));
    }
    val out = val::object();
    out.set("cells", cells);
    out.set("bands", bands);
    return out;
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
    const SectionOffer offer{fluid, form.SectionFromInputs(fluid, type, size, temperature, flow, length)};
    return PlacedValue(editor_.InsertFromCalculation(Selected(selected), offer, kSectionFromCalculation));
  }
  void RemoveSection(int section) { editor_.RemoveSection(At(section)); }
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
  CircuitEditor editor_;
};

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
    const char* kind = column.input ? "input" : "figure";
    if (column.column == CircuitColumn::PipeType) {
      kind = "pipeType";
    } else if (column.column == CircuitColumn::Size) {
      kind = "size";
    } else if (column.column == CircuitColumn::Gradient) {
      kind = "gradient";
    }
    c.set("kind", std::string(kind));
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
  emscripten::function("fittingDataSets", &FittingDataValue);
  emscripten::function("bands", &BandsValue);
  emscripten::function("circuitFileLimits", &CircuitFileLimits);
  emscripten::function("fileTooLarge", &FileTooLargeMessage);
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
      .function("undo", &CircuitPage::Undo)
      .function("redo", &CircuitPage::Redo)
      .function("view", &CircuitPage::View)
      .function("rows", &CircuitPage::Rows)
      .function("choices", &CircuitPage::Choices)
      .function("setCell", &CircuitPage::SetCell)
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
