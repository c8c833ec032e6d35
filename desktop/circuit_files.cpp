#include "circuit_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

#include "circuit_file.h"
#include "circuit_texts.h"
#include "qt_text.h"

namespace {

constexpr int kRecentCount = 8;
const QString kRecentKey = QStringLiteral("recentCircuits");

QString RecoveryCircuit() { return RecoveryFolder() + QStringLiteral("/recovery.kor"); }
QString RecoveryPath() { return RecoveryFolder() + QStringLiteral("/recovery.path"); }

QString Written(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    return file.errorString();
  }
  return {};
}

}  // namespace

OpenedCircuit ReadCircuitFile(const QString& path, const std::string& decimalSeparator) {
  QFile file(path);
  const QString name = QFileInfo(path).fileName();
  if (!file.open(QIODevice::ReadOnly)) {
    return {std::nullopt, QStringLiteral("„%1”: ").arg(name) + ToQString(kFileNotRead) + file.errorString()};
  }
  const QByteArray bytes = file.readAll();
  ReadCircuitResult read =
      ReadCircuit(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                  name.toStdString(), decimalSeparator);
  return {std::move(read.circuit), ToQString(read.message)};
}

QString WriteCircuitFile(const QString& path, const Circuit& circuit) {
  const QString error = Written(path, QByteArray::fromStdString(WriteCircuit(circuit)));
  return error.isEmpty() ? QString() : ToQString(kFileNotSaved) + error;
}

QStringList RecentCircuits() { return QSettings().value(kRecentKey).toStringList(); }

void NoteRecentCircuit(const QString& path) {
  QStringList recent = RecentCircuits();
  const QString absolute = QFileInfo(path).absoluteFilePath();
  recent.removeAll(absolute);
  recent.prepend(absolute);
  while (recent.size() > kRecentCount) {
    recent.removeLast();
  }
  QSettings().setValue(kRecentKey, recent);
}

QString RecoveryFolder() {
  QString state = qEnvironmentVariable("XDG_STATE_HOME");
  if (state.isEmpty() || QDir::isRelativePath(state)) {
    state = QDir::homePath() + QStringLiteral("/.local/state");
  }
  return state + QStringLiteral("/sorvane-flow");
}

void WriteRecovery(const Circuit& circuit, const QString& path) {
  if (!QDir().mkpath(RecoveryFolder())) {
    return;  // the working copy stays in memory; nothing else to do
  }
  (void)Written(RecoveryPath(), path.toUtf8());
  (void)Written(RecoveryCircuit(), QByteArray::fromStdString(WriteCircuit(circuit)));
}

void RemoveRecovery() {
  QFile::remove(RecoveryCircuit());
  QFile::remove(RecoveryPath());
}

std::optional<Recovery> ReadRecovery() {
  if (!QFileInfo::exists(RecoveryCircuit())) {
    return std::nullopt;
  }
  OpenedCircuit opened = ReadCircuitFile(RecoveryCircuit(), ",");
  if (!opened.circuit) {
    return std::nullopt;
  }
  QFile path(RecoveryPath());
  QString original;
  if (path.open(QIODevice::ReadOnly)) {
    original = QString::fromUtf8(path.readAll());
  }
  return Recovery{std::move(*opened.circuit), original};
}
