// What the command line writes: results on standard output, where a failed
// write is reported on standard error with status 1, as command-line tools
// do, and messages on standard error, each after the program's name.
#pragma once

#include <QString>

// Notes, before the program opens any file, whether standard output was
// closed when it started; its number is then taken by /dev/null, so that no
// file opened later receives what was meant for standard output.
void NoteClosedStandardOutput();

// Writes the text to standard output: status 0, or 1 with a line on
// standard error where it could not be written (closed, a full disk, a
// broken pipe).
int PrintResult(const QString& text);

// "sorvane-flow: " and the text, on standard error.
void PrintError(const QString& text);
