// The core's text (UTF-8) as Qt's.
#pragma once

#include <QString>
#include <string_view>

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
