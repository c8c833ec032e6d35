// A library file of the user's (valve tables, pipe series): a small file in
// the user's data folder ($XDG_DATA_HOME/sorvane-flow/, else
// ~/.local/share/sorvane-flow/), kept for later circuits. Its text is read
// within the circuit file's size limit, and written whole or not at all.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

// The library file's path in the user's data folder.
QString LibraryPath(const QString& fileName);

struct LibraryText {
  std::optional<QByteArray> bytes;  // none where the file is not there yet, or cannot be read
  QString problem;                  // why it cannot be read; empty where it can (or is not there)
};
LibraryText ReadLibraryText(const QString& path);
// Empty where written, else why not (in Hungarian).
QString WriteLibraryText(const QString& path, const std::string& text);
