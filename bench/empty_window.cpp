// The baseline for the start-up benchmark: an empty Qt window of the same
// size, built and linked the same way as the program.
#include <QApplication>
#include <QWidget>

#include "startup_bench_hook.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(742, 433);
  WatchFirstFrame(&window);
  window.show();
  return QApplication::exec();
}
