// Every text the window shows, in one place, so that the desktop window and
// the web page say the same, letter for letter. Captions end in a colon as
// the window writes them; "&" marks a button's access key.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "pressure_loss.h"

// The program's name, which is also the window's caption, and the window's
// fixed texts.
inline constexpr std::string_view kProgramName = "Sorvane - Flow";
inline constexpr std::string_view kInputPanelTitle = "Bemenő adatok";
inline constexpr std::string_view kResultsPanelTitle = "Számított adatok";
inline constexpr std::string_view kCalculateButton = "&Számítás";
inline constexpr std::string_view kExitButton = "&Kilépés";
inline constexpr std::string_view kBannerName = "Vavizir-Irod";
inline constexpr std::string_view kDistributorLine = "Információ: Vavizir-Irod";
inline constexpr std::string_view kDistributorAddress = "www.vavizir-irod.example";
inline constexpr std::string_view kStraightSectionsNote =
    "Figyelem!   A program csak az egyenes csővezeték szakaszok nyomásveszteségét számolja.";

// The input captions.
inline constexpr std::string_view kFluidCaption = "Az áramló közeg:";
inline constexpr std::string_view kPipeTypeCaption = "Csővezeték típusa:";
inline constexpr std::string_view kPipeSizeCaption = "Csővezeték mérete:";
inline constexpr std::string_view kLengthCaption = "Csővezeték hossza [m]:";
inline constexpr std::string_view kFlowCaption = "Térfogatáram [m3/óra]:";
inline constexpr std::string_view kTemperatureCaption = "Áramló közeg hőmérséklete:";

// The messages, and the title of those about the inputs.
inline constexpr std::string_view kInputErrorTitle = "Hibás bemenő adat";
inline constexpr std::string_view kNotANumber = "Kérem adjon meg számot!";
inline constexpr std::string_view kFlowRange = "A térfogatáram 0,01 és 100 m3/h között lehet!";
inline constexpr std::string_view kTemperatureRange = "A hőmérséklet 0 és 100°C között lehet!";
inline constexpr std::string_view kLengthNotPositive = "A csőhossz pozitív kell legyen!";
inline constexpr std::string_view kLengthTooLarge = "A csőhossz túl nagy!";
inline constexpr std::string_view kGradientTooHigh =
    "Túl magas a surlódási nyomásveszteség! Válasszon nagyobb csőméretet, vagy alacsonyabb térfogatáramot!";
inline constexpr std::string_view kLossTooLarge =
    "Túl nagy a csővezeték nyomásvesztesége! Adjon meg rövidebb csőhosszt!";
inline constexpr std::string_view kChoosePipeType = "Válasszon csőtípust";

// The flow from a heat output: the window's context-menu entry on the flow
// field (and the dialog's title without its dots), the web page's button,
// the dialog's fields, lines, messages and buttons.
inline constexpr std::string_view kHeatFlowCommand = "Térfogatáram hőteljesítményből…";
inline constexpr std::string_view kHeatFlowTitle = "Térfogatáram hőteljesítményből";
inline constexpr std::string_view kHeatFlowButton = "Hőteljesítményből…";
inline constexpr std::string_view kHeatOutputCaption = "Hőteljesítmény [kW]:";
inline constexpr std::string_view kTemperatureDifferenceCaption = "Hőfoklépcső [K]:";
inline constexpr std::string_view kHeatCapacityCaption = "Fajhő [J/(kg·K)]:";
inline constexpr std::string_view kDensityCaption = "Sűrűség [kg/m3]:";
inline constexpr std::string_view kHeatFluidNote = "(a keverékek százaléka tömegszázalék)";
inline constexpr std::string_view kHeatSourceNote =
    "Fajhő: a víz IAPWS-95, a propylénglikol-víz keverékek Melinder (2010) szerint.";
inline constexpr std::string_view kHeatOutputNotPositive = "A hőteljesítmény pozitív kell legyen!";
inline constexpr std::string_view kTemperatureDifferenceNotPositive = "A hőfoklépcső pozitív kell legyen!";
inline constexpr std::string_view kTakeFlow = "Átvesz";
inline constexpr std::string_view kCancel = "Mégse";

// A text of the window's, written for the decimal comma, with its numbers'
// separator as the fields read them: "0,01" is "0.01" under ".". (A comma
// between two digits is a number's; every other comma is the sentence's.)
inline std::string WrittenWithSeparator(std::string_view text, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto digit = [&text](std::size_t at) {
      return at < text.size() && text[at] >= '0' && text[at] <= '9';
    };
    if (text[i] == ',' && i > 0 && digit(i - 1) && digit(i + 1)) {
      out += separator;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The opened size list's columns.
inline constexpr std::string_view kSizeColumn = "Méret";
inline constexpr std::string_view kVelocityColumn = "v [m/s]";
inline constexpr std::string_view kGradientColumn = "R [Pa/m]";

// The web page's own: the button that shows every size's figures, where the
// window shows them in its opened size list; a message's button; what it
// says without JavaScript, when its calculator cannot be loaded, and when a
// new version of it is ready.
inline constexpr std::string_view kSizeOverview = "Méretek áttekintése";
inline constexpr std::string_view kOk = "OK";
inline constexpr std::string_view kNeedsScript = "Ehhez az oldalhoz JavaScript szükséges.";
inline constexpr std::string_view kCoreNotLoaded =
    "A számítás nem indítható: az oldal számoló része nem töltődött be. Ellenőrizze a hálózati kapcsolatot, "
    "majd töltse be újra az oldalt.";
inline constexpr std::string_view kReload = "Újratöltés";
inline constexpr std::string_view kNewVersion = "Új változat érhető el";

// Copying and printing the last calculation, and what copying says where
// nothing else shows it happened.
inline constexpr std::string_view kCopyResults = "Eredmények másolása";
inline constexpr std::string_view kCopied = "Másolva";
inline constexpr std::string_view kCopyRefused =
    "A másolás nem sikerült: a böngésző nem engedte a vágólap használatát.";
inline constexpr std::string_view kPrintSheet = "Nyomtatás…";
inline constexpr std::string_view kPrintPreviewTitle = "Nyomtatási kép – ";
inline constexpr std::string_view kSheetName = "számítási lap";  // the printed sheet's document title
inline constexpr std::string_view kSheetSubtitle = "Egyenes csővezeték súrlódási nyomásvesztesége";
inline constexpr std::string_view kSheetTimeCaption = "Számítás ideje: ";
inline constexpr std::string_view kRatingCaption = "Minősítés";

// The rating bands in words, as the legend under the rating bar names them.
constexpr std::string_view RatingWords(RatingBand band) {
  switch (band) {
    case RatingBand::Low:
      return "Alacsony";
    case RatingBand::Adequate:
      return "Megfelelő";
    case RatingBand::SlightlyHigh:
      return "Enyhén magas";
    case RatingBand::High:
      return "Magas";
  }
  return "Megfelelő";
}

// The bands in the legend's order, left to right.
inline constexpr RatingBand kLegendBands[] = {RatingBand::Low, RatingBand::Adequate, RatingBand::SlightlyHigh,
                                              RatingBand::High};
