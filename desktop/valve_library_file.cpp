#include "valve_library_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "circuit_file.h"
#include "circuit_texts.h"
#include "filled_text.h"
#include "qt_text.h"
#include "whole_file.h"

QString ValveLibraryPath() {
  QString data = qEnvironmentVariable("XDG_DATA_HOME");
  if (data.isEmpty() || QDir::isRelativePath(data)) {
    data = QDir::homePath() + QStringLiteral("/.local/share");
  }
  return data + QStringLiteral("/sorvane-flow/valve-tables.json");
}

ValveLibrary ReadValveLibraryFile() {
  const QString path = ValveLibraryPath();
  const QFileInfo info(path);
  if (!info.exists()) {
    return {};
  }
  const std::string name = path.toStdString();
  if (info.isDir()) {
    return {{}, ToQString(FileProblemMessage(name, FileProblem::Folder))};
  }
  if (info.size() > static_cast<qint64>(kMostCircuitFileBytes)) {
    return {{}, ToQString(FileProblemMessage(name, FileProblem::TooLarge))};
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return {{},
            ToQString(FileProblemMessage(
                name, info.isReadable() ? FileProblem::Unreadable : FileProblem::NotAllowed))};
  }
  const QByteArray bytes = file.read(static_cast<qint64>(kMostCircuitFileBytes) + 1);
  ReadValveLibraryResult read =
      ReadValveLibrary(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), name);
  if (!read.tables) {
    return {{}, ToQString(read.message)};
  }
  return {std::move(*read.tables), {}};
}

QString WriteValveLibraryFile(const std::vector<ValveTable>& tables) {
  const QString path = ValveLibraryPath();
  const QString folder = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(folder)) {
    return ToQString(Filled(kQuoted, {folder.toStdString()})) + QStringLiteral(": ") +
           ToQString(kNotAllowedToWrite);
  }
  return WriteWholeFile(path, QByteArray::fromStdString(WriteValveLibrary(tables)));
}
