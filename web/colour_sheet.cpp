// Writes the page's colours from the behaviour's colour table, when the
// page is built:
//   colour_sheet               a style sheet of custom properties: the
//                              window's colours by their names (--amber,
//                              --light-yellow, ...) and the rating bands'
//                              (--band-low, ...)
//   colour_sheet FILE          FILE with each "@colour:NAME@" written as
//                              that colour's "#rrggbb" (for the page's
//                              theme colour and its web app manifest)
// The page's own style sheet and files use no other colours.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "css_colour.h"
#include "window_colours.h"
#include "window_texts.h"

namespace {

std::string StyleSheet() {
  std::string sheet =
      "/* The page's colours, written from the program's colour table when the page is built. */\n";
  sheet += ":root {\n";
  for (const ColourEntry& entry : kWindowColours) {
    sheet += "  --" + std::string(entry.name) + ": " + CssColour(entry.rgb, entry.alphaPercent) + ";\n";
  }
  for (const RatingBand band : kLegendBands) {
    sheet += "  --" + std::string(RatingColourName(band)) + ": " + CssColour(RatingColour(band)) + ";\n";
  }
  return sheet + "}\n";
}

std::string Hex(const Rgb& rgb) {
  char text[8];
  (void)std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
  return text;
}

// The file with its colour names filled in; nothing where a name is not a
// colour's.
bool Filled(std::string& text) {
  constexpr std::string_view kMark = "@colour:";
  for (std::size_t at = text.find(kMark); at != std::string::npos; at = text.find(kMark, at)) {
    const std::size_t end = text.find('@', at + kMark.size());
    if (end == std::string::npos) {
      return false;
    }
    const std::string_view name = std::string_view(text).substr(at + kMark.size(), end - at - kMark.size());
    const ColourEntry* found = nullptr;
    for (const ColourEntry& entry : kWindowColours) {
      if (entry.name == name) {
        found = &entry;
      }
    }
    if (found == nullptr) {
      (void)std::fprintf(stderr, "colour_sheet: no colour named %.*s\n", static_cast<int>(name.size()),
                         name.data());
      return false;
    }
    const std::string hex = Hex(found->rgb);
    text.replace(at, end + 1 - at, hex);
    at += hex.size();
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  std::string out;
  if (argc > 1) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(argv[1], "rb"), &std::fclose);
    if (!in) {
      return 1;
    }
    char buffer[4096];
    for (std::size_t n = 0; (n = std::fread(buffer, 1, sizeof buffer, in.get())) > 0;) {
      out.append(buffer, n);
    }
    if (std::ferror(in.get()) != 0 || !Filled(out)) {
      return 1;
    }
  } else {
    out = StyleSheet();
  }
  return std::fputs(out.c_str(), stdout) < 0 ? 1 : 0;
}
