// Captions as names and headings take them.
#pragma once

#include <string>
#include <string_view>

// A caption without its closing colon: "Az áramló közeg:" names the fluid
// as "Az áramló közeg".
inline std::string WithoutColon(std::string_view caption) {
  if (!caption.empty() && caption.back() == ':') {
    caption.remove_suffix(1);
  }
  return std::string(caption);
}
