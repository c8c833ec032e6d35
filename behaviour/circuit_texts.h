// The circuit's texts: its table's captions and the messages of its rules
// and of its file's reader, in Hungarian as the window's.
#pragma once

#include <string_view>

inline constexpr std::string_view kCircuitTitle = "Kör";
inline constexpr std::string_view kCircuitNameCaption = "A kör neve:";
inline constexpr std::string_view kFittingDataCaption = "Idomok adatai:";
inline constexpr std::string_view kMarginCaption = "Ráhagyás [%]:";
inline constexpr std::string_view kToleranceCaption = "Tűrés [%]:";
inline constexpr std::string_view kTotalLossCaption = "Összes nyomásveszteség [kPa]";
inline constexpr std::string_view kPumpHeadCaption = "Szivattyú emelőmagasság [m]";
inline constexpr std::string_view kLargestMark = "legnagyobb";
inline constexpr std::string_view kNewSectionLabel = "Szakasz";

// The rules of a section's own entries and of the circuit's margin.
inline constexpr std::string_view kMarginRange = "A ráhagyás 0 és 100% között lehet!";
inline constexpr std::string_view kCountTooSmall = "A darabszám legalább 1 kell legyen!";
inline constexpr std::string_view kCountNotWhole = "A darabszám egész szám kell legyen!";
inline constexpr std::string_view kKvNotPositive = "A Kv pozitív kell legyen!";
inline constexpr std::string_view kZetaNegative = "A ζ nem lehet negatív!";
inline constexpr std::string_view kPressureDropNegative = "A nyomásesés nem lehet negatív!";
inline constexpr std::string_view kFiguresTooLarge = "Túl nagy a szakasz nyomásvesztesége!";
inline constexpr std::string_view kNoSuchPipeType = "Válasszon csőtípust";
inline constexpr std::string_view kNoSuchSize = "Válasszon csőméretet";

// The file reader's messages. "{}" stands for what the message names.
inline constexpr std::string_view kFileNotJson = "nem JSON formátumú (a hiba a(z) {}. sorban van)";
inline constexpr std::string_view kFileNotCircuit = "nem körfájl (a „format” nem „sorvane-flow-circuit”)";
inline constexpr std::string_view kFileTooNew =
    "a program egy újabb változatának formátuma ({}. változat); ez a program az 1. és a 2. változatot "
    "olvassa";
inline constexpr std::string_view kKeyOfLaterVersion =
    "a formátum 2. változatának kulcsa, az 1. változatú fájlban nem állhat";
inline constexpr std::string_view kFlowOrHeatOrBranches =
    "vagy „flow_m3h”, vagy „heatOutput_kW” és „temperatureDifference_K” kell, vagy egyik sem (az ágak "
    "összege)";
inline constexpr std::string_view kToleranceRange = "A tűrés 0 és 100% között lehet (a 0 nem)!";
inline constexpr std::string_view kPumpPointNegative = "nem lehet negatív";
inline constexpr std::string_view kPumpFlowNotIncreasing = "a szivattyú pontjainak térfogatárama nőjön!";
inline constexpr std::string_view kPumpTooFewPoints = "a szivattyú jelleggörbéjéhez legalább három pont kell";
inline constexpr std::string_view kKeyMissing = "hiányzik";
inline constexpr std::string_view kKeyUnknown = "ismeretlen kulcs";
inline constexpr std::string_view kNotAnObject = "objektumnak kell lennie";
inline constexpr std::string_view kNotAList = "listának kell lennie";
inline constexpr std::string_view kNotAText = "szövegnek kell lennie";
inline constexpr std::string_view kNotANumberKey = "számnak kell lennie";
inline constexpr std::string_view kNotAWholeNumber = "egész számnak kell lennie";
inline constexpr std::string_view kNotInList = "„{}” nincs a lista elemei között";
inline constexpr std::string_view kSizeOfOtherType = "„{}” nem mérete a választott csőtípusnak";
inline constexpr std::string_view kFlowOrHeat =
    "pontosan az egyik kell: „flow_m3h”, vagy „heatOutput_kW” és „temperatureDifference_K”";
inline constexpr std::string_view kKeyTwice = "kétszer szerepel";
inline constexpr std::string_view kNumberTooLarge = "túl nagy szám (nagyobb a legnagyobb ábrázolhatónál)";
inline constexpr std::string_view kVersionTooSmall = "legalább 1 kell legyen";
inline constexpr std::string_view kNestedTooDeep =
    "túl mélyen egymásba ágyazott értékek (legfeljebb {} szint)";
inline constexpr std::string_view kNulInText = "nem tartalmazhat NUL karaktert";
inline constexpr std::string_view kFileTooLarge = "túl nagy: a körfájl legfeljebb {} MB lehet";
inline constexpr std::string_view kTableNameEmpty = "a szelep táblázatának neve nem lehet üres";
inline constexpr std::string_view kTableSourceEmpty =
    "meg kell adni a táblázat forrását (a gyártó adatlapja vagy mérés)";
inline constexpr std::string_view kTableWithoutRows = "legalább egy állás kell";
inline constexpr std::string_view kKvNotIncreasing = "a Kv állásról állásra nőjön!";
inline constexpr std::string_view kSettingEmpty = "az állás neve nem lehet üres";
inline constexpr std::string_view kPositionNotIncreasing =
    "a folyamatos beállítású szelep állásai számok, növekvő sorrendben";
inline constexpr std::string_view kTableNameTwice = "két szeleptáblázat neve is „{}”";
inline constexpr std::string_view kParentNotEarlier = "egy előbbi szakasz sorszáma kell legyen";
inline constexpr std::string_view kTerminalWithoutFlow =
    "ágai nincsenek, ezért meg kell adni a térfogatáramát (vagy hőteljesítményét)";
inline constexpr std::string_view kPresettingOnBranching =
    "előbeállító szelep csak ág nélküli szakaszon (fogyasztónál) lehet";
inline constexpr std::string_view kNoSuchTable = "nincs „{}” nevű szeleptáblázat a körben";
inline constexpr std::string_view kSectionPlace = "{}. szakasz";
inline constexpr std::string_view kEntryPlace = "{}. elem";

// The tree's warnings: what the designer should look at.
inline constexpr std::string_view kWarnFlowBelowBranches =
    "a térfogatárama ({} m3/óra) kisebb, mint ágai térfogatáramának összege ({} m3/óra)";
inline constexpr std::string_view kWarnThrottleBeyondTable =
    "a(z) „{}” szelep nem tud eléggé fojtani: a szükséges Kv ({} m3/h) kisebb a legkisebb állásáénál ({} "
    "m3/h), így a fogyasztó a tervezettnél több vizet kap";
inline constexpr std::string_view kWarnNoiseRisk =
    "a szelepen szükséges nyomásesés {} kPa, több mint 20 kPa: a termosztatikus szelep zajos lehet, a kör "
    "elejére nyomáskülönbség-szabályozó kell";

// The re-solve: why it gives no figures, and what to look at.
inline constexpr std::string_view kResolveNeedsSums =
    "Az újraszámítás csak akkor végezhető el, ha minden ágas szakasz az ágai térfogatáramának összegét "
    "viszi; "
    "{} saját térfogatáramot ad meg.";
inline constexpr std::string_view kResolveOutOfRange =
    "Az újraszámítás leállt: {} térfogatárama kilépne a 0,01–100 m3/óra tartományból ({} m3/óra).";
inline constexpr std::string_view kWarnFlowOutsideTolerance =
    "a beállított szelepekkel tervezett térfogatáramának {}%-át kapja (tűrés ±{}%)";
inline constexpr std::string_view kWarnPumpTooWeak =
    "A(z) „{}” szivattyú jelleggörbéje nem metszi a rendszer jelleggörbéjét: a szivattyú túl gyenge.";
inline constexpr std::string_view kWarnBeyondPumpCurve =
    "A munkapont ({} m3/óra) a szivattyú gyártója által megadott utolsó ponton ({} m3/óra) túl van.";

// The circuit's report (the command line's table, the sheet).
inline constexpr std::string_view kLargestCaption = "Legnagyobb hozzájárulás";
inline constexpr std::string_view kIndexCircuitCaption = "Mértékadó kör";
inline constexpr std::string_view kOperatingPointCaption = "Munkapont";
inline constexpr std::string_view kTerminalsCaption = "Fogyasztók és előbeállításuk";
inline constexpr std::string_view kWarningsCaption = "Figyelmeztetések";
inline constexpr std::string_view kCircuitSheetName = "körlap";  // the printed sheet's document title
inline constexpr std::string_view kCircuitSheetSubtitle = "Kör nyomásvesztesége és szivattyú emelőmagassága";
inline constexpr std::string_view kPrintedAtCaption = "Nyomtatás ideje: ";
inline constexpr std::string_view kSectionNumberColumn = "Sz.";
inline constexpr std::string_view kSheetDetailsHeading =
    "A szakaszok idomai, saját ellenállásai, szelepei és berendezései";
inline constexpr std::string_view kPageWord = "oldal";

// The circuit's windows: commands, the selected section's lists, and the
// questions about files.
inline constexpr std::string_view kCircuitCommand = "Kör…";
inline constexpr std::string_view kUntitledCircuit = "Névtelen kör";
inline constexpr std::string_view kFileMenu = "&Fájl";
inline constexpr std::string_view kEditMenu = "&Szerkesztés";
inline constexpr std::string_view kNewCircuit = "Új kör";
inline constexpr std::string_view kOpenCircuit = "Megnyitás…";
inline constexpr std::string_view kRecentCircuits = "Legutóbbi körök";
inline constexpr std::string_view kSaveCircuit = "Mentés";
inline constexpr std::string_view kSaveCircuitAs = "Mentés másként…";
inline constexpr std::string_view kPrintCircuit = "Nyomtatás…";
inline constexpr std::string_view kCloseCircuit = "Bezárás";
inline constexpr std::string_view kUndo = "Visszavonás";
inline constexpr std::string_view kRedo = "Mégis";
inline constexpr std::string_view kAddSection = "Szakasz hozzáadása";
inline constexpr std::string_view kSectionFromWindow = "Szakasz a főablakból";
inline constexpr std::string_view kRemoveSection = "Szakasz törlése";
inline constexpr std::string_view kMoveSectionUp = "Fel";
inline constexpr std::string_view kMoveSectionDown = "Le";
inline constexpr std::string_view kAddBranch = "Leágazás";
inline constexpr std::string_view kMoveUnder = "Áthelyezés más szakasz alá…";
inline constexpr std::string_view kMoveUnderTitle = "Áthelyezés";
inline constexpr std::string_view kMoveUnderPrompt = "Melyik szakasz alá kerüljön a(z) {} az ágaival?";
inline constexpr std::string_view kFedByPump = "Közvetlenül a szivattyú után";
inline constexpr std::string_view kMoveUnderOwnBranch = "Egy szakasz nem kerülhet a saját ágai alá!";
inline constexpr std::string_view kRemoveBranchesQuestion =
    "A(z) {} alatt {} további szakasz van. Az ágaival együtt törli, vagy csak ezt a szakaszt (az ágai az "
    "előtte levő szakaszra kerülnek)?";
inline constexpr std::string_view kRemoveWithBranches = "Ágaival együtt";
inline constexpr std::string_view kRemoveOnlySection = "Csak ezt a szakaszt";
inline constexpr std::string_view kCollapseBranches = "Ágak elrejtése";
inline constexpr std::string_view kExpandBranches = "Ágak megjelenítése";
inline constexpr std::string_view kIndexPathMark = "▶";
inline constexpr std::string_view kIndexPathLegend = "▶ a mértékadó kör útja";
inline constexpr std::string_view kOnIndexPath = "a mértékadó kör útján";
inline constexpr std::string_view kFlowFromBranchesNote = "az ágak térfogatáramának összege";
inline constexpr std::string_view kOutsideToleranceNote = "a tűrésen kívül";
inline constexpr std::string_view kBranchesHidden = "ágai elrejtve";
inline constexpr std::string_view kResolvedPercentTip =
    "A beállított szelepekkel kapott térfogatáram a tervezett százalékában; a tűrésen kívüli színezve";
inline constexpr std::string_view kCopyCircuit = "Másolás";
inline constexpr std::string_view kSectionsCaption = "Szakaszok";
inline constexpr std::string_view kFittingsCaption = "Idomok";
inline constexpr std::string_view kZetasCaption = "Saját ζ";
inline constexpr std::string_view kValvesCaption = "Szelepek";
inline constexpr std::string_view kComponentsCaption = "Berendezések";
inline constexpr std::string_view kFittingColumn = "Idom";
inline constexpr std::string_view kCountColumn = "Darab";
inline constexpr std::string_view kKColumn = "K";
inline constexpr std::string_view kEntryNameColumn = "Megnevezés";
inline constexpr std::string_view kZetaColumn = "ζ";
inline constexpr std::string_view kKvColumn = "Kv [m3/h]";
inline constexpr std::string_view kPressureDropColumn = "Δp [kPa]";
inline constexpr std::string_view kAddEntry = "Hozzáadás";
inline constexpr std::string_view kRemoveEntry = "Törlés";
inline constexpr std::string_view kComponentsColumnTip =
    "A berendezések nyomásesése pascalban; a kiválasztott szakasz Berendezések listája kPa-ban adja meg őket";
inline constexpr std::string_view kComponentsNote = "A nyomásesés kPa-ban; a táblázat pascalban összegzi.";
inline constexpr std::string_view kShareColumnTip =
    "A szakasz része a kör nyomásveszteségéből; a fejlécre kattintva e szerint rendez";
inline constexpr std::string_view kEmptyCircuit = "A kör még üres. Adjon hozzá egy szakaszt:";
inline constexpr std::string_view kCircuitFileFilter = "Kör (*.kor)";
inline constexpr std::string_view kUnsavedQuestion = "A kör változásai nincsenek mentve. Menti őket?";
inline constexpr std::string_view kSave = "Mentés";
inline constexpr std::string_view kDiscard = "Elvetés";
inline constexpr std::string_view kRecoveryQuestion =
    "A program legutóbb nem zárult be rendesen, és egy kör mentetlen változásai megmaradtak. Visszaállítja "
    "őket?";
inline constexpr std::string_view kRestore = "Visszaállítás";
inline constexpr std::string_view kFileNotSaved = "A kör nem menthető: ";
inline constexpr std::string_view kFileNotRead = "nem olvasható: ";
inline constexpr std::string_view kNoSpaceLeft = "nincs elég hely a lemezen";
inline constexpr std::string_view kNotAllowedToWrite = "nincs jogosultság az íráshoz";
inline constexpr std::string_view kWriteFailed = "írási hiba";
inline constexpr std::string_view kNoSuchFile = "nincs ilyen fájl";
inline constexpr std::string_view kNotAllowedToRead = "nincs jogosultság az olvasásához";
inline constexpr std::string_view kIsAFolder = "ez egy mappa, nem fájl";
inline constexpr std::string_view kReadFailed = "olvasási hiba";

// The presetting valves' tables, the pump, and the fitter's list.
inline constexpr std::string_view kPresettingTab = "Előbeállítás";
inline constexpr std::string_view kValveTableChoice = "Szeleptáblázat:";
inline constexpr std::string_view kNoPresettingValve = "nincs előbeállító szelep";
inline constexpr std::string_view kInCircuitMark = " (a körben)";
inline constexpr std::string_view kOnlyOnTerminals =
    "Előbeállító szelep csak ág nélküli szakaszon (fogyasztón) lehet.";
inline constexpr std::string_view kNewValveTable = "Új táblázat…";
inline constexpr std::string_view kEditValveTable = "Táblázat szerkesztése…";
inline constexpr std::string_view kValveTableTitle = "Szeleptáblázat";
inline constexpr std::string_view kTableNameCaption = "Név:";
inline constexpr std::string_view kSourceCaption = "Forrás:";
inline constexpr std::string_view kTableKindCaption = "Beállítás módja:";
inline constexpr std::string_view kSteppedKind = "Lépcsős (megnevezett állások)";
inline constexpr std::string_view kContinuousKind = "Folyamatos (számozott kézikerék)";
inline constexpr std::string_view kSettingColumn = "Állás";
inline constexpr std::string_view kAddRow = "Sor hozzáadása";
inline constexpr std::string_view kRemoveRow = "Sor törlése";
inline constexpr std::string_view kRemoveFromLibrary = "Törlés a könyvtárból";
inline constexpr std::string_view kRowPlace = "{}. sor";
inline constexpr std::string_view kValveLibraryFormat = "sorvane-flow-valve-tables";
inline constexpr std::string_view kFileNotValveLibrary =
    "nem szeleptáblázat-fájl (a „format” nem „sorvane-flow-valve-tables”)";
inline constexpr std::string_view kLibraryVersionUnknown = "ez a program az {}. változatot olvassa";
inline constexpr std::string_view kLibraryUnreadable =
    "A szeleptáblázatok könyvtára nem olvasható, ezért nem íródik felül: {}";
inline constexpr std::string_view kLibraryNotSaved = "A szeleptáblázat nem került a könyvtárba: {}";
inline constexpr std::string_view kPumpCommand = "Szivattyú…";
inline constexpr std::string_view kPumpTitle = "Szivattyú";
inline constexpr std::string_view kPumpNameCaption = "Szivattyú neve:";
inline constexpr std::string_view kPumpFlowColumn = "Q [m3/óra]";
inline constexpr std::string_view kPumpHeadColumn = "H [m]";
inline constexpr std::string_view kNoPump = "nincs megadva (a szivattyú a kör veszteségét tartja)";
inline constexpr std::string_view kRemovePump = "Jelleggörbe törlése";
inline constexpr std::string_view kPumpCurveLegend = "Szivattyú jelleggörbéje";
inline constexpr std::string_view kSystemCurveLegend = "Rendszer jelleggörbéje";
inline constexpr std::string_view kMakerPointsLegend = "Gyártói pontok";
inline constexpr std::string_view kPumpChartCaption = "A szivattyú és a rendszer jelleggörbéje";
inline constexpr std::string_view kNoPumpChart =
    "A jelleggörbékhez legalább három pont kell, és az újraszámításnak el kell végződnie.";
inline constexpr std::string_view kPresettingListTitle = "Beszabályozási lista";
inline constexpr std::string_view kPresettingListName =
    "beszabályozási lista";  // the printed list's document title
inline constexpr std::string_view kPrintPresettingList = "Beszabályozási lista nyomtatása…";
inline constexpr std::string_view kCopyPresettingList = "Beszabályozási lista másolása";
inline constexpr std::string_view kNoTerminals = "A körnek még nincs fogyasztója.";

// The web page's circuit view.
inline constexpr std::string_view kOpenCircuitFile = "Kör megnyitása";
inline constexpr std::string_view kSaveCircuitFile = "Kör mentése";
inline constexpr std::string_view kSectionFromCalculation = "Szakasz a számításból";
inline constexpr std::string_view kBackToCalculation = "Vissza a számításhoz";
inline constexpr std::string_view kSelectedSection = "Kiválasztott szakasz";
inline constexpr std::string_view kStoredCircuitQuestion =
    "A böngésző megőrizte a legutóbb szerkesztett kört. Visszaállítja?";
inline constexpr std::string_view kSaved = "Mentve";
inline constexpr std::string_view kCircuitInputs = "A kör adatai";
inline constexpr std::string_view kTotalsCaption = "Összesítés";
inline constexpr std::string_view kBackToSection = "Vissza a szakaszhoz";
inline constexpr std::string_view kEmptyCircuitPage =
    "A kör még üres. Adjon hozzá egy szakaszt, vegye át a számításból, vagy nyisson meg egy körfájlt.";
inline constexpr std::string_view kStorageRefused =
    "A böngésző nem tudja megőrizni a kör változásait (a tárhelye megtelt, vagy nem engedi): mentse a kört "
    "fájlba!";
inline constexpr std::string_view kPageNotLoaded =
    "Az oldal egy része nem töltődött be. Ellenőrizze a hálózati kapcsolatot, majd töltse be újra az oldalt.";
