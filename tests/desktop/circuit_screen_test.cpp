// The circuit's window as a person sees it on a real X server, at the
// scale the environment gives (100, 150, 200 %) and on the screen size it
// gives: the worked heating circuit with a section selected, its gradients
// on their bands' colours, the totals; the whole window on the screen;
// screenshots to look at.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "circuit_window.h"
#include "form1.h"
#include "form1_style.h"
#include "settled_grab.h"

class CircuitScreenTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir home_;
  Form1 form_;
  CircuitWindow* window_ = nullptr;

 private slots:
  void initTestCase() {
    qputenv("XDG_STATE_HOME", home_.filePath(QStringLiteral("state")).toUtf8());
    qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral("config")).toUtf8());
    form_.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form_));
    window_ = form_.ShowCircuitWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_));
  }

  void theHeatingCircuitLooksRight() {
    const QString path = home_.filePath(QStringLiteral("heating-v1.kor"));
    QVERIFY(QFile::copy(QStringLiteral(SORVANE_CIRCUITS_DIR "/heating-v1.kor"), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QVERIFY(window_->OpenFile(path));
    auto* table = window_->findChild<QTableView*>(QStringLiteral("sections"));
    table->setCurrentIndex(table->model()->index(1, static_cast<int>(CircuitColumn::Length)));
    const QImage shot = SettledGrab(*window_);
    const QString dir = qEnvironmentVariable("SCREENSHOT_DIR", QStringLiteral("screenshots"));
    QDir().mkpath(dir);
    const QSize screen = window_->screen()->size();
    shot.save(dir + QStringLiteral("/circuit-%1x%2-%3x.png")
                        .arg(screen.width())
                        .arg(screen.height())
                        .arg(window_->devicePixelRatio()));

    // The gradients on their bands' colours: adequate, then low.
    for (const auto& [row, band] : {std::pair{0, RatingBand::Adequate}, std::pair{1, RatingBand::Low}}) {
      const QModelIndex cell = table->model()->index(row, static_cast<int>(CircuitColumn::Gradient));
      const QRect place = table->visualRect(cell);
      QVERIFY2(place.isValid(), "the gradient column is out of sight");
      const QPoint inside =
          table->viewport()->mapTo(window_, place.topLeft() + QPoint(3, place.height() / 2));
      QCOMPARE(shot.pixelColor((QPointF(inside) * window_->devicePixelRatio()).toPoint()), BandColour(band));
    }
    QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("totalLoss"))->text(), QStringLiteral("19,238"));
    QVERIFY(window_->findChild<QLabel*>(QStringLiteral("pumpHead"))->isVisible());
  }

  // The window, frame and all, lies on the screen's available area.
  void theWholeWindowIsOnTheScreen() {
    QTest::qWait(100);
    const QRect available = window_->screen()->availableGeometry();
    QVERIFY2(available.contains(window_->frameGeometry()),
             qPrintable(QStringLiteral("%1x%2+%3+%4 not within %5x%6")
                            .arg(window_->frameGeometry().width())
                            .arg(window_->frameGeometry().height())
                            .arg(window_->frameGeometry().x())
                            .arg(window_->frameGeometry().y())
                            .arg(available.width())
                            .arg(available.height())));
    auto* table = window_->findChild<QTableView*>(QStringLiteral("sections"));
    QVERIFY(table->height() >= 3 * table->verticalHeader()->defaultSectionSize());
  }

  void cleanupTestCase() { window_->close(); }
};

QTEST_MAIN(CircuitScreenTest)
#include "circuit_screen_test.moc"
