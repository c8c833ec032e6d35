#include "language.h"

#include <atomic>

namespace {

std::atomic<Language> chosen{Language::Hungarian};

}  // namespace

Language CurrentLanguage() noexcept { return chosen.load(std::memory_order_relaxed); }

void SetLanguage(Language language) noexcept { chosen.store(language, std::memory_order_relaxed); }

std::optional<Language> LanguageOfTag(std::string_view tag) noexcept {
  const std::string_view code = tag.substr(0, tag.find_first_of("_-.@"));
  if (code == "en") {
    return Language::English;
  }
  if (code == "hu") {
    return Language::Hungarian;
  }
  return std::nullopt;
}

Language LanguageOfEnvironment(const char* lcAll, const char* lcMessages, const char* lang) noexcept {
  for (const char* setting : {lcAll, lcMessages, lang}) {
    if (setting != nullptr && *setting != '\0') {
      return LanguageOfTag(setting).value_or(Language::Hungarian);
    }
  }
  return Language::Hungarian;
}
