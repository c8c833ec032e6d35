#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "program_version.h"
#include "window_texts.h"

namespace {

void Print(std::FILE* stream, const QString& text) {
  (void)std::fputs(text.toLocal8Bit().constData(), stream);
  (void)std::fflush(stream);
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
    Print(stdout, HelpText({help, version}));
    return 0;
  }
  if (parser.isSet(version)) {
    Print(stdout, QStringLiteral("%1 %2\n").arg(
                      QString::fromUtf8(kProgramName.data(), static_cast<qsizetype>(kProgramName.size())),
                      QString::fromUtf8(kProgramVersion)));
    return 0;
  }
  return std::nullopt;
}
