// A second start-up baseline: the empty window with one text label, so that
// it pays the font set-up that any window with text pays.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "startup_bench_hook.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(742, 433);
  const QLabel label(QStringLiteral("Sorvane - Flow"), &window);
  WatchFirstFrame(&window);
  window.show();
  return QApplication::exec();
}
