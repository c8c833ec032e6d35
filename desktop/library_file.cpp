#include "library_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "circuit_file.h"
#include "circuit_texts.h"
#include "filled_text.h"
#include "qt_text.h"
#include "whole_file.h"

QString LibraryPath(const QString& fileName) {
  QString data = qEnvironmentVariable("XDG_DATA_HOME");
  if (data.isEmpty() || QDir::isRelativePath(data)) {
    data = QDir::homePath() + QStringLiteral("/.local/share");
  }
  return data + QStringLiteral("/sorvane-flow/") + fileName;
}

LibraryText ReadLibraryText(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) {
    return {};
  }
  const std::string name = path.toStdString();
  if (info.isDir()) {
    return {std::nullopt, ToQString(FileProblemMessage(name, FileProblem::Folder))};
  }
  if (info.size() > static_cast<qint64>(kMostCircuitFileBytes)) {
    return {std::nullopt, ToQString(FileProblemMessage(name, FileProblem::TooLarge))};
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return {std::nullopt, ToQString(FileProblemMessage(
                              name, info.isReadable() ? FileProblem::Unreadable : FileProblem::NotAllowed))};
  }
  return {file.read(static_cast<qint64>(kMostCircuitFileBytes) + 1), {}};
}

QString WriteLibraryText(const QString& path, const std::string& text) {
  const QString folder = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(folder)) {
    return ToQString(Filled(kQuoted, {folder.toStdString()})) + QStringLiteral(": ") +
           ToQString(kNotAllowedToWrite);
  }
  return WriteWholeFile(path, QByteArray::fromStdString(text));
}
