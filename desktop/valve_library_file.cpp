#include "valve_library_file.h"

#include "circuit_file.h"
#include "library_file.h"
#include "qt_text.h"

QString ValveLibraryPath() { return LibraryPath(QStringLiteral("valve-tables.json")); }

ValveLibrary ReadValveLibraryFile() {
  const QString path = ValveLibraryPath();
  const LibraryText text = ReadLibraryText(path);
  if (!text.bytes) {
    return {{}, text.problem};
  }
  ReadValveLibraryResult read = ReadValveLibrary(
      std::string_view(text.bytes->constData(), static_cast<std::size_t>(text.bytes->size())),
      path.toStdString());
  if (!read.tables) {
    return {{}, ToQString(read.message)};
  }
  return {std::move(*read.tables), {}};
}

QString WriteValveLibraryFile(const std::vector<ValveTable>& tables) {
  return WriteLibraryText(ValveLibraryPath(), WriteValveLibrary(tables));
}
