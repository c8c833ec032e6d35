#include "number_language.h"

#include <algorithm>
#include <cstddef>

#include "language.h"
#include "number_text.h"

namespace {

std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    if (!from.empty() && text.substr(at, from.size()) == from) {
      out += to;
      at += from.size();
    } else {
      out += text[at++];
    }
  }
  return out;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string WithSeparator(std::string_view text, std::string_view from, std::string_view to) {
  if (from == to || !IsNumericText(text, from)) {
    return std::string(text);
  }
  return Replaced(text, from, to);
}

std::string ReadableText(std::string_view text, std::string_view separator) {
  const std::size_t comma = text.find(',');
  if (CurrentLanguage() != Language::English || separator != "." || comma == std::string_view::npos ||
      text.find(',', comma + 1) != std::string_view::npos || text.find('.') != std::string_view::npos) {
    return std::string(text);
  }
  const std::string_view after = text.substr(comma + 1);
  const auto digits =
      static_cast<std::size_t>(std::find_if_not(after.begin(), after.end(), IsDigit) - after.begin());
  if (digits == 3) {
    return std::string(text);  // "1,500" may mean fifteen hundred
  }
  std::string readable(text);
  readable[comma] = '.';
  return readable;
}
