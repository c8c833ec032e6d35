// What a person sees: the window on a real X server, read back from the
// screen pixel by pixel. The screenshots are kept for a look by eye.
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QTest>
#include <QTextEdit>

#include "artwork.h"
#include "form1.h"
#include "heat_flow_dialog.h"
#include "message_box_catcher.h"
#include "settled_grab.h"

namespace {

const QColor kAmber(255, 194, 13);
const QColor kLightYellow(255, 255, 128);
const QColor kLegend[] = {{192, 192, 255}, {128, 255, 128}, {255, 128, 0}, {255, 0, 0}};

// Places in window coordinates: a panel's client area starts 2 pixels inside
// its border.
const QPoint kInputPanel(20, 95);
const QPoint kResultsPanel(398, 14);

}  // namespace

class Form1ScreenTest : public QObject {
  Q_OBJECT

 private:
  Form1 form_;
  MessageBoxCatcher boxes_;

  QImage Grab(const QString& name) {
    QImage shot = SettledGrab(form_);
    const QString dir = qEnvironmentVariable("SCREENSHOT_DIR", QStringLiteral("screenshots"));
    QDir().mkpath(dir);
    const QString scale = QStringLiteral("-%1x").arg(form_.devicePixelRatio());
    shot.save(dir + QLatin1Char('/') + name + scale + QStringLiteral(".png"));
    return shot;
  }

  // Which of the three pipe pictures the input panel shows: the one whose
  // rendering matches the screen best.
  QString VisiblePipe(const QImage& shot) {
    const qreal scale = form_.devicePixelRatio();
    const QPoint origin = (QPointF(kInputPanel + QPoint(268 + 2, 96 + 2)) * scale).toPoint();
    const int side = qRound(80 * scale);
    const int shown = qRound(76 * scale) - 1;
    const QString names[] = {QStringLiteral("copper"), QStringLiteral("corrugated"), QStringLiteral("steel")};
    const QString art[] = {kCopperArt, kCorrugatedArt, kSteelArt};
    QString best;
    qint64 bestDistance = -1;
    for (int i = 0; i < 3; ++i) {
      QImage reference(side, side, QImage::Format_RGB32);
      QPainter painter(&reference);
      QSvgRenderer(art[i]).render(&painter, QRectF(0, 0, side, side));
      painter.end();
      qint64 distance = 0;
      for (int y = 0; y < shown; ++y) {
        for (int x = 0; x < shown; ++x) {
          const QColor a = shot.pixelColor(origin + QPoint(x, y));
          const QColor b = reference.pixelColor(x, y);
          distance += qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
        }
      }
      if (bestDistance < 0 || distance < bestDistance) {
        bestDistance = distance;
        best = names[i];
      }
    }
    return best;
  }

  // The colour at a point given in the window's logical pixels.
  QColor At(const QImage& shot, QPoint p) {
    return shot.pixelColor((QPointF(p) * form_.devicePixelRatio()).toPoint());
  }

  QColor BarColor(const QImage& shot) { return At(shot, kResultsPanel + QPoint(318, 262)); }

  // Chooses the fluid, pipe type and size by list position and sets the
  // typed fields' texts, as Calculate then reads them.
  void SetInputs(int fluid, int type, int size, const QString& flow, const QString& temperature,
                 const QString& length) {
    form_.findChild<QComboBox*>(QStringLiteral("Combo2"))->setCurrentIndex(fluid);
    form_.findChild<QComboBox*>(QStringLiteral("Combo3"))->setCurrentIndex(type);
    form_.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(size);
    form_.findChild<QTextEdit*>(QStringLiteral("Text1"))->setPlainText(flow);
    form_.findChild<QTextEdit*>(QStringLiteral("Text6"))->setPlainText(temperature);
    form_.findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(length);
  }

 private slots:
  void initTestCase() {
    form_.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form_));
    QVERIFY(QTest::qWaitForWindowActive(&form_));
  }

  void startUpLooksRight() {
    const QImage shot = Grab(QStringLiteral("start-up"));
    QCOMPARE(shot.size(), (QSizeF(742, 433) * form_.devicePixelRatio()).toSize());
    QCOMPARE(At(shot, QPoint(388, 300)), kAmber);  // between the panels
    QCOMPARE(At(shot, QPoint(590, 422)), kAmber);  // left of Exit, under the note
    QCOMPARE(At(shot, QPoint(590, 432)), kAmber);  // the bottom row: the whole window is on screen
    QCOMPARE(At(shot, kInputPanel + QPoint(300, 195)), kLightYellow);
    QCOMPARE(At(shot, kResultsPanel + QPoint(300, 20)), kLightYellow);
    QCOMPARE(BarColor(shot), kLegend[1]);
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(At(shot, kResultsPanel + QPoint(8 + 80 * i + 3, 290)), kLegend[i]);
    }
    QCOMPARE(VisiblePipe(shot), QStringLiteral("corrugated"));
    // the banner's title in dark red on amber
    bool darkRed = false;
    for (int x = 90; x < 320 && !darkRed; ++x) {
      darkRed = At(shot, QPoint(x, 6 + 61)) == QColor(128, 0, 0);  // the title's underline
    }
    QVERIFY(darkRed);
  }

  void tooHighTurnsTheBarRed() {
    form_.findChild<QComboBox*>(QStringLiteral("Combo2"))->setCurrentIndex(0);
    form_.findChild<QComboBox*>(QStringLiteral("Combo3"))->setCurrentIndex(0);
    form_.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(0);
    form_.findChild<QTextEdit*>(QStringLiteral("Text1"))->setPlainText(QStringLiteral("1"));
    form_.findChild<QTextEdit*>(QStringLiteral("Text6"))->setPlainText(QStringLiteral("20"));
    form_.findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(QStringLiteral("10"));
    boxes_.Reset();
    QTest::mouseClick(form_.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    QTRY_COMPARE(boxes_.Count(), 1);
    const QImage shot = Grab(QStringLiteral("too-high"));
    QCOMPARE(BarColor(shot), kLegend[3]);
    QCOMPARE(VisiblePipe(shot), QStringLiteral("copper"));
  }

  void galvanisedShowsTheSteelPicture() {
    form_.findChild<QComboBox*>(QStringLiteral("Combo3"))->setCurrentIndex(2);
    const QImage shot = Grab(QStringLiteral("galvanised"));
    QCOMPARE(VisiblePipe(shot), QStringLiteral("steel"));
    QCOMPARE(BarColor(shot), kLegend[3]);  // results stay until the next Calculate
  }

  // The longest loss the window admits, 911098718400000 Pa, is drawn smaller
  // so that it fits its label: no digit is cut at the label's left edge.
  void aLongLossIsDrawnWhole() {
    SetInputs(6, 0, 0, QStringLiteral("100"), QStringLiteral("0"), QStringLiteral("7800000"));
    boxes_.Reset();
    QTest::mouseClick(form_.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    QTRY_COMPARE(boxes_.Count(), 1);  // the gradient is too high
    const auto* loss = form_.findChild<QLabel*>(QStringLiteral("Label26"));
    QCOMPARE(loss->text(), QStringLiteral("911098718400000"));
    const QImage shot = Grab(QStringLiteral("long-loss"));
    // The label's first column is free of ink, and the digits are inside it.
    const QRect place(loss->mapTo(&form_, QPoint(0, 0)), loss->size());
    int dark = 0;
    for (int y = place.top(); y <= place.bottom(); ++y) {
      QCOMPARE(At(shot, QPoint(place.left(), y)), kLightYellow);
      for (int x = place.left() + 1; x <= place.right(); ++x) {
        dark += At(shot, QPoint(x, y)).lightness() < 100 ? 1 : 0;
      }
    }
    QVERIFY(dark > 20);
  }

  // The opened size list paints each row in its band's colour: read back from
  // the screen beside each row's velocity, against the band its gradient
  // text falls in.
  void openedSizeListRowsCarryTheirBandColours() {
    SetInputs(4, 1, 2, QStringLiteral("0,6"), QStringLiteral("40"), QStringLiteral("10"));
    auto* sizes = form_.findChild<QComboBox*>(QStringLiteral("Combo1"));
    boxes_.Reset();
    QTest::mouseClick(sizes, Qt::LeftButton);
    QTRY_VERIFY(sizes->view()->isVisible());
    QWidget* popup = sizes->view()->window();
    const QImage shot = SettledGrab(*popup);
    const QString dir = qEnvironmentVariable("SCREENSHOT_DIR", QStringLiteral("screenshots"));
    shot.save(dir + QStringLiteral("/size-list-%1x.png").arg(form_.devicePixelRatio()));
    const QAbstractItemModel* model = sizes->model();
    QCOMPARE(model->rowCount(), 5);
    for (int row = 0; row < model->rowCount(); ++row) {
      const QString gradient = model->index(row, 2).data().toString();
      const double r = gradient == QStringLiteral("-") ? 1e9 : QLocale::system().toDouble(gradient);
      const int band = r < 100 ? 0 : r < 400 ? 1 : r < 750 ? 2 : 3;
      const QRect cell = sizes->view()->visualRect(model->index(row, 1));
      const QPoint at = sizes->view()->viewport()->mapTo(popup, QPoint(cell.left() + 4, cell.center().y()));
      QCOMPARE(shot.pixelColor((QPointF(at) * form_.devicePixelRatio()).toPoint()), kLegend[band]);
    }
    QTest::keyClick(sizes->view(), Qt::Key_Escape);
    QTRY_VERIFY(!sizes->view()->isVisible());
    QCOMPARE(boxes_.Count(), 0);
  }

  // The opened size list is as tall as its header and rows: read back from
  // the screen, no row of the list's own white lies under its last size.
  void openedSizeListEndsWithItsLastRow() {
    auto* sizes = form_.findChild<QComboBox*>(QStringLiteral("Combo1"));
    form_.findChild<QComboBox*>(QStringLiteral("Combo3"))->setCurrentIndex(1);  // five sizes, no scrolling
    sizes->setFocus();
    QTest::keyClick(sizes, Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(sizes->view()->isVisible());
    QWidget* popup = sizes->view()->window();
    const QImage shot = SettledGrab(*popup);
    const QString dir = qEnvironmentVariable("SCREENSHOT_DIR", QStringLiteral("screenshots"));
    shot.save(dir + QStringLiteral("/size-list-end-%1x.png").arg(form_.devicePixelRatio()));
    const QAbstractItemModel* model = sizes->model();
    const QRect last = sizes->view()->visualRect(model->index(model->rowCount() - 1, 1));
    QVERIFY(sizes->view()->viewport()->rect().contains(last));
    const int x = sizes->view()->viewport()->mapTo(popup, last.center()).x();
    const int below = sizes->view()->viewport()->mapTo(popup, QPoint(0, last.bottom())).y() + 1;
    int blank = 0;
    for (int y = below; y < popup->height(); ++y) {
      const QPoint at = (QPointF(x, y) * form_.devicePixelRatio()).toPoint();
      blank += shot.pixelColor(at) == QColor(Qt::white) ? 1 : 0;
    }
    QCOMPARE(blank, 0);
    QTest::keyClick(sizes->view(), Qt::Key_Escape);
    QTRY_VERIFY(!sizes->view()->isVisible());
  }

  // The heat-output dialog in the window's colours: amber round a
  // light-yellow panel. The screenshot is kept for a look.
  void heatFlowDialogInTheWindowsColours() {
    form_.OpenHeatFlow();
    HeatFlowDialog* dialog = nullptr;
    QVERIFY(QTest::qWaitFor([&] {
      dialog = form_.findChild<HeatFlowDialog*>();
      return dialog != nullptr && dialog->isVisible();
    }));
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    const QImage shot = SettledGrab(*dialog);
    const QString dir = qEnvironmentVariable("SCREENSHOT_DIR", QStringLiteral("screenshots"));
    shot.save(dir + QStringLiteral("/heat-flow-dialog-%1x.png").arg(form_.devicePixelRatio()));
    const qreal scale = dialog->devicePixelRatio();
    QCOMPARE(shot.pixelColor((QPointF(4, 4) * scale).toPoint()), kAmber);
    const QLabel* flow = dialog->findChild<QLabel*>(QStringLiteral("heatFlow"));
    const QPoint beside = flow->mapTo(dialog, QPoint(-4, flow->height() / 2));
    QCOMPARE(shot.pixelColor((QPointF(beside) * scale).toPoint()), kLightYellow);
    dialog->reject();
    QTRY_VERIFY(form_.findChild<HeatFlowDialog*>() == nullptr);
  }

  // Under a dark colour scheme (Fusion with a dark palette, as a dark desktop
  // theme gives it) a new window keeps its light look: read back from the
  // screen, the panels, a field and the lists keep their colours and the
  // results their black text. The screenshot is kept for a look.
  void aDarkSchemeKeepsTheLightLook() {
    QPalette dark;
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
      dark.setColor(role, QColor(45, 45, 45));
    }
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      dark.setColor(role, QColor(235, 235, 235));
    }
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(dark);
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    const QImage shot = SettledGrab(form);
    const QString dir = qEnvironmentVariable("SCREENSHOT_DIR", QStringLiteral("screenshots"));
    shot.save(dir + QStringLiteral("/dark-scheme-%1x.png").arg(form.devicePixelRatio()));
    const qreal scale = form.devicePixelRatio();
    const auto at = [&](QPoint p) { return shot.pixelColor((QPointF(p) * scale).toPoint()); };
    QCOMPARE(at(kInputPanel + QPoint(300, 195)), kLightYellow);
    QCOMPARE(at(kResultsPanel + QPoint(300, 20)), kLightYellow);
    // The length field's white, and some black text in the Reynolds number.
    const auto* field = form.findChild<QWidget*>(QStringLiteral("Text3"));
    QCOMPARE(at(field->mapTo(&form, QPoint(4, 4))), QColor(255, 255, 255));
    const auto* reynolds = form.findChild<QLabel*>(QStringLiteral("Label23"));
    QCOMPARE(reynolds->text(), QStringLiteral("4117"));
    bool black = false;
    for (int y = 0; y < reynolds->height() && !black; ++y) {
      for (int x = 0; x < reynolds->width() && !black; ++x) {
        black = at(reynolds->mapTo(&form, QPoint(x, y))).lightness() < 40;
      }
    }
    QVERIFY(black);
  }
};

QTEST_MAIN(Form1ScreenTest)
#include "form1_screen_test.moc"
