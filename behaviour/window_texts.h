// Every text the window shows, in one place, so that the desktop window and
// the web page say the same, letter for letter. Captions end in a colon as
// the window writes them; "&" marks a button's access key.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "language.h"
#include "pressure_loss.h"

// The program's name, which is also the window's caption, and the window's
// fixed texts.
inline constexpr Wording kProgramName{"Sorvane - Flow", "Sorvane - Flow"};
inline constexpr Wording kInputPanelTitle{"Bemenő adatok", "Input data"};
inline constexpr Wording kResultsPanelTitle{"Számított adatok", "Calculated data"};
inline constexpr Wording kCalculateButton{"&Számítás", "&Calculate"};
inline constexpr Wording kExitButton{"&Kilépés", "E&xit"};
inline constexpr std::string_view kBannerName = "Vavizir-Irod";
inline constexpr Wording kDistributorLine{"Információ: Vavizir-Irod", "Information: Vavizir-Irod"};
inline constexpr std::string_view kDistributorAddress = "www.vavizir-irod.example";
inline constexpr Wording kStraightSectionsNote{
    "Figyelem!   A program csak az egyenes csővezeték szakaszok nyomásveszteségét számolja.",
    "Note:   The program calculates the pressure loss of straight pipe sections only."};

// The input captions.
inline constexpr Wording kFluidCaption{"Az áramló közeg:", "Fluid:"};
inline constexpr Wording kPipeTypeCaption{"Csővezeték típusa:", "Pipe type:"};
inline constexpr Wording kPipeSizeCaption{"Csővezeték mérete:", "Pipe size:"};
inline constexpr Wording kLengthCaption{"Csővezeték hossza [m]:", "Pipe length [m]:"};
inline constexpr Wording kFlowCaption{"Térfogatáram [m3/óra]:", "Flow [m³/h]:"};
inline constexpr Wording kTemperatureCaption{"Áramló közeg hőmérséklete:", "Fluid temperature:"};

// The messages, and the title of those about the inputs.
inline constexpr Wording kInputErrorTitle{"Hibás bemenő adat", "Invalid input"};
inline constexpr Wording kNotANumber{"Kérem adjon meg számot!", "Please enter a number!"};
inline constexpr Wording kFlowRange{"A térfogatáram 0,01 és 100 m3/h között lehet!",
                                    "The flow must be between 0.01 and 100 m³/h!"};
inline constexpr Wording kTemperatureRange{"A hőmérséklet 0 és 100°C között lehet!",
                                           "The temperature must be between 0 and 100 °C!"};
inline constexpr Wording kLengthNotPositive{"A csőhossz pozitív kell legyen!",
                                            "The pipe length must be positive!"};
inline constexpr Wording kLengthTooLarge{"A csőhossz túl nagy!", "The pipe length is too large!"};
inline constexpr Wording kGradientTooHigh{
    "Túl magas a surlódási nyomásveszteség! Válasszon nagyobb csőméretet, vagy alacsonyabb térfogatáramot!",
    "The friction gradient is too high! Choose a larger pipe size or a lower flow!"};
inline constexpr Wording kLossTooLarge{
    "Túl nagy a csővezeték nyomásvesztesége! Adjon meg rövidebb csőhosszt!",
    "The pipe's pressure loss is too large! Enter a shorter pipe length!"};
inline constexpr Wording kChoosePipeType{"Válasszon csőtípust", "Choose a pipe type"};

// The flow from a heat output: the window's context-menu entry on the flow
// field (and the dialog's title without its dots), the web page's button,
// the dialog's fields, lines, messages and buttons.
inline constexpr Wording kHeatFlowCommand{"Térfogatáram hőteljesítményből…", "Flow from heat output…"};
inline constexpr Wording kHeatFlowTitle{"Térfogatáram hőteljesítményből", "Flow from heat output"};
inline constexpr Wording kHeatFlowButton{"Hőteljesítményből…", "From heat output…"};
inline constexpr Wording kHeatOutputCaption{"Hőteljesítmény [kW]:", "Heat output [kW]:"};
inline constexpr Wording kTemperatureDifferenceCaption{"Hőfoklépcső [K]:", "Temperature difference [K]:"};
inline constexpr Wording kHeatCapacityCaption{"Fajhő [J/(kg·K)]:", "Specific heat [J/(kg·K)]:"};
inline constexpr Wording kDensityCaption{"Sűrűség [kg/m3]:", "Density [kg/m³]:"};
inline constexpr Wording kHeatFluidNote{"(a keverékek százaléka tömegszázalék)",
                                        "(mixture percentages are by mass)"};
inline constexpr Wording kHeatSourceNote{
    "Fajhő: a víz IAPWS-95, a propylénglikol-víz keverékek Melinder (2010) szerint.",
    "Specific heat: water after IAPWS-95, propylene glycol–water mixtures after Melinder (2010)."};
inline constexpr Wording kHeatOutputNotPositive{"A hőteljesítmény pozitív kell legyen!",
                                                "The heat output must be positive!"};
inline constexpr Wording kTemperatureDifferenceNotPositive{"A hőfoklépcső pozitív kell legyen!",
                                                           "The temperature difference must be positive!"};
inline constexpr Wording kTakeFlow{"Átvesz", "Use"};
inline constexpr Wording kCancel{"Mégse", "Cancel"};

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
inline constexpr Wording kSizeColumn{"Méret", "Size"};
inline constexpr Wording kVelocityColumn{"v [m/s]", "v [m/s]"};
inline constexpr Wording kGradientColumn{"R [Pa/m]", "R [Pa/m]"};

// The web page's own: the button that shows every size's figures, where the
// window shows them in its opened size list; a message's button; what it
// says without JavaScript, when its calculator cannot be loaded, and when a
// new version of it is ready.
inline constexpr Wording kSizeOverview{"Méretek áttekintése", "Size overview"};
inline constexpr Wording kOk{"OK", "OK"};
inline constexpr Wording kNeedsScript{"Ehhez az oldalhoz JavaScript szükséges.",
                                      "This page needs JavaScript."};
inline constexpr Wording kCoreNotLoaded{
    "A számítás nem indítható: az oldal számoló része nem töltődött be. Ellenőrizze a hálózati kapcsolatot, "
    "majd töltse be újra az oldalt.",
    "The calculation cannot start: the page's calculating part has not loaded. Check the network connection, "
    "then reload the page."};
inline constexpr Wording kReload{"Újratöltés", "Reload"};
inline constexpr Wording kNewVersion{"Új változat érhető el", "A new version is available"};

// Copying and printing the last calculation, and what copying says where
// nothing else shows it happened.
inline constexpr Wording kCopyResults{"Eredmények másolása", "Copy results"};
inline constexpr Wording kCopied{"Másolva", "Copied"};
inline constexpr Wording kCopyRefused{"A másolás nem sikerült: a böngésző nem engedte a vágólap használatát.",
                                      "Copying failed: the browser did not allow the clipboard."};
inline constexpr Wording kPrintSheet{"Nyomtatás…", "Print…"};
// The language menu, named in both languages so that either reader finds
// it, and each language named in its own.
inline constexpr Wording kLanguageMenu{"Nyelv / Language", "Nyelv / Language"};
inline constexpr Wording kHungarianLanguage{"Magyar", "Magyar"};
inline constexpr Wording kEnglishLanguage{"English", "English"};
inline constexpr Wording kPrintPreviewTitle{"Nyomtatási kép – ", "Print preview – "};
inline constexpr Wording kSheetName{"számítási lap",
                                    "calculation sheet"};  // the printed sheet's document title
inline constexpr Wording kSheetSubtitle{"Egyenes csővezeték súrlódási nyomásvesztesége",
                                        "Friction pressure loss of a straight pipe"};
inline constexpr Wording kSheetTimeCaption{"Számítás ideje: ", "Calculated: "};
inline constexpr Wording kRatingCaption{"Minősítés", "Rating"};

// The rating bands in words, as the legend under the rating bar names them.
inline Wording RatingWords(RatingBand band) {
  switch (band) {
    case RatingBand::Low:
      return {"Alacsony", "Low"};
    case RatingBand::Adequate:
      return {"Megfelelő", "Adequate"};
    case RatingBand::SlightlyHigh:
      return {"Enyhén magas", "Slightly high"};
    case RatingBand::High:
      return {"Magas", "High"};
  }
  return {"Megfelelő", "Adequate"};
}

// The bands in the legend's order, left to right.
inline constexpr RatingBand kLegendBands[] = {RatingBand::Low, RatingBand::Adequate, RatingBand::SlightlyHigh,
                                              RatingBand::High};
