// The circuit's texts: its table's captions and the messages of its rules
// and of its file's reader, in Hungarian and English as the window's.
#pragma once

#include <string_view>

#include "language.h"

// Each Wording here holds the Hungarian text first and the English second; a change to one text
// should be made in the other too, since neither is derived from the other.
inline constexpr Wording kCircuitTitle{"Kör", "Circuit"};
inline constexpr Wording kCircuitNameCaption{"A kör neve:", "Circuit name:"};
inline constexpr Wording kFittingDataCaption{"Idomok adatai:", "Fitting data:"};
inline constexpr Wording kMarginCaption{"Ráhagyás [%]:", "Margin [%]:"};
inline constexpr Wording kToleranceCaption{"Tűrés [%]:", "Tolerance [%]:"};
// The loss is shown in kilopascals, as KilopascalText writes whole pascals: 25471 Pa reads
// "25,471".
inline constexpr Wording kTotalLossCaption{"Összes nyomásveszteség [kPa]", "Total pressure loss [kPa]"};
// The head is in metres, written by PumpHeadText to at most two decimals.
inline constexpr Wording kPumpHeadCaption{"Szivattyú emelőmagasság [m]", "Pump head [m]"};
// This is the lower-case word for a mark; kLargestCaption further down is the capitalised caption
// for the report.
inline constexpr Wording kLargestMark{"legnagyobb", "largest"};
// This is the word of the label NewSectionLabel describes, "Szakasz 3" in Hungarian.
inline constexpr Wording kNewSectionLabel{"Szakasz", "Section"};

// The rules of a section's own entries and of the circuit's margin.
inline constexpr Wording kMarginRange{"A ráhagyás 0 és 100% között lehet!",
                                      "The margin must be between 0 and 100%!"};
// A count fails in two separate ways, with two wordings: below 1 (0 or negative), or not a whole
// number (2.5).
inline constexpr Wording kCountTooSmall{"A darabszám legalább 1 kell legyen!",
                                        "The count must be at least 1!"};
inline constexpr Wording kCountNotWhole{"A darabszám egész szám kell legyen!",
                                        "The count must be a whole number!"};
// A Kv must be above zero, while ζ and a pressure drop may be zero but not negative.
inline constexpr Wording kKvNotPositive{"A Kv pozitív kell legyen!", "The Kv must be positive!"};
inline constexpr Wording kZetaNegative{"A ζ nem lehet negatív!", "The ζ cannot be negative!"};
inline constexpr Wording kPressureDropNegative{"A nyomásesés nem lehet negatív!",
                                               "The pressure drop cannot be negative!"};
// This is the message for a section whose calculated loss grows too large for its figures.
inline constexpr Wording kFiguresTooLarge{"Túl nagy a szakasz nyomásvesztesége!",
                                          "The section's pressure loss is too large!"};
// The first "{}" is the lower bound and the second the upper, in both languages. The Hungarian
// writes the unit "m3/h" and the English "m³/h".
inline constexpr Wording kCircuitFlowRange{"A térfogatáram {} és {} m3/h között lehet!",
                                           "The flow must be between {} and {} m³/h!"};
// It starts in lower case with no subject, so it reads as the end of a sentence that names the
// section before it. Its two "{}" are the lower bound, then the upper.
inline constexpr Wording kBranchesSumRange{"ágai térfogatáramának összege nincs {} és {} m3/h között",
                                           "the sum of its branches' flows is not between {} and {} m³/h"};
// The limit 0,0001 / 0.0001 m/s is written into the text itself, with each language's own decimal
// mark, not through a separator argument.
inline constexpr Wording kFlowTooSmallForPipe{
    "A térfogatáram túl kicsi ehhez a csőmérethez: a sebesség 0,0001 m/s alatt marad!",
    "The flow is too small for this pipe size: the velocity stays below 0.0001 m/s!"};
// Both texts ask the user to choose, rather than report an error.
inline constexpr Wording kNoSuchPipeType{"Válasszon csőtípust", "Choose a pipe type"};
inline constexpr Wording kNoSuchSize{"Válasszon csőméretet", "Choose a pipe size"};

// The file reader's messages. "{}" stands for what the message names.
inline constexpr Wording kFileNotJson{"nem JSON formátumú (a hiba a(z) {}. sorban van)",
                                      "is not in JSON format (the error is on line {})"};
// The Hungarian "a(z)" leaves the article open because "a" or "az" depends on how the line number
// is spoken. The "{}" is the line.
inline constexpr Wording kNotUtf8{
    "a(z) {}. sorban nem UTF-8 kódolású bájt áll (a fájlt UTF-8 kódolással kell menteni)",
    "holds a byte that is not UTF-8 on line {} (the file must be saved as UTF-8)"};
// The format name is spelled out in the text. If the reader's expected format changes, this text
// must be edited by hand.
inline constexpr Wording kFileNotCircuit{
    "nem körfájl (a „format” nem „sorvane-flow-circuit”)",
    "is not a circuit file (its “format” is not “sorvane-flow-circuit”)"};
// The versions read, 1 to 3, are written into both texts. Only the file's version fills the "{}".
inline constexpr Wording kFileTooNew{
    "a program egy újabb változatának formátuma ({}. változat); ez a program az 1., a 2. és a 3. "
    "változatot olvassa",
    "is in the format of a later version of the program (version {}); this program reads versions 1 to 3"};
// The later version, then the file's: with its article in Hungarian ("az 1",
// "a 2"), the number alone in English.
inline constexpr Wording kKeyOfLaterVersion{
    "a formátum {}. változatának kulcsa, {}. változatú fájlban nem állhat",
    "is a key of version {} of the format and cannot stand in a version {} file"};
// This allows three cases, including neither key (the flow is then the branches' sum). kFlowOrHeat
// further down allows exactly one of the two.
inline constexpr Wording kFlowOrHeatOrBranches{
    "vagy „flow_m3h”, vagy „heatOutput_kW” és „temperatureDifference_K” kell, vagy egyik sem (az ágak "
    "összege)",
    "needs either “flow_m3h”, or “heatOutput_kW” and “temperatureDifference_K”, or neither (the sum of its "
    "branches)"};
// Unlike the margin, whose range includes 0, a tolerance of 0 is refused.
inline constexpr Wording kToleranceRange{"A tűrés 0 és 100% között lehet (a 0 nem)!",
                                         "The tolerance must be between 0 and 100% (not 0)!"};
// Texts in lower case with no subject, like this and the key messages below, read as the end of a
// sentence that starts with a place such as kSectionPlace, kEntryPlace or kQuoted.
inline constexpr Wording kPumpPointNegative{"nem lehet negatív", "cannot be negative"};
inline constexpr Wording kPumpFlowNotIncreasing{"a szivattyú pontjainak térfogatárama nőjön!",
                                                "the pump points' flows must increase!"};
inline constexpr Wording kPumpTooFewPoints{"a szivattyú jelleggörbéjéhez legalább három pont kell",
                                           "a pump curve needs at least three points"};
// The reader uses these fragments for a key that is absent or not known.
inline constexpr Wording kKeyMissing{"hiányzik", "is missing"};
inline constexpr Wording kKeyUnknown{"ismeretlen kulcs", "unknown key"};
inline constexpr Wording kNotAnObject{"objektumnak kell lennie", "must be an object"};
inline constexpr Wording kNotAList{"listának kell lennie", "must be a list"};
inline constexpr Wording kNotAText{"szövegnek kell lennie", "must be a text"};
inline constexpr Wording kNotANumberKey{"számnak kell lennie", "must be a number"};
inline constexpr Wording kNotAWholeNumber{"egész számnak kell lennie", "must be a whole number"};
// The "{}" is the value that was not found, set in each language's own quotation marks: „…” in
// Hungarian, “…” in English.
inline constexpr Wording kNotInList{"„{}” nincs a lista elemei között",
                                    "“{}” is not one of the list’s items"};
// The value names a size of another pipe type, not of the one the section has chosen.
inline constexpr Wording kSizeOfOtherType{"„{}” nem mérete a választott csőtípusnak",
                                          "“{}” is not a size of the chosen pipe type"};
inline constexpr Wording kFlowOrHeat{
    "pontosan az egyik kell: „flow_m3h”, vagy „heatOutput_kW” és „temperatureDifference_K”",
    "needs exactly one: “flow_m3h”, or “heatOutput_kW” and “temperatureDifference_K”"};
// This is for a key written twice in one object.
inline constexpr Wording kKeyTwice{"kétszer szerepel", "appears twice"};
// This is for a number the program cannot hold, as opposed to one outside a rule's range.
inline constexpr Wording kNumberTooLarge{"túl nagy szám (nagyobb a legnagyobb ábrázolhatónál)",
                                         "number too large (beyond the largest that can be held)"};
// Versions are counted from 1, so 0 or a negative version gets this text.
inline constexpr Wording kVersionTooSmall{"legalább 1 kell legyen", "must be at least 1"};
// The "{}" is the deepest nesting allowed. The limit itself is not written here.
inline constexpr Wording kNestedTooDeep{"túl mélyen egymásba ágyazott értékek (legfeljebb {} szint)",
                                        "values nested too deep (at most {} levels)"};
// The "{}" is the most keys one object may hold.
inline constexpr Wording kTooManyKeys{"túl sok kulcs egy objektumban (legfeljebb {})",
                                      "too many keys in one object (at most {})"};
// This is for a text value that holds a NUL character.
inline constexpr Wording kNulInText{"nem tartalmazhat NUL karaktert", "cannot contain a NUL character"};
// The "{}" is the size limit in MiB.
inline constexpr Wording kFileTooLarge{"túl nagy: a körfájl legfeljebb {} MiB lehet",
                                       "too large: a circuit file can be at most {} MiB"};
// A valve table needs a non-empty name, and the next entry asks for a non-empty source as well.
inline constexpr Wording kTableNameEmpty{"a szelep táblázatának neve nem lehet üres",
                                         "the valve table's name cannot be empty"};
inline constexpr Wording kTableSourceEmpty{
    "meg kell adni a táblázat forrását (a gyártó adatlapja vagy mérés)",
    "the table's source must be given (the maker's data sheet or a measurement)"};
// The "{}" is the largest head allowed, in metres.
inline constexpr Wording kPumpHeadTooLarge{"az emelőmagasság legfeljebb {} m lehet",
                                           "the head can be at most {} m"};
// The "{}" is the largest flow allowed.
inline constexpr Wording kPumpFlowTooLarge{"a térfogatáram legfeljebb {} m3/óra lehet",
                                           "the flow can be at most {} m³/h"};
// The first "{}" is the smallest Kv allowed and the second the largest.
inline constexpr Wording kKvRange{"a Kv {} és {} m3/h között lehet", "the Kv must be between {} and {} m³/h"};
inline constexpr Wording kPumpSourceEmpty{
    "meg kell adni a szivattyú jelleggörbéjének forrását (a gyártó adatlapja vagy mérés)",
    "the pump curve's source must be given (the maker's data sheet or a measurement)"};
// A valve table needs at least one setting.
inline constexpr Wording kTableWithoutRows{"legalább egy állás kell", "at least one setting is needed"};
// A table's Kv has to grow with each later setting.
inline constexpr Wording kKvNotIncreasing{"a Kv állásról állásra nőjön!",
                                          "the Kv must increase from setting to setting!"};
inline constexpr Wording kSettingEmpty{"az állás neve nem lehet üres", "a setting's name cannot be empty"};
// For a continuous valve each setting must be a number, and later settings must be larger.
inline constexpr Wording kPositionNotIncreasing{
    "a folyamatos beállítású szelep állásai számok, növekvő sorrendben",
    "a continuous valve's settings are numbers, in increasing order"};
// The "{}" is the table name that appears twice in the circuit.
inline constexpr Wording kTableNameTwice{"két szeleptáblázat neve is „{}”",
                                         "two valve tables are named “{}”"};
// A section's parent must come before it in the list, so a branch always follows the section it
// hangs on.
inline constexpr Wording kParentNotEarlier{"egy előbbi szakasz sorszáma kell legyen",
                                           "must be the number of an earlier section"};
// A section without branches is a terminal. It has no branch sum to fall back on, so its own flow
// or heat output must be given.
inline constexpr Wording kTerminalWithoutFlow{
    "ágai nincsenek, ezért meg kell adni a térfogatáramát (vagy hőteljesítményét)",
    "has no branches, so its flow (or heat output) must be given"};
// The reader repeats for the file the rule that kOnlyOnTerminals states in the window.
inline constexpr Wording kPresettingOnBranching{
    "előbeállító szelep csak ág nélküli szakaszon (fogyasztónál) lehet",
    "a presetting valve can only be on a section without branches (a terminal)"};
// The "{}" is the table name that the section refers to.
inline constexpr Wording kNoSuchTable{"nincs „{}” nevű szeleptáblázat a körben",
                                      "the circuit has no valve table named “{}”"};
// The Hungarian puts the number first with an ordinal dot ("2. szakasz"). The English puts it last
// ("section 2").
inline constexpr Wording kSectionPlace{"{}. szakasz", "section {}"};
inline constexpr Wording kQuoted{"„{}”", "“{}”"};             // a name, a key or a file
// The leading space lets it follow kSectionPlace directly, giving SectionName's "2. szakasz
// („Kazán – osztó”)".
inline constexpr Wording kQuotedLabel{" („{}”)", " (“{}”)"};  // after a section's place
// This is the place of an entry within a list, numbered like a section.
inline constexpr Wording kEntryPlace{"{}. elem", "item {}"};

// The tree's warnings: what the designer should look at.
inline constexpr Wording kWarnFlowBelowBranches{
    "a térfogatárama ({} m3/óra) kisebb, mint ágai térfogatáramának összege ({} m3/óra)",
    "its flow ({} m³/h) is less than the sum of its branches' flows ({} m³/h)"};
// In order, the three "{}" are the valve's name, the Kv it needs, and the Kv of its smallest
// setting.
inline constexpr Wording kWarnThrottleBeyondTable{
    "a(z) „{}” szelep nem tud eléggé fojtani: a szükséges Kv ({} m3/h) kisebb a legkisebb állásáénál ({} "
    "m3/h), így a fogyasztó a tervezettnél több vizet kap",
    "the valve “{}” cannot throttle enough: the required Kv ({} m³/h) is below its smallest setting’s ({} "
    "m³/h), so the terminal gets more water than designed"};
// The first "{}" is the drop the valve needs and the second the limit it exceeds, both in kPa.
inline constexpr Wording kWarnNoiseRisk{
    "a szelepen szükséges nyomásesés {} kPa, több mint {} kPa: a termosztatikus szelep zajos lehet, a kör "
    "elejére nyomáskülönbség-szabályozó kell",
    "the valve needs a pressure drop of {} kPa, more than {} kPa: the thermostatic valve may be noisy; the "
    "circuit needs a differential pressure controller at its start"};

// The re-solve: why it gives no figures, and what to look at.
inline constexpr Wording kResolveNeedsSums{
    "Az újraszámítás csak akkor végezhető el, ha minden ágas szakasz az ágai térfogatáramának összegét "
    "viszi; "
    "{} saját térfogatáramot ad meg.",
    "The re-solve can only be done when every section with branches carries the sum of its branches’ flows; "
    "{} gives a flow of its own."};
// The "{}" is the share of the circuit's pressure, in per cent, that the path takes at its
// re-solved flow. The Reynolds number 2320 is written into both texts.
inline constexpr Wording kWarnPathNotBalanced{
    "ágát egyetlen térfogatáram sem egyenlíti ki (a lamináris és turbulens áramlás határán, Re 2320-nál a "
    "vesztesége ugrik): az újraszámított térfogatárammal az ág a kör nyomáskülönbségének {}%-át veszíti",
    "no flow balances its path (its loss jumps where the flow turns from laminar to turbulent, at Re "
    "2320): at its re-solved flow the path takes {}% of the pressure across the circuit"};
// In order, the three "{}" are the re-solved flow, the range's lower bound and its upper bound.
inline constexpr Wording kWarnFlowOutsideRange{
    "az újraszámított térfogatárama ({} m3/óra) kívül esik a {}–{} m3/óra tartományon, ezért nem érvényes",
    "its re-solved flow ({} m³/h) lies outside the range {}–{} m³/h, so it does not hold"};
// The first "{}" is the percentage of the design flow received and the second the tolerance. For
// example, "112,4" against ±10 falls outside.
inline constexpr Wording kWarnFlowOutsideTolerance{
    "a beállított szelepekkel tervezett térfogatáramának {}%-át kapja (tűrés ±{}%)",
    "gets {}% of its design flow with the valves as set (tolerance ±{}%)"};
// The "{}" is the pump's name. Its curve has no crossing with the system curve, so there is no
// operating point.
inline constexpr Wording kWarnPumpTooWeak{
    "A(z) „{}” szivattyú jelleggörbéje nem metszi a rendszer jelleggörbéjét: a szivattyú túl gyenge.",
    "The curve of the pump “{}” does not meet the system curve: the pump is too weak."};
// The first "{}" is the operating point's flow and the second the flow of the last point the maker
// gives.
inline constexpr Wording kWarnBeyondPumpCurve{
    "A munkapont ({} m3/óra) a szivattyú gyártója által megadott utolsó ponton ({} m3/óra) túl van.",
    "The operating point ({} m³/h) lies beyond the last point the pump’s maker gives ({} m³/h)."};

// The circuit's report (the command line's table, the sheet).
inline constexpr Wording kLargestCaption{"Legnagyobb hozzájárulás", "Largest contribution"};
inline constexpr Wording kIndexCircuitCaption{"Mértékadó kör", "Index circuit"};
// The flow comes first, then the head in metres.
inline constexpr Wording kOperatingPointFigures{"{} m3/óra, {} m", "{} m³/h, {} m"};
inline constexpr Wording kOperatingPointCaption{"Munkapont", "Operating point"};
inline constexpr Wording kTerminalsCaption{"Fogyasztók és előbeállításuk", "Terminals and their presetting"};
inline constexpr Wording kWarningsCaption{"Figyelmeztetések", "Warnings"};
inline constexpr Wording kCircuitSheetName{"körlap", "circuit sheet"};  // the printed sheet's document title
inline constexpr Wording kCircuitSheetSubtitle{"Kör nyomásvesztesége és szivattyú emelőmagassága",
                                               "Pressure loss of a circuit and pump head"};
// The text ends with a space so that the time can follow it directly.
inline constexpr Wording kPrintedAtCaption{"Nyomtatás ideje: ", "Printed: "};
// This is the narrow caption of the section number column.
inline constexpr Wording kSectionNumberColumn{"Sz.", "No."};
inline constexpr Wording kSheetDetailsHeading{
    "A szakaszok idomai, saját ellenállásai, szelepei és berendezései",
    "The sections' fittings, own resistances, valves and components"};
// This is the word for the page count on the printed sheet.
inline constexpr Wording kPageWord{"oldal", "page"};

// The circuit's windows: commands, the selected section's lists, and the
// questions about files.
inline constexpr Wording kCircuitCommand{"Kör…", "Circuit…"};
inline constexpr Wording kUntitledCircuit{"Névtelen kör", "Untitled circuit"};
// The "&" marks the next letter as the menu's keyboard access letter, so the two menus use
// different letters.
inline constexpr Wording kFileMenu{"&Fájl", "&File"};
inline constexpr Wording kEditMenu{"&Szerkesztés", "&Edit"};
inline constexpr Wording kNewCircuit{"Új kör", "New circuit"};
// A trailing "…" marks commands that open a further dialog before they act, such as Open, Save as
// and Print. Save has none.
inline constexpr Wording kOpenCircuit{"Megnyitás…", "Open…"};
inline constexpr Wording kRecentCircuits{"Legutóbbi körök", "Recent circuits"};
inline constexpr Wording kSaveCircuit{"Mentés", "Save"};
inline constexpr Wording kSaveCircuitAs{"Mentés másként…", "Save as…"};
inline constexpr Wording kPrintCircuit{"Nyomtatás…", "Print…"};
inline constexpr Wording kCloseCircuit{"Bezárás", "Close"};
inline constexpr Wording kUndo{"Visszavonás", "Undo"};
// This is the Redo command paired with kUndo; the Hungarian uses "Mégis".
inline constexpr Wording kRedo{"Mégis", "Redo"};
inline constexpr Wording kAddSection{"Szakasz hozzáadása", "Add section"};
inline constexpr Wording kSectionFromWindow{"Szakasz a főablakból", "Section from the main window"};
inline constexpr Wording kRemoveSection{"Szakasz törlése", "Delete section"};
inline constexpr Wording kMoveSectionUp{"Fel", "Up"};
inline constexpr Wording kMoveSectionDown{"Le", "Down"};
inline constexpr Wording kAddBranch{"Leágazás", "Branch"};
// This command opens the dialog that kMoveUnderTitle and kMoveUnderPrompt word.
inline constexpr Wording kMoveUnder{"Áthelyezés más szakasz alá…", "Move under another section…"};
inline constexpr Wording kMoveUnderTitle{"Áthelyezés", "Move"};
// The "{}" is the section being moved. Its branches go with it.
inline constexpr Wording kMoveUnderPrompt{"Melyik szakasz alá kerüljön a(z) {} az ágaival?",
                                          "Under which section should {} go, with its branches?"};
// This choice in the move dialog places the section with no parent, fed directly by the pump.
inline constexpr Wording kFedByPump{"Közvetlenül a szivattyú után", "Directly after the pump"};
// This refuses a move under one of the section's own branches, because that would make the section
// its own ancestor.
inline constexpr Wording kMoveUnderOwnBranch{"Egy szakasz nem kerülhet a saját ágai alá!",
                                             "A section cannot go under its own branches!"};
// The first "{}" is the section and the second the number of sections under it. The two answers
// follow as kRemoveWithBranches and kRemoveOnlySection.
inline constexpr Wording kRemoveBranchesQuestion{
    "A(z) {} alatt {} további szakasz van. Az ágaival együtt törli, vagy csak ezt a szakaszt (az ágai az "
    "előtte levő szakaszra kerülnek)?",
    "{} has {} more sections under it. Delete it with its branches, or only this section (its branches go to "
    "the section before it)?"};
inline constexpr Wording kRemoveWithBranches{"Ágaival együtt", "With its branches"};
inline constexpr Wording kRemoveOnlySection{"Csak ezt a szakaszt", "Only this section"};
inline constexpr Wording kCollapseBranches{"Ágak elrejtése", "Hide branches"};
inline constexpr Wording kExpandBranches{"Ágak megjelenítése", "Show branches"};
// The mark is the same in both languages, so it is a plain string_view and not a Wording.
inline constexpr std::string_view kIndexPathMark = "▶";
// The legend repeats the "▶" literally, so changing kIndexPathMark leaves it showing the old mark.
inline constexpr Wording kIndexPathLegend{"▶ a mértékadó kör útja", "▶ the index circuit’s path"};
inline constexpr Wording kOnIndexPath{"a mértékadó kör útján", "on the index circuit’s path"};
// This note marks a flow taken as the branches' sum rather than given.
inline constexpr Wording kFlowFromBranchesNote{"az ágak térfogatáramának összege",
                                               "the sum of its branches' flows"};
inline constexpr Wording kOutsideToleranceNote{"a tűrésen kívül", "outside the tolerance"};
inline constexpr Wording kBranchesHidden{"ágai elrejtve", "branches hidden"};
// This is the tooltip for the ResolvedPercent column.
inline constexpr Wording kResolvedPercentTip{
    "A beállított szelepekkel kapott térfogatáram a tervezett százalékában; a tűrésen kívüli színezve",
    "The flow obtained with the valves as set, as a percentage of the design flow; coloured outside the "
    "tolerance"};
inline constexpr Wording kCopyCircuit{"Másolás", "Copy"};
inline constexpr Wording kSectionsCaption{"Szakaszok", "Sections"};
inline constexpr Wording kFittingsCaption{"Idomok", "Fittings"};
inline constexpr Wording kZetasCaption{"Saját ζ", "Own ζ"};
inline constexpr Wording kValvesCaption{"Szelepek", "Valves"};
inline constexpr Wording kComponentsCaption{"Berendezések", "Components"};
inline constexpr Wording kFittingColumn{"Idom", "Fitting"};
inline constexpr Wording kCountColumn{"Darab", "Count"};
inline constexpr Wording kKColumn{"K", "K"};
inline constexpr Wording kEntryNameColumn{"Megnevezés", "Name"};
inline constexpr Wording kZetaColumn{"ζ", "ζ"};
// The Hungarian writes the unit "m3/h" and the English "m³/h", as in the messages above.
inline constexpr Wording kKvColumn{"Kv [m3/h]", "Kv [m³/h]"};
inline constexpr Wording kPressureDropColumn{"Δp [kPa]", "Δp [kPa]"};
inline constexpr Wording kAddEntry{"Hozzáadás", "Add"};
inline constexpr Wording kRemoveEntry{"Törlés", "Delete"};
// The table column sums components in pascals, while the list enters them in kPa. The tooltip and
// the note below both state this so the units are not mixed up.
inline constexpr Wording kComponentsColumnTip{
    "A berendezések nyomásesése pascalban; a kiválasztott szakasz Berendezések listája kPa-ban adja meg őket",
    "The components' pressure drop in pascals; the selected section's Components list gives them in kPa"};
inline constexpr Wording kComponentsNote{"A nyomásesés kPa-ban; a táblázat pascalban összegzi.",
                                         "The pressure drop in kPa; the table sums it in pascals."};
// This is the tooltip for the Share column, which is shown only in the windows.
inline constexpr Wording kShareColumnTip{
    "A szakasz része a kör nyomásveszteségéből; a fejlécre kattintva e szerint rendez",
    "The section's share of the circuit's pressure loss; click the header to sort by it"};
// The window's empty-circuit text offers only adding a section; the web page's kEmptyCircuitPage
// also offers taking one from the calculation or opening a file.
inline constexpr Wording kEmptyCircuit{"A kör még üres. Adjon hozzá egy szakaszt:",
                                       "The circuit is still empty. Add a section:"};
// Circuit files carry the ".kor" extension in both languages.
inline constexpr Wording kCircuitFileFilter{"Kör (*.kor)", "Circuit (*.kor)"};
inline constexpr Wording kUnsavedQuestion{"A kör változásai nincsenek mentve. Menti őket?",
                                          "The circuit's changes are not saved. Save them?"};
inline constexpr Wording kSave{"Mentés", "Save"};
inline constexpr Wording kDiscard{"Elvetés", "Discard"};
inline constexpr Wording kRecoveryQuestion{
    "A program legutóbb nem zárult be rendesen, és egy kör mentetlen változásai megmaradtak. Visszaállítja "
    "őket?",
    "The program did not close properly last time, and a circuit's unsaved changes were kept. Restore them?"};
inline constexpr Wording kRestore{"Visszaállítás", "Restore"};
// It ends with ": " so that a lower-case reason such as kNoSpaceLeft or kWriteFailed can follow
// it.
inline constexpr Wording kFileNotSaved{"A kör nem menthető: ", "The circuit cannot be saved: "};
// This is the opening of a read failure, followed by reasons such as kNoSuchFile or kIsAFolder.
inline constexpr Wording kFileNotRead{"nem olvasható: ", "cannot be read: "};
inline constexpr Wording kNoSpaceLeft{"nincs elég hely a lemezen", "not enough space on the disk"};
inline constexpr Wording kNotAllowedToWrite{"nincs jogosultság az íráshoz", "no permission to write"};
inline constexpr Wording kWriteFailed{"írási hiba", "write error"};
inline constexpr Wording kNoSuchFile{"nincs ilyen fájl", "no such file"};
inline constexpr Wording kNotAllowedToRead{"nincs jogosultság az olvasásához", "no permission to read it"};
inline constexpr Wording kIsAFolder{"ez egy mappa, nem fájl", "this is a folder, not a file"};
inline constexpr Wording kReadFailed{"olvasási hiba", "read error"};

// The presetting valves' tables, the pump, and the fitter's list.
inline constexpr Wording kPresettingTab{"Előbeállítás", "Presetting"};
inline constexpr Wording kValveTableChoice{"Szeleptáblázat:", "Valve table:"};
inline constexpr Wording kNoPresettingValve{"nincs előbeállító szelep", "no presetting valve"};
// The leading space lets it follow a table's name directly in the choice list.
inline constexpr Wording kInCircuitMark{" (a körben)", " (in the circuit)"};
inline constexpr Wording kOnlyOnTerminals{
    "Előbeállító szelep csak ág nélküli szakaszon (fogyasztón) lehet.",
    "A presetting valve can only be on a section without branches (a terminal)."};
inline constexpr Wording kNewValveTable{"Új táblázat…", "New table…"};
inline constexpr Wording kEditValveTable{"Táblázat szerkesztése…", "Edit table…"};
inline constexpr Wording kValveTableTitle{"Szeleptáblázat", "Valve table"};
inline constexpr Wording kTableNameCaption{"Név:", "Name:"};
inline constexpr Wording kSourceCaption{"Forrás:", "Source:"};
inline constexpr Wording kTableKindCaption{"Beállítás módja:", "Setting:"};
// These are the two kinds of valve table: named steps, or numbered handwheel positions, which must
// increase.
inline constexpr Wording kSteppedKind{"Lépcsős (megnevezett állások)", "Stepped (named settings)"};
inline constexpr Wording kContinuousKind{"Folyamatos (számozott kézikerék)",
                                         "Continuous (numbered handwheel)"};
inline constexpr Wording kSettingColumn{"Állás", "Setting"};
inline constexpr Wording kAddRow{"Sor hozzáadása", "Add row"};
inline constexpr Wording kRemoveRow{"Sor törlése", "Delete row"};
inline constexpr Wording kRemoveFromLibrary{"Törlés a könyvtárból", "Delete from the library"};
// This names a row of the valve table in the editor's messages.
inline constexpr Wording kRowPlace{"{}. sor", "row {}"};
// This is the format name a valve table library file carries. kFileNotValveLibrary below spells it
// out again, so the two must change together.
inline constexpr std::string_view kValveLibraryFormat = "sorvane-flow-valve-tables";
inline constexpr Wording kFileNotValveLibrary{
    "nem szeleptáblázat-fájl (a „format” nem „sorvane-flow-valve-tables”)",
    "is not a valve table file (its “format” is not “sorvane-flow-valve-tables”)"};
// The "{}" is the one library version this program reads.
inline constexpr Wording kLibraryVersionUnknown{"ez a program az {}. változatot olvassa",
                                                "this program reads version {}"};
// The "{}" is the reason the library could not be read. An unreadable library is left as it is
// rather than overwritten.
inline constexpr Wording kLibraryUnreadable{
    "A szeleptáblázatok könyvtára nem olvasható, ezért nem íródik felül: {}",
    "The library of valve tables cannot be read, so it is not written over: {}"};
// The "{}" is the reason the table was not stored.
inline constexpr Wording kLibraryNotSaved{"A szeleptáblázat nem került a könyvtárba: {}",
                                          "The valve table did not go into the library: {}"};
inline constexpr Wording kPumpCommand{"Szivattyú…", "Pump…"};
inline constexpr Wording kPumpTitle{"Szivattyú", "Pump"};
inline constexpr Wording kPumpNameCaption{"Szivattyú neve:", "Pump name:"};
inline constexpr Wording kPumpFlowColumn{"Q [m3/óra]", "Q [m³/h]"};
inline constexpr Wording kPumpHeadColumn{"H [m]", "H [m]"};
// With no pump curve given, the pump is taken to supply exactly the circuit's loss.
inline constexpr Wording kNoPump{"nincs megadva (a szivattyú a kör veszteségét tartja)",
                                 "not given (the pump holds the circuit's loss)"};
inline constexpr Wording kRemovePump{"Jelleggörbe törlése", "Delete curve"};
inline constexpr Wording kPumpCurveLegend{"Szivattyú jelleggörbéje", "Pump curve"};
inline constexpr Wording kSystemCurveLegend{"Rendszer jelleggörbéje", "System curve"};
inline constexpr Wording kMakerPointsLegend{"Gyártói pontok", "Maker's points"};
inline constexpr Wording kPumpChartCaption{"A szivattyú és a rendszer jelleggörbéje",
                                           "The pump curve and the system curve"};
// The same three-point minimum as kPumpTooFewPoints applies. The re-solve must also have finished.
inline constexpr Wording kNoPumpChart{
    "A jelleggörbékhez legalább három pont kell, és az újraszámításnak el kell végződnie.",
    "The curves need at least three points, and the re-solve must finish."};
// This is the window title; kPresettingListName is the lower-case title of the printed list.
inline constexpr Wording kPresettingListTitle{"Beszabályozási lista", "Presetting list"};
inline constexpr Wording kPresettingListName{"beszabályozási lista",
                                             "presetting list"};  // the printed list's document title
inline constexpr Wording kPrintPresettingList{"Beszabályozási lista nyomtatása…", "Print presetting list…"};
inline constexpr Wording kCopyPresettingList{"Beszabályozási lista másolása", "Copy presetting list"};
inline constexpr Wording kNoTerminals{"A körnek még nincs fogyasztója.", "The circuit has no terminals yet."};

// The web page's circuit view.
inline constexpr Wording kOpenCircuitFile{"Kör megnyitása", "Open circuit"};
inline constexpr Wording kSaveCircuitFile{"Kör mentése", "Save circuit"};
inline constexpr Wording kSectionFromCalculation{"Szakasz a számításból", "Section from the calculation"};
inline constexpr Wording kBackToCalculation{"Vissza a számításhoz", "Back to the calculation"};
inline constexpr Wording kSelectedSection{"Kiválasztott szakasz", "Selected section"};
// The web page offers to restore a circuit that the browser's storage kept.
inline constexpr Wording kStoredCircuitQuestion{
    "A böngésző megőrizte a legutóbb szerkesztett kört. Visszaállítja?",
    "The browser kept the circuit edited last. Restore it?"};
inline constexpr Wording kSaved{"Mentve", "Saved"};
inline constexpr Wording kCircuitInputs{"A kör adatai", "The circuit's data"};
inline constexpr Wording kTotalsCaption{"Összesítés", "Totals"};
inline constexpr Wording kBackToSection{"Vissza a szakaszhoz", "Back to the section"};
inline constexpr Wording kEmptyCircuitPage{
    "A kör még üres. Adjon hozzá egy szakaszt, vegye át a számításból, vagy nyisson meg egy körfájlt.",
    "The circuit is still empty. Add a section, take one from the calculation, or open a circuit file."};
// The browser's storage refused the save, so the user is told to save to a file instead.
inline constexpr Wording kStorageRefused{
    "A böngésző nem tudja megőrizni a kör változásait (a tárhelye megtelt, vagy nem engedi): mentse a kört "
    "fájlba!",
    "The browser cannot keep the circuit's changes (its storage is full, or it does not allow it): save the "
    "circuit to a file!"};
// This is shown when part of the web page failed to load.
inline constexpr Wording kPageNotLoaded{
    "Az oldal egy része nem töltődött be. Ellenőrizze a hálózati kapcsolatot, majd töltse be újra az oldalt.",
    "Part of the page has not loaded. Check the network connection, then reload the page."};
