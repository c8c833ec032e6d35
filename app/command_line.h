// The program's command line. With no argument the window opens and nothing
// here runs. --help and --version print (in Hungarian) and end the program
// without needing a display, with status 0, or 1 with a line on standard
// error where standard output cannot be written; an unknown option or an
// argument other than one .kor file ends it with one line and status 2. The toolkit's own -platform,
// -display, -style and -session pass through to it.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "language.h"

// The exit status when the command line ends the program, or nullopt when
// the window should open; then circuitFile is the .kor file given to open
// in the circuit's window (a file manager's double-click), if one was.
std::optional<int> RunCommandLine(int argc, char* argv[], QString& circuitFile);

// The language --lang names, if it is one of the program's: the window
// speaks it for this run, in place of the one kept in the settings.
std::optional<Language> AskedLanguage(const QStringList& arguments);
