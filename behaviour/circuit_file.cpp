#include "circuit_file.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <span>
#include <unordered_set>
#include <utility>
#include <vector>

#include "circuit_calculation.h"
#include "circuit_texts.h"
#include "filled_text.h"
#include "fitting_texts.h"
#include "hydraulic_limits.h"
#include "hydraulic_wording.h"
#include "language.h"
#include "number_text.h"
#include "pipe_series_texts.h"
#include "problems.h"
#include "pump_curve.h"
#include "valve_table_texts.h"
#include "window_lists.h"

namespace {

// One kind of document for reading and writing, the keys in the order
// written.
using Json = nlohmann::ordered_json;
using OrderedJson = Json;

// The most a whole number of the file may be: every whole number up to it is
// a double exactly.
constexpr double kMostWhole = 9007199254740992.0;  // 2^53

// The deepest the file's values may nest: the format needs 5 (a section's
// list's entry), and a few more levels leave room for what a later version
// may add, so that such a file is refused as a newer version's.
constexpr std::size_t kMostNesting = 8;
// The most keys an object may have: the format's largest has a dozen. (The
// document keeps an object's keys in their order and finds each by going
// through them: many thousands would take minutes.)
constexpr std::size_t kMostKeys = 64;

std::string Filled(std::string_view text, std::string_view value) {
  std::string out(text);
  if (const std::size_t at = out.find("{}"); at != std::string::npos) {
    out.replace(at, 2, value);
  }
  return out;
}

std::string FileTooLarge() {
  return Filled(kFileTooLarge, std::to_string(kMostCircuitFileBytes / (std::size_t{1024} * 1024)));
}

std::string Quoted(std::string_view text) { return Filled(kQuoted, {text}); }

// Where in the file a message points: a key of the circuit, of a section,
// or of an entry of one of a section's lists.
struct Place {
  std::optional<std::size_t> section;  // 0-based
  std::string label;
  std::string list;
  std::optional<std::size_t> entry;  // 0-based
  std::string sublist;               // a list of the entry's: a table's "settings"
  std::optional<std::size_t> subentry;
  std::string key;

  [[nodiscard]] std::string Text() const {
    std::string text;
    const auto add = [&text](const std::string& part) { text += (text.empty() ? "" : ", ") + part; };
    if (section) {
      std::string where = Filled(kSectionPlace, std::to_string(*section + 1));
      if (!label.empty()) {
        where += " (" + Quoted(label) + ")";
      }
      add(where);
    }
    const auto listed = [](const std::string& name, std::optional<std::size_t> at) {
      return Quoted(name) + (at ? " " + Filled(kEntryPlace, std::to_string(*at + 1)) : "");
    };
    if (!list.empty()) {
      add(listed(list, entry));
    }
    if (!sublist.empty()) {
      add(listed(sublist, subentry));
    }
    if (!key.empty()) {
      add(Quoted(key));
    }
    return text;
  }
};

Place KeyPlace(std::string_view key) {
  Place place;
  place.key = key;
  return place;
}

// Where the reader stands in the text: each open object (with the keys it
// has had) or list (with how many values it has had).
struct Level {
  bool object = true;
  std::unordered_set<std::string> keys;  // an object's, to find one given twice at once
  std::string lastKey;                   // the one whose value is being read
  std::size_t values = 0;                // a list's
};

// Why the reader stopped before the document was whole.
struct Stopped {
  std::string problem;
  std::vector<Level> at;  // where, from the outermost
};

// Reads a text into a document, as nlohmann's own parse does, and notes
// the line where the text stops being JSON. Refuses, before anything is
// built, nesting deeper than kMostNesting and a key given twice in one
// object. (One parser for both: each kind of reader nlohmann builds adds to
// the page's WebAssembly.)
//
// Its names are the ones nlohmann's SAX interface calls.
// NOLINTBEGIN(readability-identifier-naming)
class DocumentReader {
 public:
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;

  DocumentReader(std::string_view text, Json& document) : text_(text), dom_(document, false) {}
  bool null() { return Value() && dom_.null(); }
  bool boolean(bool value) { return Value() && dom_.boolean(value); }
  bool number_integer(number_integer_t value) { return Value() && dom_.number_integer(value); }
  bool number_unsigned(number_unsigned_t value) { return Value() && dom_.number_unsigned(value); }
  bool number_float(number_float_t value, const string_t& text) {
    return Value() && dom_.number_float(value, text);
  }
  bool string(string_t& value) { return Value() && dom_.string(value); }
  bool binary(binary_t& value) { return Value() && dom_.binary(value); }
  bool start_object(std::size_t elements) { return Open(true) && dom_.start_object(elements); }
  bool key(string_t& value) {
    Level& level = levels_.back();
    level.lastKey = value;
    if (!level.keys.insert(value).second) {
      stopped_ = Stopped{std::string(kKeyTwice), levels_};
      return false;
    }
    if (level.keys.size() > kMostKeys) {
      stopped_ = Stopped{Filled(kTooManyKeys, std::to_string(kMostKeys)), levels_};
      return false;
    }
    return dom_.key(value);
  }
  bool end_object() {
    levels_.pop_back();
    return dom_.end_object();
  }
  bool start_array(std::size_t elements) { return Open(false) && dom_.start_array(elements); }
  bool end_array() {
    levels_.pop_back();
    return dom_.end_array();
  }
  template <typename Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
    // A number beyond the double range (nlohmann's "number overflow"):
    // refused as too large a number under its key, not as broken JSON.
    line_ = 1;
    for (std::size_t i = 0; i + 1 < position && i < text_.size(); ++i) {
      line_ += text_[i] == '\n' ? 1 : 0;
    }
    if (error.id == kNumberOverflow) {
      (void)Value();
      stopped_ = Stopped{std::string(kNumberTooLarge), levels_};
    }
    // A byte that is not UTF-8 (a file saved in another encoding): named
    // with the key whose text holds it, and its line.
    if (std::string_view(error.what()).find("UTF-8") != std::string_view::npos) {
      stopped_ = Stopped{Filled(kNotUtf8, std::to_string(line_)), levels_};
    }
    return dom_.parse_error(position, token, error);
  }
  [[nodiscard]] bool Failed() const { return dom_.is_errored(); }
  [[nodiscard]] std::size_t Line() const { return line_; }
  [[nodiscard]] const std::optional<Stopped>& StoppedBy() const { return stopped_; }

 private:
  // A value begins: a list counts it.
  bool Value() {
    if (!levels_.empty() && !levels_.back().object) {
      ++levels_.back().values;
    }
    return true;
  }
  bool Open(bool object) {
    (void)Value();
    if (levels_.size() >= kMostNesting) {
      stopped_ = Stopped{Filled(kNestedTooDeep, std::to_string(kMostNesting)), levels_};
      return false;
    }
    Level level;
    level.object = object;
    levels_.push_back(std::move(level));
    return true;
  }

  // nlohmann's out_of_range.406, a number beyond the double range.
  static constexpr int kNumberOverflow = 406;

  std::string_view text_;
  nlohmann::detail::json_sax_dom_parser<Json> dom_;
  std::size_t line_ = 1;
  std::vector<Level> levels_;
  std::optional<Stopped> stopped_;
};
// NOLINTEND(readability-identifier-naming)

// The place in the circuit a reader's stop points at: the section and the
// entry of one of its lists (or of a list of the circuit), and the key.
Place PlaceOf(const std::vector<Level>& at) {
  Place place;
  // Each list on the way, by the key that holds it and the entry read.
  std::vector<std::pair<std::string, std::size_t>> lists;
  for (std::size_t i = 1; i < at.size(); ++i) {
    if (!at[i].object && at[i].values > 0 && at[i - 1].object) {
      lists.emplace_back(at[i - 1].lastKey, at[i].values - 1);
    }
  }
  std::size_t next = 0;
  if (!lists.empty() && lists[0].first == "sections" && at.size() > 1) {
    place.section = lists[0].second;
    next = 1;
  } else if (lists.empty() && at.size() > 2 && at[0].object && at[1].object) {
    place.list = at[0].lastKey;  // an object of the circuit's: "pump"
  }
  if (next < lists.size()) {
    place.list = lists[next].first;
    place.entry = lists[next].second;
  }
  if (next + 1 < lists.size()) {
    place.sublist = lists[next + 1].first;
    place.subentry = lists[next + 1].second;
  }
  // The key being read, where the innermost level is an object.
  if (!at.empty() && at.back().object) {
    place.key = at.back().lastKey;
  }
  return place;
}

class Reader {
 public:
  Reader(std::string_view fileName, std::string_view separator)
      : fileName_(fileName), separator_(separator) {}

  ReadCircuitResult Read(std::string_view text) {
    Json document;
    if (!Parse(text, document)) {
      return {std::nullopt, message_};
    }
    Circuit circuit;
    if (!ReadTop(document, circuit)) {
      return {std::nullopt, message_};
    }
    return {std::move(circuit), {}};
  }

  // The circuit's name in a text, read within the reader's limits without
  // building the circuit or checking its rules; empty where there is none.
  std::string NameIn(std::string_view text) {
    Json document;
    if (!Parse(text, document) || !document.is_object() || !document.contains("name") ||
        !document.at("name").is_string()) {
      return {};
    }
    return document.at("name").get<std::string>();
  }

  // A library of valve tables: the format's name, its version and the
  // tables, read as a circuit's are.
  ReadValveLibraryResult ReadLibrary(std::string_view text) {
    static constexpr std::string_view kKeys[] = {"format", "version", "valveTables"};
    Json document;
    if (!Parse(text, document)) {
      return {std::nullopt, message_};
    }
    if (!document.is_object() || !document.contains("format") ||
        document.at("format") != std::string(kValveLibraryFormat)) {
      (void)Fail({}, kFileNotValveLibrary);
      return {std::nullopt, message_};
    }
    double version = 0;
    Circuit tables;
    if (!Keys(document, {}, kKeys, kKeys) || !WholeNumber(document, {}, "version", version)) {
      return {std::nullopt, message_};
    }
    if (version != kValveLibraryVersion) {
      (void)Fail(KeyPlace("version"), Filled(kLibraryVersionUnknown, std::to_string(kValveLibraryVersion)));
      return {std::nullopt, message_};
    }
    if (!ReadValveTables(document, tables)) {
      return {std::nullopt, message_};
    }
    return {std::move(tables.valveTables), {}};
  }

  // A library of pipe series: the format's name, its version and the
  // series, read as a circuit's are.
  ReadSeriesLibraryResult ReadSeriesLibrary(std::string_view text) {
    static constexpr std::string_view kKeys[] = {"format", "version", "pipeSeries"};
    Json document;
    if (!Parse(text, document)) {
      return {std::nullopt, message_};
    }
    if (!document.is_object() || !document.contains("format") ||
        document.at("format") != std::string(kSeriesLibraryFormat)) {
      (void)Fail({}, kFileNotSeriesLibrary);
      return {std::nullopt, message_};
    }
    double version = 0;
    std::vector<PipeSeries> series;
    if (!Keys(document, {}, kKeys, kKeys) || !WholeNumber(document, {}, "version", version)) {
      return {std::nullopt, message_};
    }
    if (version != kSeriesLibraryVersion) {
      (void)Fail(KeyPlace("version"), Filled(kLibraryVersionUnknown, std::to_string(kSeriesLibraryVersion)));
      return {std::nullopt, message_};
    }
    if (!ReadPipeSeries(document, series)) {
      return {std::nullopt, message_};
    }
    return {std::move(series), {}};
  }

 private:
  // The text as JSON within the reader's limits (size, nesting, keys
  // given twice, NUL characters).
  bool Parse(std::string_view text, Json& document) {
    if (text.size() > kMostCircuitFileBytes) {
      return Fail({}, FileTooLarge());
    }
    DocumentReader reader(text, document);
    if (!Json::sax_parse(text, &reader) || reader.Failed()) {
      if (const std::optional<Stopped>& stopped = reader.StoppedBy()) {
        return Fail(PlaceOf(stopped->at), stopped->problem);
      }
      return Fail({}, Filled(kFileNotJson, std::to_string(reader.Line())));
    }
    return true;
  }

  ReadCircuitResult Refused(const Place& place, std::string_view problem) {
    const std::string where = place.Text();
    message_ = Quoted(fileName_) + ": " + (where.empty() ? "" : where + ": ") + std::string(problem);
    return {std::nullopt, message_};
  }
  bool Fail(const Place& place, std::string_view problem) {
    (void)Refused(place, problem);
    return false;
  }

  // The object's keys are those allowed, and those required are there.
  bool Keys(const Json& object, Place place, std::span<const std::string_view> allowed,
            std::span<const std::string_view> required) {
    for (const auto& item : object.items()) {
      bool known = false;
      for (const std::string_view key : allowed) {
        known = known || item.key() == key;
      }
      if (!known) {
        place.key = item.key();
        return Fail(place, kKeyUnknown);
      }
    }
    for (const std::string_view key : required) {
      if (!object.contains(key)) {
        place.key = key;
        return Fail(place, kKeyMissing);
      }
    }
    return true;
  }

  bool Text(const Json& object, Place place, std::string_view key, std::string& out) {
    place.key = key;
    const Json& value = object.at(key);
    if (!value.is_string()) {
      return Fail(place, kNotAText);
    }
    out = value.get<std::string>();
    if (out.find('\0') != std::string::npos) {
      return Fail(place, kNulInText);
    }
    return true;
  }

  bool Number(const Json& object, Place place, std::string_view key, double& out) {
    place.key = key;
    const Json& value = object.at(key);
    if (!value.is_number()) {
      return Fail(place, kNotANumberKey);
    }
    out = value.get<double>();
    return true;
  }

  bool WholeNumber(const Json& object, Place place, std::string_view key, double& out) {
    if (!Number(object, place, key, out)) {
      return false;
    }
    place.key = key;
    if (std::floor(out) != out) {
      return Fail(place, kNotAWholeNumber);
    }
    return true;
  }

  // One of the texts of a list; its position.
  bool Item(const Json& object, Place place, std::string_view key, const std::vector<std::string_view>& items,
            std::string_view problem, int& out) {
    std::string text;
    if (!Text(object, place, key, text)) {
      return false;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i] == text) {
        out = static_cast<int>(i);
        return true;
      }
    }
    place.key = key;
    return Fail(place, Filled(problem, text));
  }

  bool ReadTop(const Json& document, Circuit& circuit) {
    static constexpr std::string_view kRequired[] = {"format",      "version",       "name",    "fluid",
                                                     "fittingData", "marginPercent", "sections"};
    static constexpr std::string_view kKeys[] = {"format",
                                                 "version",
                                                 "name",
                                                 "fluid",
                                                 "fittingData",
                                                 "marginPercent",
                                                 "flowTolerancePercent",
                                                 "pump",
                                                 "valveTables",
                                                 "pipeSeries",
                                                 "sections"};
    if (!document.is_object()) {
      return Fail({}, kFileNotCircuit);
    }
    if (!document.contains("format") || document.at("format") != std::string(kCircuitFormat)) {
      return Fail({}, kFileNotCircuit);
    }
    if (!document.contains("version")) {
      return Fail(KeyPlace("version"), kKeyMissing);
    }
    double version = 0;
    if (!WholeNumber(document, {}, "version", version)) {
      return false;
    }
    if (version > kCircuitVersion) {
      return Fail(
          {}, Filled(kFileTooNew, version < kMostWhole ? std::to_string(static_cast<std::int64_t>(version))
                                                       : std::string("?")));
    }
    if (version < 1) {
      return Fail(KeyPlace("version"), kVersionTooSmall);
    }
    version_ = static_cast<int>(version);
    if (!Keys(document, {}, kKeys, kRequired) || !LaterKeys(document, {}, kTopLaterKeys) ||
        !LaterKeys(document, {}, kTopThirdKeys, 3) || !Text(document, {}, "name", circuit.name) ||
        !Item(document, {}, "fluid", FluidKeys(), kNotInList, circuit.fluid)) {
      return false;
    }
    std::string data;
    if (!Text(document, {}, "fittingData", data)) {
      return false;
    }
    const std::optional<FittingData> fittingData = FittingDataOf(data);
    if (!fittingData) {
      return Fail(KeyPlace("fittingData"), Filled(kNotInList, data));
    }
    circuit.fittingData = *fittingData;
    if (!Number(document, {}, "marginPercent", circuit.marginPercent)) {
      return false;
    }
    if (!MarginWithinRange(circuit.marginPercent)) {
      return Fail(KeyPlace("marginPercent"), kMarginRange);
    }
    if (document.contains("flowTolerancePercent")) {
      double tolerance = 0;
      if (!Number(document, {}, "flowTolerancePercent", tolerance)) {
        return false;
      }
      if (!ToleranceWithinRange(tolerance)) {
        return Fail(KeyPlace("flowTolerancePercent"), kToleranceRange);
      }
      circuit.flowTolerancePercent = tolerance;
    }
    if (!ReadValveTables(document, circuit) || !ReadPump(document, circuit) ||
        !ReadPipeSeries(document, circuit.pipeSeries)) {
      return false;
    }
    const Json& sections = document.at("sections");
    if (!sections.is_array()) {
      return Fail(KeyPlace("sections"), kNotAList);
    }
    for (std::size_t i = 0; i < sections.size(); ++i) {
      Section section;
      if (!ReadSection(sections.at(i), i, circuit, section)) {
        return false;
      }
      circuit.sections.push_back(std::move(section));
    }
    // The rules of the whole: parents, terminals, presettings, tables, and
    // each section at the flow it carries.
    if (const std::optional<Problem> problem = CheckCircuit(circuit)) {
      Place place;
      if (problem->section) {
        place.section = problem->section;
        place.label = circuit.sections[*problem->section].label;
      }
      place.key = FieldKey(problem->field);
      return Fail(place, ProblemText(*problem, separator_));
    }
    return true;
  }

  // A file of a version before `since` holds none of that version's keys.
  bool LaterKeys(const Json& object, const Place& place, std::span<const std::string_view> later,
                 int since = 2) {
    if (version_ >= since) {
      return true;
    }
    for (const std::string_view key : later) {
      if (object.contains(key)) {
        Place at = place;
        at.key = key;
        const std::string version = std::to_string(version_);
        const bool hungarian = CurrentLanguage() == Language::Hungarian;
        return Fail(
            at, Filled(kKeyOfLaterVersion, {std::to_string(since),
                                            hungarian ? (version_ == 1 ? "az " : "a ") + version : version}));
      }
    }
    return true;
  }

  bool ReadSection(const Json& object, std::size_t index, const Circuit& circuit, Section& section) {
    static constexpr std::string_view kKeys[] = {"label",      "parent",        "pipeType",
                                                 "size",       "length_m",      "temperature_C",
                                                 "flow_m3h",   "heatOutput_kW", "temperatureDifference_K",
                                                 "fittings",   "zetas",         "valves",
                                                 "components", "presetting"};
    static constexpr std::string_view kLater[] = {"parent", "presetting"};
    static constexpr std::string_view kRequired[] = {"label", "pipeType", "size", "length_m",
                                                     "temperature_C"};
    Place place;
    place.section = index;
    if (!object.is_object()) {
      return Fail(place, kNotAnObject);
    }
    if (object.contains("label") && object.at("label").is_string() &&
        object.at("label").get_ref<const std::string&>().find('\0') == std::string::npos) {
      place.label = object.at("label").get<std::string>();
    }
    if (!Keys(object, place, kKeys, kRequired) || !LaterKeys(object, place, kLater) ||
        !Text(object, place, "label", section.label) ||
        !Item(object, place, "pipeType", PipeTypeKeys(circuit.pipeSeries), kNotInList, section.pipeType) ||
        !Item(object, place, "size", SizeKeys(section.pipeType, circuit.pipeSeries), kSizeOfOtherType,
              section.size) ||
        !Number(object, place, "length_m", section.length) ||
        !Number(object, place, "temperature_C", section.temperature)) {
      return false;
    }
    // The first version's sections are one chain, each fed by the one before.
    if (version_ == 1 && index > 0) {
      section.parent = index - 1;
    }
    if (object.contains("parent")) {
      double parent = 0;
      if (!WholeNumber(object, place, "parent", parent)) {
        return false;
      }
      if (!(parent >= 1 && parent <= static_cast<double>(index))) {
        place.key = "parent";
        return Fail(place, kParentNotEarlier);
      }
      section.parent = static_cast<std::size_t>(parent) - 1;
    }
    const bool flow = object.contains("flow_m3h");
    const bool output = object.contains("heatOutput_kW");
    const bool difference = object.contains("temperatureDifference_K");
    // The first version: exactly one; the second may give neither (the sum
    // of the section's branches, where it has any).
    if ((flow && (output || difference)) || output != difference || (version_ == 1 && !flow && !output)) {
      return Fail(place, version_ == 1 ? kFlowOrHeat : kFlowOrHeatOrBranches);
    }
    section.flowFromBranches = !flow && !output;
    if (flow && !Number(object, place, "flow_m3h", section.flow)) {
      return false;
    }
    if (output) {
      HeatInput heat;
      if (!Number(object, place, "heatOutput_kW", heat.output) ||
          !Number(object, place, "temperatureDifference_K", heat.difference)) {
        return false;
      }
      section.heat = heat;
    }
    if (!ReadFittings(object, place, section) ||
        !ReadFigures(object, place, "zetas", "zeta", section.zetas) ||
        !ReadFigures(object, place, "valves", "kv_m3h", section.valves) ||
        !ReadFigures(object, place, "components", "pressureDrop_kPa", section.components) ||
        !ReadPresetting(object, place, section)) {
      return false;
    }
    (void)circuit;
    return true;
  }

  bool ReadPresetting(const Json& object, Place place, Section& section) {
    static constexpr std::string_view kKeys[] = {"table"};
    if (!object.contains("presetting")) {
      return true;
    }
    place.key = "presetting";
    const Json& presetting = object.at("presetting");
    if (!presetting.is_object()) {
      return Fail(place, kNotAnObject);
    }
    std::string table;
    place.key.clear();
    place.list = "presetting";
    if (!Keys(presetting, place, kKeys, kKeys) || !Text(presetting, place, "table", table)) {
      return false;
    }
    section.presetting = table;
    return true;
  }

  // The circuit's valve tables (the second version's), each with its rows.
  bool ReadValveTables(const Json& document, Circuit& circuit) {
    static constexpr std::string_view kKeys[] = {"name", "source", "kind", "settings"};
    static constexpr std::string_view kRowKeys[] = {"setting", "kv_m3h"};
    // The names read so far, to find one given twice at once (a library
    // may hold tens of thousands).
    std::unordered_set<std::string> names;
    return Entries(document, {}, "valveTables", kKeys, [&](const Json& entry, Place at) {
      ValveTable table;
      std::string kind;
      if (!Text(entry, at, "name", table.name) || !Text(entry, at, "source", table.source) ||
          !Text(entry, at, "kind", kind)) {
        return false;
      }
      const std::optional<ValveKind> valveKind = ValveKindOf(kind);
      if (!valveKind) {
        at.key = "kind";
        return Fail(at, Filled(kNotInList, kind));
      }
      table.kind = *valveKind;
      const Json& rows = entry.at("settings");
      at.key = "settings";
      if (!rows.is_array()) {
        return Fail(at, kNotAList);
      }
      for (std::size_t r = 0; r < rows.size(); ++r) {
        Place row = at;
        row.key.clear();
        row.sublist = "settings";
        row.subentry = r;
        if (!rows.at(r).is_object()) {
          return Fail(row, kNotAnObject);
        }
        if (!Keys(rows.at(r), row, kRowKeys, kRowKeys)) {
          return false;
        }
        ValveSetting setting;
        const Json& position = rows.at(r).at("setting");
        if (table.kind == ValveKind::Stepped && !position.is_string()) {
          row.key = "setting";
          return Fail(row, kNotAText);
        }
        if (table.kind == ValveKind::Continuous && !position.is_number()) {
          row.key = "setting";
          return Fail(row, kNotANumberKey);
        }
        if (position.is_string()) {
          setting.setting = position.get<std::string>();
        } else {
          setting.position = position.get<double>();
          setting.setting = FormatNumber(setting.position, ".");
        }
        Place kv = row;
        kv.key = "kv_m3h";
        if (!rows.at(r).at("kv_m3h").is_number()) {
          return Fail(kv, kNotANumberKey);
        }
        setting.kv = rows.at(r).at("kv_m3h").get<double>();
        table.settings.push_back(std::move(setting));
      }
      if (const std::optional<Problem> problem = CheckValveTable(table)) {
        at.key = FieldKey(problem->field);
        if (problem->entry) {
          at.sublist = "settings";
          at.subentry = problem->entry;
        }
        return Fail(at, ProblemText(*problem, separator_));
      }
      if (!names.insert(table.name).second) {
        at.key = "name";
        return Fail(at, Filled(kTableNameTwice, table.name));
      }
      circuit.valveTables.push_back(std::move(table));
      return true;
    });
  }

  // The pipe series (the third version's, and a library's), each with its
  // sizes.
  bool ReadPipeSeries(const Json& document, std::vector<PipeSeries>& out) {
    static constexpr std::string_view kKeys[] = {"name", "source", "roughness_mm", "sizes"};
    static constexpr std::string_view kSizeKeys[] = {"name", "innerDiameter_mm"};
    std::unordered_set<std::string> names;
    return Entries(document, {}, "pipeSeries", kKeys, [&](const Json& entry, Place at) {
      PipeSeries series;
      if (!Text(entry, at, "name", series.name) || !Text(entry, at, "source", series.source) ||
          !Number(entry, at, "roughness_mm", series.roughness)) {
        return false;
      }
      const Json& sizes = entry.at("sizes");
      at.key = "sizes";
      if (!sizes.is_array()) {
        return Fail(at, kNotAList);
      }
      // Checked before the sizes are read: a longer list is refused as it stands.
      if (sizes.size() > kMostSeriesSizes) {
        return Fail(at, ProblemText({Field::SeriesSizes, Rule::TooManySizes, {}, {}, {}, {}}, separator_));
      }
      for (std::size_t i = 0; i < sizes.size(); ++i) {
        Place row = at;
        row.key.clear();
        row.sublist = "sizes";
        row.subentry = i;
        if (!sizes.at(i).is_object()) {
          return Fail(row, kNotAnObject);
        }
        SeriesSize size;
        if (!Keys(sizes.at(i), row, kSizeKeys, kSizeKeys) || !Text(sizes.at(i), row, "name", size.name) ||
            !Number(sizes.at(i), row, "innerDiameter_mm", size.innerDiameter)) {
          return false;
        }
        series.sizes.push_back(std::move(size));
      }
      if (const std::optional<Problem> problem = CheckPipeSeries(series)) {
        at.key = FieldKey(problem->field);
        if (problem->entry) {
          at.sublist = "sizes";
          at.subentry = problem->entry;
        }
        return Fail(at, ProblemText(*problem, separator_));
      }
      at.key = "name";
      // The catalogue's English names too: the lists show those in English.
      if (IsCatalogueTypeName(series.name)) {
        return Fail(at, ProblemText({Field::SeriesName, Rule::NameOfCatalogueType, {}, {}, series.name, {}},
                                    separator_));
      }
      if (!names.insert(series.name).second) {
        return Fail(
            at, ProblemText({Field::SeriesName, Rule::SeriesNameTwice, {}, {}, series.name, {}}, separator_));
      }
      out.push_back(std::move(series));
      return true;
    });
  }

  // The pump's curve (the second version's): name, source, three or more
  // points of increasing flow.
  bool ReadPump(const Json& document, Circuit& circuit) {
    static constexpr std::string_view kKeys[] = {"name", "source", "points"};
    static constexpr std::string_view kPointKeys[] = {"flow_m3h", "head_m"};
    if (!document.contains("pump")) {
      return true;
    }
    Place place = KeyPlace("pump");
    const Json& object = document.at("pump");
    if (!object.is_object()) {
      return Fail(place, kNotAnObject);
    }
    place.key.clear();
    place.list = "pump";
    Pump pump;
    if (!Keys(object, place, kKeys, kKeys) || !Text(object, place, "name", pump.name) ||
        !Text(object, place, "source", pump.source)) {
      return false;
    }
    const bool read = Entries(object, place, "points", kPointKeys, [&](const Json& entry, const Place& at) {
      PumpPoint point;
      if (!Number(entry, at, "flow_m3h", point.flow) || !Number(entry, at, "head_m", point.head)) {
        return false;
      }
      pump.points.push_back(point);
      return true;
    });
    if (!read) {
      return false;
    }
    if (const std::optional<Problem> problem = CheckPump(pump)) {
      if (problem->entry) {
        place.list = "points";
        place.entry = problem->entry;
      }
      place.key = FieldKey(problem->field);
      return Fail(place, ProblemText(*problem, separator_));
    }
    circuit.pump = std::move(pump);
    return true;
  }

  // A section's list of entries, each an object of the keys given; an empty
  // list where the key is left out.
  template <typename ReadEntry>
  bool Entries(const Json& section, Place place, std::string_view list,
               std::span<const std::string_view> keys, ReadEntry read) {
    if (!section.contains(list)) {
      return true;
    }
    place.list = list;
    const Json& entries = section.at(list);
    if (!entries.is_array()) {
      return Fail(place, kNotAList);
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
      place.entry = i;
      const Json& entry = entries.at(i);
      if (!entry.is_object()) {
        return Fail(place, kNotAnObject);
      }
      if (!Keys(entry, place, keys, keys) || !read(entry, place)) {
        return false;
      }
    }
    return true;
  }

  bool ReadFittings(const Json& object, const Place& place, Section& section) {
    static constexpr std::string_view kKeys[] = {"kind", "count"};
    return Entries(object, place, "fittings", kKeys, [this, &section](const Json& entry, Place at) {
      std::string kind;
      double count = 0;
      if (!Text(entry, at, "kind", kind) || !WholeNumber(entry, at, "count", count)) {
        return false;
      }
      const std::optional<FittingKind> fitting = FittingKindOf(kind);
      at.key = "kind";
      if (!fitting) {
        return Fail(at, Filled(kNotInList, kind));
      }
      at.key = "count";
      if (count < 1) {
        return Fail(at, kCountTooSmall);
      }
      if (count > kMostFittingCount) {
        return Fail(at, kFiguresTooLarge);
      }
      section.fittings.push_back({*fitting, static_cast<std::int64_t>(count)});
      return true;
    });
  }

  bool ReadFigures(const Json& object, const Place& place, std::string_view list, std::string_view key,
                   std::vector<NamedFigure>& out) {
    const std::string_view keys[] = {"name", key};
    return Entries(object, place, list, keys, [this, key, &out](const Json& entry, const Place& at) {
      NamedFigure figure;
      if (!Text(entry, at, "name", figure.name) || !Number(entry, at, key, figure.value)) {
        return false;
      }
      out.push_back(std::move(figure));
      return true;
    });
  }

  static constexpr std::string_view kTopLaterKeys[] = {"flowTolerancePercent", "pump", "valveTables"};
  static constexpr std::string_view kTopThirdKeys[] = {"pipeSeries"};

  std::string_view fileName_;
  std::string_view separator_;
  std::string message_;
  int version_ = kCircuitVersion;
};

// A number as the file writes it: a whole number as one, any other as the
// shortest text that reads back to it.
OrderedJson NumberValue(double value) {
  if (std::floor(value) == value && std::fabs(value) < kMostWhole) {
    return static_cast<std::int64_t>(value);
  }
  return value;
}

OrderedJson Figures(const std::vector<NamedFigure>& figures, std::string_view key) {
  OrderedJson list = OrderedJson::array();
  for (const NamedFigure& figure : figures) {
    OrderedJson entry;
    entry["name"] = figure.name;
    entry[std::string(key)] = NumberValue(figure.value);
    list.push_back(std::move(entry));
  }
  return list;
}

// Valve tables as the file writes them, each with its rows.
OrderedJson TablesValue(const std::vector<ValveTable>& valveTables) {
  OrderedJson tables = OrderedJson::array();
  for (const ValveTable& table : valveTables) {
    OrderedJson t;
    t["name"] = table.name;
    t["source"] = table.source;
    t["kind"] = ValveKindKey(table.kind);
    OrderedJson rows = OrderedJson::array();
    for (const ValveSetting& setting : table.settings) {
      OrderedJson row;
      if (table.kind == ValveKind::Stepped) {
        row["setting"] = setting.setting;
      } else {
        row["setting"] = NumberValue(setting.position);
      }
      row["kv_m3h"] = NumberValue(setting.kv);
      rows.push_back(std::move(row));
    }
    t["settings"] = std::move(rows);
    tables.push_back(std::move(t));
  }
  return tables;
}

// Pipe series as the file writes them, each with its sizes.
OrderedJson SeriesValue(const std::vector<PipeSeries>& pipeSeries) {
  OrderedJson list = OrderedJson::array();
  for (const PipeSeries& series : pipeSeries) {
    OrderedJson entry;
    entry["name"] = series.name;
    entry["source"] = series.source;
    entry["roughness_mm"] = NumberValue(series.roughness);
    OrderedJson sizes = OrderedJson::array();
    for (const SeriesSize& size : series.sizes) {
      OrderedJson s;
      s["name"] = size.name;
      s["innerDiameter_mm"] = NumberValue(size.innerDiameter);
      sizes.push_back(std::move(s));
    }
    entry["sizes"] = std::move(sizes);
    list.push_back(std::move(entry));
  }
  return list;
}

// The circuit's series its sections use, in the circuit's order: a file
// carries those, and no more.
std::vector<PipeSeries> UsedSeries(const Circuit& circuit) {
  std::vector<bool> used(circuit.pipeSeries.size(), false);
  for (const Section& section : circuit.sections) {
    const int index = section.pipeType - FirstSeriesPosition();
    if (index >= 0 && index < static_cast<int>(used.size())) {
      used[static_cast<std::size_t>(index)] = true;
    }
  }
  std::vector<PipeSeries> out;
  for (std::size_t i = 0; i < used.size(); ++i) {
    if (used[i]) {
      out.push_back(circuit.pipeSeries[i]);
    }
  }
  return out;
}

}  // namespace

ReadCircuitResult ReadCircuit(std::string_view text, std::string_view fileName,
                              std::string_view messageSeparator) {
  return Reader(fileName, messageSeparator).Read(text);
}

std::string KeptCircuitName(std::string_view text, std::string_view fileName) {
  // Only its name: offering a kept circuit must not calculate it.
  std::string name = Reader(fileName, ",").NameIn(text);
  if (name.empty()) {
    name = fileName.empty() ? std::string(kUntitledCircuit) : std::string(fileName);
  }
  return name;
}

ReadValveLibraryResult ReadValveLibrary(std::string_view text, std::string_view fileName) {
  return Reader(fileName, ",").ReadLibrary(text);
}

std::string WriteValveLibrary(const std::vector<ValveTable>& tables) {
  OrderedJson document;
  document["format"] = kValveLibraryFormat;
  document["version"] = kValveLibraryVersion;
  document["valveTables"] = TablesValue(tables);
  return document.dump(2, ' ', false, nlohmann::detail::error_handler_t::replace) + "\n";
}

ReadSeriesLibraryResult ReadSeriesLibrary(std::string_view text, std::string_view fileName) {
  return Reader(fileName, ",").ReadSeriesLibrary(text);
}

std::string WriteSeriesLibrary(const std::vector<PipeSeries>& series) {
  OrderedJson document;
  document["format"] = kSeriesLibraryFormat;
  document["version"] = kSeriesLibraryVersion;
  document["pipeSeries"] = SeriesValue(series);
  return document.dump(2, ' ', false, nlohmann::detail::error_handler_t::replace) + "\n";
}

std::string FileProblemMessage(std::string_view fileName, FileProblem problem) {
  std::string reason;
  switch (problem) {
    case FileProblem::Missing:
      reason = std::string(kFileNotRead) + std::string(kNoSuchFile);
      break;
    case FileProblem::NotAllowed:
      reason = std::string(kFileNotRead) + std::string(kNotAllowedToRead);
      break;
    case FileProblem::Folder:
      reason = std::string(kFileNotRead) + std::string(kIsAFolder);
      break;
    case FileProblem::TooLarge:
      reason = FileTooLarge();
      break;
    case FileProblem::Unreadable:
      reason = std::string(kFileNotRead) + std::string(kReadFailed);
      break;
  }
  return Quoted(fileName) + ": " + reason;
}

std::string WriteCircuit(const Circuit& circuit) {
  OrderedJson document;
  document["format"] = kCircuitFormat;
  // The earliest version that holds what the circuit has, so that an
  // earlier program still opens a circuit without the later features.
  document["version"] = UsedSeries(circuit).empty() ? 2 : kCircuitVersion;
  document["name"] = circuit.name;
  document["fluid"] = FluidKey(circuit.fluid);
  document["fittingData"] = InfoOf(circuit.fittingData).key;
  document["marginPercent"] = NumberValue(circuit.marginPercent);
  if (circuit.flowTolerancePercent) {
    document["flowTolerancePercent"] = NumberValue(*circuit.flowTolerancePercent);
  }
  if (circuit.pump) {
    OrderedJson pump;
    pump["name"] = circuit.pump->name;
    pump["source"] = circuit.pump->source;
    OrderedJson points = OrderedJson::array();
    for (const PumpPoint& point : circuit.pump->points) {
      OrderedJson p;
      p["flow_m3h"] = NumberValue(point.flow);
      p["head_m"] = NumberValue(point.head);
      points.push_back(std::move(p));
    }
    pump["points"] = std::move(points);
    document["pump"] = std::move(pump);
  }
  if (!circuit.valveTables.empty()) {
    document["valveTables"] = TablesValue(circuit.valveTables);
  }
  const std::vector<PipeSeries> used = UsedSeries(circuit);
  if (!used.empty()) {
    document["pipeSeries"] = SeriesValue(used);
  }
  OrderedJson sections = OrderedJson::array();
  for (const Section& section : circuit.sections) {
    OrderedJson s;
    s["label"] = section.label;
    if (section.parent) {
      s["parent"] = *section.parent + 1;
    }
    s["pipeType"] = PipeTypeKey(section.pipeType, circuit.pipeSeries);
    s["size"] = SizeKey(section.pipeType, section.size, circuit.pipeSeries);
    s["length_m"] = NumberValue(section.length);
    s["temperature_C"] = NumberValue(section.temperature);
    if (section.heat) {
      s["heatOutput_kW"] = NumberValue(section.heat->output);
      s["temperatureDifference_K"] = NumberValue(section.heat->difference);
    } else if (!section.flowFromBranches) {
      s["flow_m3h"] = NumberValue(section.flow);
    }
    if (!section.fittings.empty()) {
      OrderedJson fittings = OrderedJson::array();
      for (const FittingCount& fitting : section.fittings) {
        OrderedJson entry;
        entry["kind"] = InfoOf(fitting.kind).key;
        entry["count"] = fitting.count;
        fittings.push_back(std::move(entry));
      }
      s["fittings"] = std::move(fittings);
    }
    if (!section.zetas.empty()) {
      s["zetas"] = Figures(section.zetas, "zeta");
    }
    if (!section.valves.empty()) {
      s["valves"] = Figures(section.valves, "kv_m3h");
    }
    if (!section.components.empty()) {
      s["components"] = Figures(section.components, "pressureDrop_kPa");
    }
    if (section.presetting) {
      OrderedJson presetting;
      presetting["table"] = *section.presetting;
      s["presetting"] = std::move(presetting);
    }
    sections.push_back(std::move(s));
  }
  document["sections"] = std::move(sections);
  return document.dump(2, ' ', false, nlohmann::detail::error_handler_t::replace) + "\n";
}
