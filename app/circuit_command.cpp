#include "circuit_command.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <cstdio>

#include "circuit_file.h"
#include "circuit_report.h"
#include "command_output.h"

int RunCircuitCommand(const QString& path, CircuitOutput output) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    PrintError(QStringLiteral("„%1”: nem olvasható: %2\n").arg(path, file.errorString()));
    return 1;
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    PrintError(QStringLiteral("„%1”: nem olvasható: %2\n").arg(path, file.errorString()));
    return 1;
  }
  const std::string separator = QLocale::system().decimalPoint().toStdString();
  const ReadCircuitResult read =
      ReadCircuit(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                  path.toStdString(), separator);
  if (!read.circuit) {
    PrintError(QString::fromStdString(read.message) + QLatin1Char('\n'));
    return 1;
  }
  const CircuitFigures figures = CalculateCircuit(*read.circuit);
  std::string text;
  switch (output) {
    case CircuitOutput::Table:
      text = CircuitReportText(*read.circuit, figures, separator);
      break;
    case CircuitOutput::Json:
      text = CircuitReportJson(*read.circuit, figures);
      break;
    case CircuitOutput::Csv:
      text = CircuitReportCsv(*read.circuit, figures, separator);
      break;
  }
  return PrintResult(QString::fromStdString(text));
}
