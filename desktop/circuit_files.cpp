#include "circuit_files.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <algorithm>
#include <map>
#include <memory>

#include "circuit_file.h"
#include "circuit_texts.h"
#include "qt_text.h"
#include "whole_file.h"

namespace {

constexpr int kRecentCount = 8;
const QString kRecentKey = QStringLiteral("recentCircuits");

// This running program's name for its recovery copy: its process and when
// it started, so that a later program given the same process number does
// not take a copy a crash left for its own.
const QString& OwnId() {
  static const QString kId = QStringLiteral("-%1-%2")
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(QDateTime::currentMSecsSinceEpoch());
  return kId;
}

QString CopyOf(const QString& id) { return RecoveryFolder() + QStringLiteral("/recovery%1.kor").arg(id); }
QString PathOf(const QString& id) { return RecoveryFolder() + QStringLiteral("/recovery%1.path").arg(id); }
QString LockOf(const QString& id) { return RecoveryFolder() + QStringLiteral("/recovery%1.lock").arg(id); }

// A lock that is the lock of a running program only: never stale by age,
// stale once its program has gone.
std::unique_ptr<QLockFile> MakeLock(const QString& id) {
  auto lock = std::make_unique<QLockFile>(LockOf(id));
  lock->setStaleLockTime(0);
  return lock;
}

// The locks this program holds: its own copy's, and a claimed copy's.
std::map<QString, std::unique_ptr<QLockFile>>& HeldLocks() {
  static std::map<QString, std::unique_ptr<QLockFile>> locks;
  return locks;
}

bool Hold(const QString& id) {
  auto& held = HeldLocks()[id];
  if (!held) {
    held = MakeLock(id);
  }
  return held->isLocked() || held->tryLock(0);
}

void LetGo(const QString& id) { HeldLocks().erase(id); }

}  // namespace

OpenedCircuit ReadCircuitFile(const QString& path, const std::string& decimalSeparator,
                              const QString& shownName) {
  const QFileInfo info(path);
  const QString name = shownName.isEmpty() ? info.fileName() : shownName;
  const auto refused = [&name](FileProblem problem) {
    return OpenedCircuit{std::nullopt, ToQString(FileProblemMessage(name.toStdString(), problem))};
  };
  if (!info.exists()) {
    return refused(FileProblem::Missing);
  }
  if (info.isDir()) {
    return refused(FileProblem::Folder);
  }
  if (info.size() > static_cast<qint64>(kMostCircuitFileBytes)) {
    return refused(FileProblem::TooLarge);
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return refused(info.isReadable() ? FileProblem::Unreadable : FileProblem::NotAllowed);
  }
  const QByteArray bytes = file.read(static_cast<qint64>(kMostCircuitFileBytes) + 1);
  if (file.error() != QFileDevice::NoError) {
    return refused(FileProblem::Unreadable);
  }
  ReadCircuitResult read =
      ReadCircuit(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                  name.toStdString(), decimalSeparator);
  return {std::move(read.circuit), ToQString(read.message)};
}

QString WriteCircuitFile(const QString& path, const Circuit& circuit) {
  const QString error = WriteWholeFile(path, QByteArray::fromStdString(WriteCircuit(circuit)));
  return error.isEmpty() ? QString() : ToQString(kFileNotSaved) + error;
}

QStringList RecentCircuits() {
  QStringList recent = QSettings().value(kRecentKey).toStringList();
  recent.erase(std::remove_if(recent.begin(), recent.end(),
                              [](const QString& path) { return !QFileInfo::exists(path); }),
               recent.end());
  return recent;
}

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

QString RecoveryCopyPath() { return CopyOf(OwnId()); }

void WriteRecovery(const Circuit& circuit, const QString& path) {
  if (!QDir().mkpath(RecoveryFolder()) || !Hold(OwnId())) {
    return;  // the working copy stays in memory; nothing else to do
  }
  (void)WriteWholeFile(PathOf(OwnId()), path.toUtf8());
  (void)WriteWholeFile(CopyOf(OwnId()), QByteArray::fromStdString(WriteCircuit(circuit)));
}

void RemoveRecovery() {
  QFile::remove(CopyOf(OwnId()));
  QFile::remove(PathOf(OwnId()));
}

std::optional<Recovery> ClaimRecovery() {
  QDir folder(RecoveryFolder());
  const QFileInfoList copies =
      folder.entryInfoList({QStringLiteral("recovery*.kor")}, QDir::Files, QDir::Time);  // newest first
  for (const QFileInfo& copy : copies) {
    const QString name = copy.completeBaseName();
    const QString id = name.mid(static_cast<int>(QStringLiteral("recovery").size()));
    if (id == OwnId() || !Hold(id)) {
      continue;  // this program's own, or a running program's
    }
    OpenedCircuit opened = ReadCircuitFile(copy.absoluteFilePath(), ",");
    if (!opened.circuit) {
      LetGo(id);  // not a circuit: left as it is
      continue;
    }
    QFile path(PathOf(id));
    QString original;
    if (path.open(QIODevice::ReadOnly)) {
      original = QString::fromUtf8(path.readAll());
    }
    return Recovery{std::move(*opened.circuit), original, copy.absoluteFilePath()};
  }
  return std::nullopt;
}

void ReleaseRecovery(const Recovery& recovery) {
  const QString id =
      QFileInfo(recovery.copy).completeBaseName().mid(static_cast<int>(QStringLiteral("recovery").size()));
  QFile::remove(CopyOf(id));
  QFile::remove(PathOf(id));
  LetGo(id);
}
