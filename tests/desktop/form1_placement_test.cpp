// Where the window opens, on a real X server with a window manager: at its
// own place where it fits there, frame included; otherwise moved just so far
// that the whole window lies inside the screen's available area. The
// screen's size comes from the display it runs on (XVFB_SCREEN).
#include <QDir>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "form1.h"

class Form1PlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void theWholeWindowIsOnScreen() {
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTRY_VERIFY(form.windowHandle()->frameMargins().top() > 0);  // the window manager's frame is on
    const QRect available = form.screen()->availableGeometry();
    const QPoint ownPlace(169, 163);
    QTRY_VERIFY2(available.contains(form.frameGeometry()),
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4 on %5x%6")
                                .arg(form.frameGeometry().x())
                                .arg(form.frameGeometry().y())
                                .arg(form.frameGeometry().width())
                                .arg(form.frameGeometry().height())
                                .arg(available.width())
                                .arg(available.height())));
    if (available.contains(QRect(ownPlace, form.frameGeometry().size()))) {
      QCOMPARE(form.frameGeometry().topLeft(), ownPlace);
    } else {
      // moved no further than needed: its bottom or right edge on the area's
      QVERIFY(form.frameGeometry().bottom() == available.bottom() ||
              form.frameGeometry().right() == available.right());
    }
    QTest::qWait(100);
    const QString dir = qEnvironmentVariable("SCREENSHOT_DIR", QStringLiteral("screenshots"));
    QDir().mkpath(dir);
    form.screen()->grabWindow(0).save(dir + QStringLiteral("/placement-%1x%2-%3x.png")
                                                .arg(form.screen()->size().width())
                                                .arg(form.screen()->size().height())
                                                .arg(form.devicePixelRatio()));
  }
};

QTEST_MAIN(Form1PlacementTest)
#include "form1_placement_test.moc"
