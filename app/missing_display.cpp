#include "missing_display.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

QtMessageHandler previousHandler = nullptr;
std::vector<QByteArray> heldBack;

void HoldBackOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    (void)std::fprintf(stderr, "%s\n", kNoDisplayMessage);
    (void)std::fflush(stderr);
    std::_Exit(1);
  }
  heldBack.push_back(qFormatLogMessage(type, context, message).toLocal8Bit());
}

}  // namespace

MissingDisplayGuard::MissingDisplayGuard() { previousHandler = qInstallMessageHandler(HoldBackOrEnd); }

MissingDisplayGuard::~MissingDisplayGuard() {
  qInstallMessageHandler(previousHandler);
  for (const QByteArray& line : heldBack) {
    (void)std::fprintf(stderr, "%s\n", line.constData());
  }
  heldBack.clear();
}
