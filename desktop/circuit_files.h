// Where a circuit is kept on the desktop: its .kor file, written whole or
// not at all (QSaveFile, every write checked, so that a full disk leaves the
// file as it was and says so); the recent files; and the recovery copy of
// unsaved changes in the user's state folder ($XDG_STATE_HOME/sorvane-flow,
// else ~/.local/state/sorvane-flow). Each running program keeps a copy of
// its own and holds a lock beside it; the next start offers a copy that no
// running program holds, the one a crash left.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "circuit.h"

struct OpenedCircuit {
  std::optional<Circuit> circuit;
  QString message;  // the reader's, or why the file could not be read
};

// Reads the file; the message names it as `shownName` (its name, where
// empty).
OpenedCircuit ReadCircuitFile(const QString& path, const std::string& decimalSeparator,
                              const QString& shownName = {});
// Writes the circuit to the file whole, or leaves what was there; an empty
// result, else why not (in Hungarian).
QString WriteCircuitFile(const QString& path, const Circuit& circuit);

// The circuit files opened or saved last that are still there, newest
// first.
QStringList RecentCircuits();
void NoteRecentCircuit(const QString& path);

QString RecoveryFolder();
// This program's recovery copy: the unsaved circuit and the file it belongs
// to (empty for a circuit never saved).
void WriteRecovery(const Circuit& circuit, const QString& path);
void RemoveRecovery();
[[nodiscard]] QString RecoveryCopyPath();

// A copy that no running program holds (the newest, where a crash left
// several): held by this program from the moment it is found until it is
// taken over or given up.
struct Recovery {
  Circuit circuit;
  QString path;  // the file it belongs to
  QString copy;  // the copy itself
};
std::optional<Recovery> ClaimRecovery();
// Removes a claimed copy once this program keeps the circuit (or the user
// gave it up).
void ReleaseRecovery(const Recovery& recovery);
