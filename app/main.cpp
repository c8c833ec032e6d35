#include <QApplication>
#include <QTimer>
#include <memory>
#include <optional>

#include "application_setup.h"
#include "command_line.h"
#include "form1.h"
#include "language_switch.h"
#include "missing_display.h"
#include "startup_bench_hook.h"

int main(int argc, char* argv[]) {
  QString circuitFile;
  if (const std::optional<int> status = RunCommandLine(argc, argv, circuitFile)) {
    return *status;
  }
  auto guard = std::make_unique<MissingDisplayGuard>();
  QApplication app(argc, argv);
  guard.reset();
  SetUpApplication();
  LanguageSwitch::ApplySaved(AskedLanguage(QCoreApplication::arguments()));
  Form1 window;
  WatchFirstFrame(&window);
  window.show();
  // Once the window is up: a circuit left unsaved by a program that ended
  // without closing it, and the circuit file given.
  QTimer::singleShot(0, &window, [&window, circuitFile] {
    window.OfferCircuitRecovery();
    if (!circuitFile.isEmpty()) {
      (void)window.OpenCircuitFile(circuitFile);
    }
  });
  return QApplication::exec();
}
