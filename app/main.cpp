#include <QApplication>
#include <memory>
#include <optional>

#include "application_setup.h"
#include "command_line.h"
#include "form1.h"
#include "missing_display.h"
#include "startup_bench_hook.h"

int main(int argc, char* argv[]) {
  if (const std::optional<int> status = RunCommandLine(argc, argv)) {
    return *status;
  }
  auto guard = std::make_unique<MissingDisplayGuard>();
  QApplication app(argc, argv);
  guard.reset();
  SetUpApplication();
  Form1 window;
  WatchFirstFrame(&window);
  window.show();
  return QApplication::exec();
}
