// Writes the parts of the web page that come from the behaviour, when the
// page is built, so that the page stands laid out and readable before its
// calculator has loaded (and says so where it cannot load):
//   page_writer colours         the page's colours as a style sheet of
//                               custom properties: the window's colours by
//                               their names (--amber, --light-yellow, ...)
//                               and the rating bands' (--band-low, ...)
//   page_writer fill FILE       FILE with its marks filled in:
//                               @text:NAME@    a text of page_texts
//                               @access:NAME@  the same without its access-key mark
//                               @colour:NAME@  a colour as #rrggbb
//                               @options:fluid@, @options:pipe-type@,
//                               @options:pipe-size@  a list's items, the
//                                              start-up choice selected
//                               @picture:file@, @picture:name@  the start-up
//                                              pipe type's picture
//                               @value:flow@, @value:temperature@,
//                               @value:length@  a field's start-up text
//                               @rows:before@, @rows:after@  the result
//                                              rows, the gradient's on the
//                                              rating bar; @legend@
//                               (texts are escaped for HTML, or for JSON in
//                               a .webmanifest)
//   page_writer maskable FILE   the picture in FILE centred on the window's
//                               amber, inside the safe circle of an icon a
//                               system may cut to any shape
// Everything goes to standard output; a mark it does not know fails it.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "css_colour.h"
#include "form_behaviour.h"
#include "html_text.h"
#include "page_texts.h"
#include "picture_files.h"
#include "result_rows.h"
#include "window_colours.h"
#include "window_lists.h"
#include "window_texts.h"

namespace {

std::optional<std::string> ReadFile(const char* path) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path, "rb"), &std::fclose);
  if (!in) {
    return std::nullopt;
  }
  std::string text;
  char buffer[4096];
  for (std::size_t n = 0; (n = std::fread(buffer, 1, sizeof buffer, in.get())) > 0;) {
    text.append(buffer, n);
  }
  if (std::ferror(in.get()) != 0) {
    return std::nullopt;
  }
  return text;
}

std::string StyleSheet() {
  std::string sheet =
      "/* The page's colours, written from the program's colour table when the page is built. */\n:root {\n";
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

std::string JsonEscaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
    }
    out += c;
  }
  return out;
}

std::optional<std::string_view> TextNamed(std::string_view name) {
  for (const PageText& text : PageTexts()) {
    if (text.name == name) {
      return text.text;
    }
  }
  return std::nullopt;
}

// A language's tag, and its page: Hungarian is the site's own page.
std::string_view TagOf(Language language) { return language == Language::English ? "en" : "hu"; }
std::string_view PageOf(Language language) { return language == Language::English ? "en.html" : "./"; }

std::string Options(const std::vector<std::string_view>& items, int chosen) {
  std::string html;
  for (std::size_t i = 0; i < items.size(); ++i) {
    html += std::string("<option") + (static_cast<int>(i) == chosen ? " selected" : "") + ">" +
            HtmlEscaped(items[i]) + "</option>";
  }
  return html;
}

// A result row as the page's scripts find it: its caption, and its value
// named after it for screen readers, "0" until the first calculation. The
// gradient's also says its band in words.
std::string ResultRowHtml(const ResultRow& row, std::size_t i, const std::string& extraClass) {
  const std::string index = std::to_string(i);
  std::string html = "<div class=\"result" + extraClass + R"("><span class="caption" id="result-caption-)" +
                     index + "\">" + HtmlEscaped(row.caption) +
                     R"(</span><output class="value" id="result-)" + index + "\" aria-label=\"" +
                     HtmlEscaped(row.name) + "\"";
  if (row.text == &ResultTexts::Gradient) {
    html += R"( aria-describedby="band-word">0</output><span id="band-word" class="band-word">)" +
            HtmlEscaped(RatingWords(RatingBand::Adequate)) + "</span></div>";
  } else {
    html += ">0</output></div>";
  }
  return html;
}

std::string ResultRowsHtml(bool afterTooHighMessage) {
  std::string html;
  for (std::size_t i = 0; i < ResultRows().size(); ++i) {
    const ResultRow& row = ResultRows()[i];
    if (row.afterTooHighMessage != afterTooHighMessage) {
      continue;
    }
    if (row.text == &ResultTexts::Gradient) {
      html += R"(<div id="rating-bar" class="rating-bar" style="background-color: )" +
              CssVariable(RatingColourName(RatingBand::Adequate)) + "\">" +
              ResultRowHtml(row, i, " gradient") + "</div>";
    } else {
      html += ResultRowHtml(row, i, afterTooHighMessage ? " loss" : "");
    }
  }
  return html;
}

std::string LegendHtml() {
  std::string html;
  for (const RatingBand band : kLegendBands) {
    html += R"(<span class="swatch" data-band=")" + std::to_string(static_cast<int>(band)) +
            "\" style=\"background-color: " + CssVariable(RatingColourName(band)) + "\">" +
            HtmlEscaped(RatingWords(band)) + "</span>";
  }
  return html;
}

// What a mark stands for; nullopt for a mark not known.
std::optional<std::string> MarkText(std::string_view mark, bool json) {
  const auto escaped = [json](std::string_view text) { return json ? JsonEscaped(text) : HtmlEscaped(text); };
  const auto after = [&mark](std::string_view prefix) -> std::optional<std::string_view> {
    if (mark.substr(0, prefix.size()) != prefix) {
      return std::nullopt;
    }
    return mark.substr(prefix.size());
  };
  const FormBehaviour startup(std::string(DecimalSeparatorOf(CurrentLanguage())));
  const Language other = CurrentLanguage() == Language::English ? Language::Hungarian : Language::English;
  if (mark == "language") {
    return std::string(TagOf(CurrentLanguage()));
  }
  if (mark == "language:other-tag") {
    return std::string(TagOf(other));
  }
  if (mark == "language:other-page") {
    return std::string(PageOf(other));
  }
  if (mark == "language:other-name") {
    return escaped(other == Language::English ? kEnglishLanguage : kHungarianLanguage);
  }
  if (const auto name = after("text:")) {
    const std::optional<std::string_view> text = TextNamed(*name);
    return text ? std::optional(escaped(*text)) : std::nullopt;
  }
  if (const auto name = after("access:")) {
    const std::optional<std::string_view> text = TextNamed(*name);
    if (!text) {
      return std::nullopt;
    }
    std::string plain(*text);
    if (const std::size_t amp = plain.find('&'); amp != std::string::npos) {
      plain.erase(amp, 1);
    }
    return escaped(plain);
  }
  if (const auto name = after("colour:")) {
    for (const ColourEntry& entry : kWindowColours) {
      if (entry.name == *name) {
        return Hex(entry.rgb);
      }
    }
    return std::nullopt;
  }
  if (mark == "options:fluid") {
    return Options(FluidItems(), kStartupFluid);
  }
  if (mark == "options:pipe-type") {
    return Options(PipeTypeItems(), kStartupPipeType);
  }
  if (mark == "options:pipe-size") {
    return Options(SizeItems(kStartupPipeType), DefaultSizeOf(kStartupPipeType));
  }
  if (mark == "picture:file") {
    return std::string(PictureFile(*PictureOf(kStartupPipeType)));
  }
  if (mark == "picture:name") {
    return escaped(PipeTypeItems()[kStartupPipeType]);
  }
  for (const auto& [name, field] :
       {std::pair{"value:flow", InputField::Flow}, std::pair{"value:temperature", InputField::Temperature},
        std::pair{"value:length", InputField::Length}}) {
    if (mark == name) {
      return escaped(startup.StartupValue(field));
    }
  }
  if (mark == "rows:before" || mark == "rows:after") {
    return ResultRowsHtml(mark == "rows:after");
  }
  if (mark == "legend") {
    return LegendHtml();
  }
  return std::nullopt;
}

// The file with its marks filled in, or nullopt with a line on standard
// error for a mark not known.
std::optional<std::string> Filled(std::string text, bool json) {
  for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at)) {
    const std::size_t end = text.find('@', at + 1);
    if (end == std::string::npos) {
      break;
    }
    const std::string_view mark = std::string_view(text).substr(at + 1, end - at - 1);
    if (mark.find_first_of(" \n\t<>\"") != std::string_view::npos) {
      at = end;  // an "@" of the text itself
      continue;
    }
    const std::optional<std::string> value = MarkText(mark, json);
    if (!value) {
      (void)std::fprintf(stderr, "page_writer: no such mark: @%.*s@\n", static_cast<int>(mark.size()),
                         mark.data());
      return std::nullopt;
    }
    text.replace(at, end + 1 - at, *value);
    at += value->size();
  }
  return text;
}

// The picture's SVG inside another of 114 units, its own 64 units square
// centred, on the window's amber: a square of 56 % fits the 80 % circle
// that every mask keeps.
std::optional<std::string> Maskable(const std::string& svg) {
  const std::size_t open = svg.find("<svg");
  const std::size_t openEnd = svg.find('>', open);
  const std::size_t close = svg.rfind("</svg>");
  if (open == std::string::npos || openEnd == std::string::npos || close == std::string::npos) {
    return std::nullopt;
  }
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"114\" height=\"114\" viewBox=\"0 0 114 114\">"
         "<rect width=\"114\" height=\"114\" fill=\"" +
         Hex(ColourOf(WindowColour::Amber)) +
         R"("/><svg x="25" y="25" width="64" height="64" viewBox="0 0 64 64">)" +
         svg.substr(openEnd + 1, close - openEnd - 1) + "</svg></svg>\n";
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  std::optional<std::string> out;
  if (args.size() == 1 && args[0] == "colours") {
    out = StyleSheet();
  } else if ((args.size() == 2 || (args.size() == 3 && args[0] == "fill" && LanguageOfTag(args[2]))) &&
             (args[0] == "fill" || args[0] == "maskable")) {
    // The page in the language given (Hungarian unless one is).
    const LanguageScope language(args.size() == 3 ? *LanguageOfTag(args[2]) : Language::Hungarian);
    const std::optional<std::string> in = ReadFile(argv[2]);
    if (!in) {
      (void)std::fprintf(stderr, "page_writer: cannot read %s\n", argv[2]);
      return 1;
    }
    const bool json = args[1].size() >= 12 && args[1].substr(args[1].size() - 12) == ".webmanifest";
    out = args[0] == "fill" ? Filled(*in, json) : Maskable(*in);
  } else {
    (void)std::fputs("usage: page_writer colours | fill FILE [hu|en] | maskable FILE\n", stderr);
    return 2;
  }
  if (!out) {
    return 1;
  }
  return std::fputs(out->c_str(), stdout) < 0 ? 1 : 0;
}
