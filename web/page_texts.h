// The window's texts the web page shows, each under the name the page knows
// it by: written into the page when it is built (@text:NAME@), and handed
// to its scripts at run time (module.texts()).
#pragma once

#include <span>
#include <string_view>

#include "language.h"

// A text under its name, read in the language chosen when it is used.
struct PageText {
  std::string_view name;
  Wording text;
};

std::span<const PageText> PageTexts();
