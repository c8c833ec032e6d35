// Every colour the window shows, once for every face: the window's own
// colours (amber, light yellow, dark red), the light palette of its
// controls, which it keeps whatever the system's colour scheme, and the
// rating bands'. The desktop builds its palette from these; the web page's
// style sheet takes them as custom properties (--amber, --band-low, ...)
// from a sheet generated from this table when the page is built.
#pragma once

#include <string_view>

#include "pressure_loss.h"

struct Rgb {
  int red;
  int green;
  int blue;
};

enum class WindowColour {
  Amber,            // the window's background
  LightYellow,      // the panels and the labels on them
  DarkRed,          // the distributor's lines and the panel titles
  DarkGrey,         // quiet text
  Text,             // text, and the lines drawn with it (frames, rules)
  DisabledText,     // a disabled control's text, 4.5 : 1 on the light greys
  Field,            // a field's or an opened list's ground
  Control,          // buttons, closed lists, a dialog's ground
  AlternateRow,     // every other row of a table
  ControlLight,     // the light edge of a raised or sunken control
  ControlMidlight,  // between the light edge and the face
  ControlMid,       // a control's border
  ControlShadow,    // the dark edge of a raised control
  ControlBorder,    // the page's frame of a button, a dialog or a table
  SunkenEdge,       // the dark edge of a sunken panel, as the page draws it
  Highlight,        // the chosen row, the focus mark and a message's title bar
  DisabledHighlight,
  HighlightedText,
  ToolTip,
  Link,
  VisitedLink,
  Warning,           // the warning sign of a message
  Backdrop,          // what lies over the page behind a modal dialog (translucent)
  OutsideTolerance,  // a re-solved flow outside the circuit's tolerance
};

struct ColourEntry {
  WindowColour colour;
  std::string_view name;  // the style sheet's custom property, without "--"
  Rgb rgb;
  int alphaPercent = 100;
};

// The table, in WindowColour's order.
inline constexpr ColourEntry kWindowColours[] = {
    {WindowColour::Amber, "amber", {255, 194, 13}},
    {WindowColour::LightYellow, "light-yellow", {255, 255, 128}},
    {WindowColour::DarkRed, "dark-red", {128, 0, 0}},
    {WindowColour::DarkGrey, "dark-grey", {64, 64, 64}},
    {WindowColour::Text, "text", {0, 0, 0}},
    {WindowColour::DisabledText, "disabled-text", {120, 120, 120}},
    {WindowColour::Field, "field", {255, 255, 255}},
    {WindowColour::Control, "control", {240, 240, 240}},
    {WindowColour::AlternateRow, "alternate-row", {247, 247, 247}},
    {WindowColour::ControlLight, "control-light", {255, 255, 255}},
    {WindowColour::ControlMidlight, "control-midlight", {227, 227, 227}},
    {WindowColour::ControlMid, "control-mid", {160, 160, 160}},
    {WindowColour::ControlShadow, "control-shadow", {105, 105, 105}},
    {WindowColour::ControlBorder, "control-border", {120, 120, 120}},
    {WindowColour::SunkenEdge, "sunken-edge", {128, 128, 128}},
    {WindowColour::Highlight, "highlight", {0, 90, 158}},
    {WindowColour::DisabledHighlight, "disabled-highlight", {145, 145, 145}},
    {WindowColour::HighlightedText, "highlighted-text", {255, 255, 255}},
    {WindowColour::ToolTip, "tool-tip", {255, 255, 220}},
    {WindowColour::Link, "link", {0, 0, 238}},
    {WindowColour::VisitedLink, "visited-link", {85, 26, 139}},
    {WindowColour::Warning, "warning", {220, 140, 0}},
    {WindowColour::Backdrop, "backdrop", {0, 0, 0}, 20},
    {WindowColour::OutsideTolerance, "outside-tolerance", {255, 176, 176}},
};

static_assert(
    [] {
      int i = 0;
      for (const ColourEntry& entry : kWindowColours) {
        if (static_cast<int>(entry.colour) != i++) {
          return false;
        }
      }
      return true;
    }(),
    "kWindowColours lists the colours in WindowColour's order");

constexpr Rgb ColourOf(WindowColour colour) { return kWindowColours[static_cast<int>(colour)].rgb; }

// The rating bar's colour for each band, the same as its legend's swatch.
constexpr Rgb RatingColour(RatingBand band) {
  switch (band) {
    case RatingBand::Low:
      return {192, 192, 255};
    case RatingBand::Adequate:
      return {128, 255, 128};
    case RatingBand::SlightlyHigh:
      return {255, 128, 0};
    case RatingBand::High:
      return {255, 0, 0};
  }
  return {128, 255, 128};
}

// The band's colour in the style sheet: "band-low", "band-adequate", ...
constexpr std::string_view RatingColourName(RatingBand band) {
  switch (band) {
    case RatingBand::Low:
      return "band-low";
    case RatingBand::Adequate:
      return "band-adequate";
    case RatingBand::SlightlyHigh:
      return "band-slightly-high";
    case RatingBand::High:
      return "band-high";
  }
  return "band-adequate";
}
