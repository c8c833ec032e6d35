#include "circuit_command.h"

#include <QLocale>
#include <cstdio>

#include "circuit_files.h"
#include "circuit_report.h"
#include "command_output.h"

int RunCircuitCommand(const QString& path, CircuitOutput output) {
  const std::string separator = QLocale::system().decimalPoint().toStdString();
  // The file as the user named it; why it cannot be read, in Hungarian.
  const OpenedCircuit read = ReadCircuitFile(path, separator, path);
  if (!read.circuit) {
    PrintError(read.message + QLatin1Char('\n'));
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
