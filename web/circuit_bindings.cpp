// The circuit for the web page's circuit view: CircuitDocument, its file,
// its sheet and copied table, handed to JavaScript through embind. The page
// keeps no rule, text or figure of its own: it shows what these return.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "circuit_document.h"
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

// The circuit the page edits: every change through the behaviour's
// CircuitDocument, by the window's rules.
class CircuitPage {
 public:
  explicit CircuitPage(const std::string& separator) : document_(separator) {}

  // Opens a file's text: null, or the reader's message (nothing changed).
  val Open(const std::string& text, const std::string& fileName) {
    ReadCircuitResult read = ReadCircuit(text, fileName, document_.Separator());
    if (!read.circuit) {
      return MessageValue({MessageIcon::Information, kInputErrorTitle, read.message});
    }
    document_.Replace(std::move(*read.circuit));
    return val::null();
  }
  [[nodiscard]] std::string Save() const { return WriteCircuit(document_.Get()); }
  void New() { document_.Replace(Circuit{}); }

  // Everything the view shows, as it stands.
  [[nodiscard]] val View() const {
    const Circuit& circuit = document_.Get();
    const CircuitFigures& figures = document_.Figures();
    val out = val::object();
    out.set("name", circuit.name);
    out.set("fluid", circuit.fluid);
    out.set("fittingData", static_cast<int>(circuit.fittingData));
    out.set("margin", document_.MarginText());
    out.set("totalLoss", document_.TotalLossText());
    out.set("pumpHead", document_.PumpHeadText());
    out.set("largest", figures.largest ? static_cast<int>(*figures.largest) : -1);
    out.set("largestName", figures.largest ? SectionName(*figures.largest, circuit.sections[*figures.largest])
                                           : std::string());
    val sections = val::array();
    for (std::size_t i = 0; i < circuit.sections.size(); ++i) {
      const RatingBand band = figures.sections[i].calculation.band;
      val s = val::object();
      s.set("cells", Array(document_.Cells(i), [](const std::string& cell) { return cell; }));
      s.set("pipeType", circuit.sections[i].pipeType);
      s.set("size", circuit.sections[i].size);
      s.set("band", static_cast<int>(band));
      s.set("colour", BandColour(band));
      s.set("bandWords", Text(RatingWords(band)));
      sections.call<void>("push", s);
    }
    out.set("sections", sections);
    return out;
  }

  val SetCell(int section, int column, const std::string& text) {
    return RefusalValue(document_.SetCell(At(section), static_cast<CircuitColumn>(column), text));
  }
  val ChoosePipeType(int section, int type) {
    return RefusalValue(document_.ChoosePipeType(At(section), type));
  }
  val ChooseSize(int section, int size) { return RefusalValue(document_.ChooseSize(At(section), size)); }
  void SetName(const std::string& text) { document_.SetName(text); }
  val SetFluid(int fluid) { return RefusalValue(document_.SetFluid(fluid)); }
  // `data` indexes the list fittingDataSets() gave; anything else is ignored.
  void SetFittingData(int data) {
    const std::span<const FittingDataInfo> sets = FittingDataSets();
    if (data >= 0 && static_cast<std::size_t>(data) < sets.size()) {
      document_.SetFittingData(sets[static_cast<std::size_t>(data)].data);
    }
  }
  val SetMargin(const std::string& text) { return RefusalValue(document_.SetMargin(text)); }

  [[nodiscard]] val Fittings(int section) const {
    return Array(document_.FittingRows(At(section)), [](const FittingRow& row) {
      val r = val::object();
      r.set("caption", Text(row.caption));
      r.set("count", row.count);
      r.set("k", row.k);
      return r;
    });
  }
  val SetFittingCount(int section, int kind, const std::string& text) {
    return RefusalValue(
        document_.SetFittingCount(At(section), FittingKinds()[static_cast<std::size_t>(kind)].kind, text));
  }

  [[nodiscard]] val Entries(int section, int list) const {
    return Array(document_.EntryRows(At(section), static_cast<EntryList>(list)), [](const EntryRow& row) {
      val r = val::object();
      r.set("name", row.name);
      r.set("value", row.value);
      return r;
    });
  }
  void AddEntry(int section, int list) { document_.AddEntry(At(section), static_cast<EntryList>(list)); }
  void RemoveEntry(int section, int list, int entry) {
    document_.RemoveEntry(At(section), static_cast<EntryList>(list), At(entry));
  }
  void SetEntryName(int section, int list, int entry, const std::string& text) {
    document_.SetEntryName(At(section), static_cast<EntryList>(list), At(entry), text);
  }
  val SetEntryValue(int section, int list, int entry, const std::string& text) {
    return RefusalValue(document_.SetEntryValue(At(section), static_cast<EntryList>(list), At(entry), text));
  }

  int AddSection(int at) { return static_cast<int>(document_.AddSection(At(at))); }
  // The calculation view's inputs as a new section (the circuit takes the
  // fluid chosen there while it has no sections).
  val InsertFromCalculation(int at, const FormBehaviour& form, int fluid, int type, int size,
                            const std::string& temperature, const std::string& flow,
                            const std::string& length) {
    Section section = form.SectionFromInputs(fluid, type, size, temperature, flow, length);
    if (document_.Get().sections.empty()) {
      if (std::optional<Refusal> refusal = document_.SetFluid(fluid)) {
        return RefusalValue(refusal);
      }
    }
    section.label = std::string(kNewSectionLabel) + " " + std::to_string(document_.Get().sections.size() + 1);
    return RefusalValue(document_.InsertSection(At(at), std::move(section)));
  }
  void RemoveSection(int section) { document_.RemoveSection(At(section)); }
  void MoveSection(int section, int by) { document_.MoveSection(At(section), by); }

  [[nodiscard]] val Sheet(const std::string& printedAt) const {
    const CircuitSheet sheet =
        MakeCircuitSheet(document_.Get(), document_.Figures(), document_.Separator(), printedAt);
    val out = val::object();
    out.set("heading", sheet.heading);
    out.set("time", sheet.time);
    out.set("subtitle", Text(sheet.subtitle));
    out.set("facts", Pairs(sheet.facts));
    out.set("columns", Array(sheet.columns, [](const CircuitColumnInfo& column) {
              val c = val::object();
              c.set("caption", Text(column.caption));
              c.set("number", column.number);
              return c;
            }));
    out.set("rows", Array(sheet.rows, [](const std::vector<std::string>& row) {
              return Array(row, [](const std::string& cell) { return cell; });
            }));
    out.set("colours", Array(sheet.bands, [](RatingBand band) { return BandColour(band); }));
    out.set("largest", sheet.largest ? static_cast<int>(*sheet.largest) : -1);
    out.set("totals", Pairs(sheet.totals));
    return out;
  }
  [[nodiscard]] std::string CopyText() const {
    return CircuitTableText(document_.Get(), document_.Figures(), document_.Separator());
  }
  [[nodiscard]] std::string CopyHtml() const {
    return CircuitTableHtml(document_.Get(), document_.Figures(), document_.Separator());
  }

 private:
  static std::size_t At(int position) { return static_cast<std::size_t>(position); }
  CircuitDocument document_;
};

// The circuit table's columns, and the fitting data sets with their sources.
// A column's kind: "pipeType" and "size" are chosen from lists, "gradient"
// stands on its band's colour, "input" is typed, "figure" is calculated.
val CircuitColumnsValue() {
  return Array(CircuitColumns(), [](const CircuitColumnInfo& column) {
    val c = val::object();
    c.set("caption", Text(column.caption));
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

}  // namespace

EMSCRIPTEN_BINDINGS(sorvane_flow_circuit) {
  emscripten::function("circuitColumns", &CircuitColumnsValue);
  emscripten::function("fittingDataSets", &FittingDataValue);
  emscripten::class_<CircuitPage>("CircuitPage")
      .constructor<std::string>()
      .function("open", &CircuitPage::Open)
      .function("save", &CircuitPage::Save)
      .function("newCircuit", &CircuitPage::New)
      .function("view", &CircuitPage::View)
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
