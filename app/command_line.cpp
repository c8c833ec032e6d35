#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include "circuit_command.h"
#include "circuit_file.h"
#include "command_output.h"
#include "program_version.h"
#include "qt_text.h"
#include "window_texts.h"

namespace {

QString HelpText(const QList<QCommandLineOption>& options) {
  QString text = QStringLiteral(
      "Használat: sorvane-flow [kapcsolók]\n"
      "\n"
      "       sorvane-flow FÁJL.kor\n"
      "       sorvane-flow --circuit FÁJL.kor [--json | --csv]\n"
      "\n"
      "Víz vagy propilénglikol-víz keverék egyenes csővezetékben fellépő súrlódási\n"
      "nyomásveszteségét számítja. Kapcsolók nélkül megnyitja a program ablakát.\n"
      "Egy .kor fájllal a kör ablakában nyitja meg a kört; a --circuit a kör\n"
      "szakaszait ablak nélkül számítja ki.\n"
      "\n"
      "Kapcsolók:\n");
  for (const QCommandLineOption& option : options) {
    QStringList names;
    for (const QString& name : option.names()) {
      names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    }
    QString typed = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty()) {
      typed += QLatin1Char(' ') + option.valueName();
    }
    text += QStringLiteral("  %1  %2\n").arg(typed, -16).arg(option.description());
  }
  return text;
}

}  // namespace

std::optional<int> RunCommandLine(int argc, char* argv[], QString& circuitFile) {
  if (argc <= 1) {
    return std::nullopt;
  }
  NoteClosedStandardOutput();  // before anything else opens a file
  const QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Kiírja ezt a súgót, és kilép."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Kiírja a program nevét és változatát, és kilép."));
  const QCommandLineOption circuit({QStringLiteral("c"), QStringLiteral("circuit")},
                                   QStringLiteral("Kiszámítja a FÁJL kört, és táblázatként kiírja."),
                                   QStringLiteral("FÁJL"));
  const QCommandLineOption json(QStringLiteral("json"),
                                QStringLiteral("A kört egy JSON-objektumként írja ki."));
  const QCommandLineOption csv(
      QStringLiteral("csv"),
      QStringLiteral("A kört táblázatkezelőnek írja ki (CSV, a tizedesvessző mellett ;)."));
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(circuit);
  parser.addOption(json);
  parser.addOption(csv);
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
      PrintError(QStringLiteral("a kapcsoló után hiányzik az érték: %1")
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
    PrintError(QStringLiteral("ismeretlen kapcsoló: %1").arg(typed) + usage);
    return 2;
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() == 1 && files.first().endsWith(ToQString(kCircuitExtension), Qt::CaseInsensitive) &&
      !parser.isSet(help) && !parser.isSet(version) && !parser.isSet(circuit)) {
    circuitFile = files.first();
    return std::nullopt;
  }
  if (!parser.positionalArguments().isEmpty()) {
    PrintError(
        QStringLiteral("a program nem vár argumentumot: %1").arg(parser.positionalArguments().first()) +
        usage);
    return 2;
  }
  if (parser.isSet(help)) {
    return PrintResult(HelpText({help, version, circuit, json, csv}));
  }
  if (parser.isSet(version)) {
    return PrintResult(QStringLiteral("%1 %2\n").arg(
        QString::fromUtf8(kProgramName.data(), static_cast<qsizetype>(kProgramName.size())),
        QString::fromUtf8(kProgramVersion)));
  }
  if (parser.isSet(json) && parser.isSet(csv)) {
    PrintError(QStringLiteral("a --json és a --csv közül csak az egyik adható meg") + usage);
    return 2;
  }
  if ((parser.isSet(json) || parser.isSet(csv)) && !parser.isSet(circuit)) {
    PrintError(
        QStringLiteral("a --%1 a --circuit mellett adható meg").arg(parser.isSet(json) ? "json" : "csv") +
        usage);
    return 2;
  }
  if (parser.isSet(circuit)) {
    const CircuitOutput output = parser.isSet(json)
                                     ? CircuitOutput::Json
                                     : (parser.isSet(csv) ? CircuitOutput::Csv : CircuitOutput::Table);
    return RunCircuitCommand(parser.value(circuit), output);
  }
  return std::nullopt;
}
