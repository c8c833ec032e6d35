#include "whole_file.h"

#include <unistd.h>

#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include "circuit_texts.h"
#include "filled_text.h"
#include "qt_text.h"

namespace {

// Why a write to the path failed, in Hungarian.
QString WriteProblem(const QString& path, qint64 bytes, bool opened, const QString& detail) {
  const QFileInfo file(path);
  const QFileInfo folder(file.absolutePath());
  QString reason;
  QStorageInfo storage(file.absolutePath());
  storage.refresh();
  if (!opened && (!folder.isWritable() || (file.exists() && !file.isWritable()))) {
    reason = ToQString(kNotAllowedToWrite);
  } else if (storage.isValid() && storage.bytesAvailable() < bytes + 4096) {
    reason = ToQString(kNoSpaceLeft);
  } else {
    reason = ToQString(kWriteFailed) + QStringLiteral(" (%1)").arg(detail);
  }
  return ToQString(Filled(kQuoted, {file.fileName().toStdString()})) + QStringLiteral(": ") + reason;
}

}  // namespace

QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    return WriteProblem(path, bytes.size(), false, file.errorString());
  }
  if (file.write(bytes) != bytes.size() || ::fsync(file.handle()) != 0) {
    QString problem = WriteProblem(path, bytes.size(), true, file.errorString());
    file.cancelWriting();
    return problem;
  }
  if (!file.commit()) {
    return WriteProblem(path, bytes.size(), true, file.errorString());
  }
  return {};
}
