// The behaviour's colours as CSS writes them.
#pragma once

#include <string>
#include <string_view>

#include "window_colours.h"

// "rgb(255 194 13)", or with its opacity "rgb(0 0 0 / 20%)".
inline std::string CssColour(const Rgb& rgb, int alphaPercent = 100) {
  std::string text =
      "rgb(" + std::to_string(rgb.red) + " " + std::to_string(rgb.green) + " " + std::to_string(rgb.blue);
  if (alphaPercent != 100) {
    text += " / " + std::to_string(alphaPercent) + "%";
  }
  return text + ")";
}

// A colour of the page's style sheet by its name: "var(--band-low)".
inline std::string CssVariable(std::string_view name) { return "var(--" + std::string(name) + ")"; }
