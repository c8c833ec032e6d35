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

// A command without the ellipsis that says it asks more: "Áthelyezés…" names
// its change as "Áthelyezés".
inline std::string WithoutEllipsis(std::string_view command) {
  constexpr std::string_view kEllipsis = "…";
  if (command.ends_with(kEllipsis)) {
    command.remove_suffix(kEllipsis.size());
  }
  return std::string(command);
}
