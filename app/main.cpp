#include <QApplication>

#include "form1.h"
#include "startup_bench_hook.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  Form1 window;
  WatchFirstFrame(&window);
  window.show();
  return QApplication::exec();
}
