#include "missing_display.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "command_texts.h"

namespace {

QtMessageHandler previousHandler = nullptr;
std::vector<QByteArray> heldBack;

void HoldBackOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    const std::string_view message = kNoDisplay;
    (void)std::fprintf(stderr, "sorvane-flow: %.*s\n", static_cast<int>(message.size()), message.data());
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
