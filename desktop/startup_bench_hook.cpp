#include "startup_bench_hook.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace {

class FirstFrameWatcher : public QObject {
 public:
  FirstFrameWatcher(QWidget* window, long long startNs) : QObject(window), startNs_(startNs) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // The frame is complete once the paint that began it has been flushed.
      QTimer::singleShot(0, this, [this] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const long long nowNs = now.tv_sec * 1000000000LL + now.tv_nsec;
        (void)std::printf("first-frame-us %lld\n", (nowNs - startNs_) / 1000);
        (void)std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  long long startNs_;
  bool seen_ = false;
};

}  // namespace

void WatchFirstFrame(QWidget* window) {
  const QByteArray start = qgetenv("SORVANE_STARTUP_PROBE");
  if (start.isEmpty()) {
    return;
  }
  window->installEventFilter(new FirstFrameWatcher(window, start.toLongLong()));
}
