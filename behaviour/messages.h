// The modal messages every face shows: the window's about its inputs, and
// a refused text with the one that takes its place.
#pragma once

#include <string>
#include <string_view>

enum class MessageIcon { Information, Warning };

// A modal message with one OK button. Its numbers are written with the
// decimal separator the fields read.
struct Message {
  MessageIcon icon = MessageIcon::Information;
  std::string_view title;
  std::string text;
};

// A field's text refused by its check: the message, and the text the field
// shows once the message is closed.
struct Refusal {
  Message message;
  std::string restoredText;
};
