// A text with "{}" standing for what it names, filled in order.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

inline std::string Filled(std::string_view text, std::initializer_list<std::string_view> values) {
  std::string out;
  const auto* value = values.begin();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i, 2) == "{}" && value != values.end()) {
      out += *value++;
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}
