// Where a circuit is kept on the desktop: its .kor file, written whole or
// not at all (QSaveFile); the recent files; and the recovery copy of
// unsaved changes in the user's state folder
// ($XDG_STATE_HOME/sorvane-flow, else ~/.local/state/sorvane-flow), which
// the next start offers to restore after a crash.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "circuit.h"

struct OpenedCircuit {
  std::optional<Circuit> circuit;
  QString message;  // the reader's, or why the file could not be read
};

// Reads the file; the message names it as the user knows it.
OpenedCircuit ReadCircuitFile(const QString& path, const std::string& decimalSeparator);
// Writes the circuit to the file whole, or leaves what was there; an empty
// result, else why not.
QString WriteCircuitFile(const QString& path, const Circuit& circuit);

// The circuit files opened or saved last, newest first.
QStringList RecentCircuits();
void NoteRecentCircuit(const QString& path);

// The recovery copy: the unsaved circuit and the file it belongs to (empty
// for a circuit never saved).
struct Recovery {
  Circuit circuit;
  QString path;
};
QString RecoveryFolder();
void WriteRecovery(const Circuit& circuit, const QString& path);
void RemoveRecovery();
std::optional<Recovery> ReadRecovery();
