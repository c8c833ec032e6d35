#include "command_line.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cerrno>
#include <cstdio>

#include "program_version.h"
#include "window_texts.h"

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

// Writes the text to standard output. Where that fails (closed, a full
// disk, a broken pipe), says so on standard error and returns status 1, as
// command-line tools do; else 0.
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
  Print(stderr, QStringLiteral("sorvane-flow: nem sikerült kiírni a szabványos kimenetre: %1\n")
                    .arg(qt_error_string(error)));
  return 1;
}

QString HelpText(const QList<QCommandLineOption>& options) {
  QString text = QStringLiteral(
      "Használat: sorvane-flow [kapcsolók]\n"
      "\n"
      "Víz vagy propilénglikol-víz keverék egyenes csővezetékben fellépő súrlódási\n"
      "nyomásveszteségét számítja. Kapcsolók nélkül megnyitja a program ablakát.\n"
      "\n"
      "Kapcsolók:\n");
  for (const QCommandLineOption& option : options) {
    QStringList names;
    for (const QString& name : option.names()) {
      names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    }
    text += QStringLiteral("  %1  %2\n").arg(names.join(QStringLiteral(", ")), -16).arg(option.description());
  }
  return text;
}

}  // namespace

std::optional<int> RunCommandLine(int argc, char* argv[]) {
  if (argc <= 1) {
    return std::nullopt;
  }
  (void)StandardOutputClosed();  // before anything else opens a file
  const QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Kiírja ezt a súgót, és kilép."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Kiírja a program nevét és változatát, és kilép."));
  parser.addOption(help);
  parser.addOption(version);
  // The toolkit's own options, which it takes from the command line itself.
  for (const char* toolkitOption : {"platform", "display", "style", "session"}) {
    QCommandLineOption option(QString::fromLatin1(toolkitOption), QString(), QStringLiteral("érték"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  const QString usage = QStringLiteral(" (a kapcsolók listája: sorvane-flow --help)\n");
  if (!parser.parse(QCoreApplication::arguments())) {
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty()) {  // a toolkit option without its value
      Print(stderr, QStringLiteral("sorvane-flow: a kapcsoló után hiányzik az érték: %1")
                            .arg(QCoreApplication::arguments().constLast()) +
                        usage);
      return 2;
    }
    // The option as it was typed, dashes and all.
    QString typed = unknown.first();
    for (const QString& argument : QCoreApplication::arguments()) {
      QString name = argument.section(QLatin1Char('='), 0, 0);
      while (name.startsWith(QLatin1Char('-'))) {
        name.remove(0, 1);
      }
      if (name == unknown.first() && argument.startsWith(QLatin1Char('-'))) {
        typed = argument;
        break;
      }
    }
    Print(stderr, QStringLiteral("sorvane-flow: ismeretlen kapcsoló: %1").arg(typed) + usage);
    return 2;
  }
  if (!parser.positionalArguments().isEmpty()) {
    Print(stderr, QStringLiteral("sorvane-flow: a program nem vár argumentumot: %1")
                          .arg(parser.positionalArguments().first()) +
                      usage);
    return 2;
  }
  if (parser.isSet(help)) {
    return PrintResult(HelpText({help, version}));
  }
  if (parser.isSet(version)) {
    return PrintResult(QStringLiteral("%1 %2\n").arg(
        QString::fromUtf8(kProgramName.data(), static_cast<qsizetype>(kProgramName.size())),
        QString::fromUtf8(kProgramVersion)));
  }
  return std::nullopt;
}
