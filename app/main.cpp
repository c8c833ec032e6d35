#include <QApplication>
#include <memory>

#include "application_setup.h"
#include "form1.h"
#include "missing_display.h"
#include "startup_bench_hook.h"

int main(int argc, char* argv[]) {
  auto guard = std::make_unique<MissingDisplayGuard>();
  QApplication app(argc, argv);
  guard.reset();
  SetUpApplication();
  Form1 window;
  WatchFirstFrame(&window);
  window.show();
  return QApplication::exec();
}
