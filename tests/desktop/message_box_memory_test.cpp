// Message boxes leave nothing behind: the heap in use after hundreds of
// field messages, each shown and painted, is what it was after the first
// few. Counted with the C library's heap statistics, not timed. Runs on a
// real X server, whose platform theme gives the OK button its icon.
#include <malloc.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "application_setup.h"
#include "form1.h"

namespace {

// Presses OK on each message box once its OK button has been painted.
class PaintedBoxCloser : public QObject {
 public:
  PaintedBoxCloser() {
    connect(&timer_, &QTimer::timeout, this, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box != nullptr && box != watched_) {
        watched_ = box;
        box->button(QMessageBox::Ok)->installEventFilter(this);
      }
    });
    timer_.start(1);
  }
  [[nodiscard]] int Closed() const { return closed_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, static_cast<QPushButton*>(watched), &QPushButton::click);
      ++closed_;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QTimer timer_;
  QPointer<QMessageBox> watched_;
  int closed_ = 0;
};

std::size_t HeapInUse() { return mallinfo2().uordblks; }

}  // namespace

class MessageBoxMemoryTest : public QObject {
  Q_OBJECT

 private slots:
  void aThousandBoxesKeepNothing() {
    SetUpApplication();
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    PaintedBoxCloser closer;
    auto* length = form.findChild<QLineEdit*>(QStringLiteral("Text3"));
    const auto boxes = [&](int count) {
      for (int i = 0; i < count; ++i) {
        length->setText(QStringLiteral("abc"));
        form.LengthLeft();  // "Kérem adjon meg számot!", then 0 put back
      }
    };
    boxes(50);  // caches that fill once: fonts, glyphs, the first icons
    const std::size_t before = HeapInUse();
    constexpr int kMeasured = 1000;
    boxes(kMeasured);
    const std::size_t after = HeapInUse();
    QCOMPARE(closer.Closed(), 50 + kMeasured);
    const double perBox = (static_cast<double>(after) - static_cast<double>(before)) / kMeasured;
    qInfo("heap in use: %zu bytes after 50 boxes, %zu after %d more: %.0f bytes a box", before, after,
          kMeasured, perBox);
    // Each box kept about 2 kB before its icons were shared; now the heap
    // moves by some tens of kilobytes whatever the number of boxes.
    QVERIFY2(perBox < 500, qPrintable(QStringLiteral("%1 bytes a box").arg(perBox)));
  }
};

QTEST_MAIN(MessageBoxMemoryTest)
#include "message_box_memory_test.moc"
