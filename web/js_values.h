// The behaviour's values as JavaScript's, for the bindings: texts, arrays,
// the modal messages and a refused text.
#pragma once

#include <emscripten/val.h>

#include <optional>
#include <string>
#include <string_view>

#include "messages.h"

inline std::string Text(std::string_view text) { return std::string(text); }

template <typename T, typename Convert>
emscripten::val Array(const T& items, Convert convert) {
  emscripten::val array = emscripten::val::array();
  for (const auto& item : items) {
    array.call<void>("push", convert(item));
  }
  return array;
}

inline emscripten::val MessageValue(const Message& message) {
  emscripten::val out = emscripten::val::object();
  out.set("icon", message.icon == MessageIcon::Warning ? "warning" : "information");
  out.set("title", Text(message.title));
  out.set("text", Text(message.text));
  return out;
}

inline emscripten::val OptionalMessage(const std::optional<Message>& message) {
  return message ? MessageValue(*message) : emscripten::val::null();
}

// A refused text: the message and the text put back; null where it stands.
inline emscripten::val RefusalValue(const std::optional<Refusal>& refusal) {
  if (!refusal) {
    return emscripten::val::null();
  }
  emscripten::val out = emscripten::val::object();
  out.set("message", MessageValue(refusal->message));
  out.set("restoredText", refusal->restoredText);
  return out;
}
