#include "command_line.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include "circuit_command.h"
#include "circuit_file.h"
#include "command_output.h"
#include "command_texts.h"
#include "filled_text.h"
#include "language.h"
#include "program_version.h"
#include "qt_text.h"
#include "window_texts.h"

namespace {

QString Q(std::string_view text) { return ToQString(text); }

QString HelpText(const QList<QCommandLineOption>& options) {
  QString text = Q(kUsage);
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

// The value given to --lang (also -lang, --lang=VALUE), read before the
// options are, so that even a message about them is in that language.
std::optional<QString> LangValue(const QStringList& arguments) {
  std::optional<QString> value;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if ((argument == QStringLiteral("--lang") || argument == QStringLiteral("-lang")) &&
        i + 1 < arguments.size()) {
      value = arguments[++i];
    } else if (argument.startsWith(QStringLiteral("--lang=")) ||
               argument.startsWith(QStringLiteral("-lang="))) {
      value = argument.section(QLatin1Char('='), 1);
    }
  }
  return value;
}

}  // namespace

std::optional<Language> AskedLanguage(const QStringList& arguments) {
  const std::optional<QString> lang = LangValue(arguments);
  return lang ? LanguageOfTag(lang->toStdString()) : std::nullopt;
}

std::optional<int> RunCommandLine(int argc, char* argv[], QString& circuitFile) {
  if (argc <= 1) {
    return std::nullopt;
  }
  NoteClosedStandardOutput();  // before anything else opens a file
  const QCoreApplication application(argc, argv);
  // The language of what the command line prints: --lang, else the
  // environment's. (The window chooses its own.)
  const std::optional<QString> lang = LangValue(QCoreApplication::arguments());
  const std::optional<Language> asked = lang ? LanguageOfTag(lang->toStdString()) : std::nullopt;
  const QByteArray lcAll = qgetenv("LC_ALL");
  const QByteArray lcMessages = qgetenv("LC_MESSAGES");
  const QByteArray langVariable = qgetenv("LANG");
  const LanguageScope language(asked.value_or(
      LanguageOfEnvironment(lcAll.constData(), lcMessages.constData(), langVariable.constData())));
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, Q(kHelpOption));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, Q(kVersionOption));
  const QCommandLineOption circuit({QStringLiteral("c"), QStringLiteral("circuit")}, Q(kCircuitOption),
                                   Q(kFileValue));
  const QCommandLineOption json(QStringLiteral("json"), Q(kJsonOption));
  const QCommandLineOption csv(QStringLiteral("csv"), Q(kCsvOption));
  const QCommandLineOption languageOption(QStringLiteral("lang"), Q(kLangOption), QStringLiteral("hu|en"));
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(circuit);
  parser.addOption(json);
  parser.addOption(csv);
  parser.addOption(languageOption);
  // The toolkit's own options, which it takes from the command line itself.
  for (const char* toolkitOption : {"platform", "display", "style", "session"}) {
    QCommandLineOption option(QString::fromLatin1(toolkitOption), QString(), Q(kValueName));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  const QString usage = Q(kSeeOptions) + QLatin1Char('\n');
  if (lang && !asked) {
    PrintError(Q(Filled(kUnknownLanguage, {lang->toStdString()})) + usage);
    return 2;
  }
  if (!parser.parse(QCoreApplication::arguments())) {
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty()) {  // a toolkit option without its value
      PrintError(Q(Filled(kValueMissing, {QCoreApplication::arguments().constLast().toStdString()})) + usage);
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
    PrintError(Q(Filled(kUnknownOption, {typed.toStdString()})) + usage);
    return 2;
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() == 1 && files.first().endsWith(ToQString(kCircuitExtension), Qt::CaseInsensitive) &&
      !parser.isSet(help) && !parser.isSet(version) && !parser.isSet(circuit)) {
    circuitFile = files.first();
    return std::nullopt;
  }
  if (!parser.positionalArguments().isEmpty()) {
    PrintError(Q(Filled(kNoArgumentExpected, {parser.positionalArguments().first().toStdString()})) + usage);
    return 2;
  }
  if (parser.isSet(help)) {
    return PrintResult(HelpText({help, version, circuit, json, csv, languageOption}));
  }
  if (parser.isSet(version)) {
    return PrintResult(QStringLiteral("%1 %2\n").arg(Q(kProgramName), QString::fromUtf8(kProgramVersion)));
  }
  if (parser.isSet(json) && parser.isSet(csv)) {
    PrintError(Q(kJsonOrCsv) + usage);
    return 2;
  }
  if ((parser.isSet(json) || parser.isSet(csv)) && !parser.isSet(circuit)) {
    PrintError(Q(Filled(kOnlyWithCircuit, {parser.isSet(json) ? "json" : "csv"})) + usage);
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
