#include "command_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <cerrno>
#include <cstdio>

#include "command_texts.h"
#include "filled_text.h"
#include "qt_text.h"

namespace {

void Print(std::FILE* stream, const QString& text) {
  (void)std::fputs(text.toLocal8Bit().constData(), stream);
  (void)std::fflush(stream);
}

// Whether standard output was closed when the program started. Its number
// is then taken by /dev/null, so that no file the program opens later
// receives what was meant for standard output.
bool StandardOutputClosed() {
  static const bool kClosed = [] {
    if (fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF) {
      return false;
    }
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null != -1 && null != STDOUT_FILENO) {
      (void)close(null);
    }
    return true;
  }();
  return kClosed;
}

}  // namespace

int PrintResult(const QString& text) {
  int error = EBADF;
  if (!StandardOutputClosed()) {
    errno = 0;
    const QByteArray bytes = text.toLocal8Bit();
    const bool written = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) ==
                             static_cast<std::size_t>(bytes.size()) &&
                         std::fflush(stdout) == 0;
    if (written) {
      return 0;
    }
    error = errno != 0 ? errno : EIO;
    std::clearerr(stdout);
  }
  PrintError(ToQString(Filled(kNotWritten, {qt_error_string(error).toStdString()})) + QLatin1Char('\n'));
  return 1;
}

void NoteClosedStandardOutput() { (void)StandardOutputClosed(); }

void PrintError(const QString& text) { Print(stderr, QStringLiteral("sorvane-flow: ") + text); }
