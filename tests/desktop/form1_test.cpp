// Behaviour of the main window under the offscreen platform: start-up, the
// pipe-type switch, Calculate, Exit, the field checks and the access keys.
#include <QAbstractItemView>
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>
#include <memory>

#include "calculation_record.h"
#include "calculation_sheet.h"
#include "catalogue.h"
#include "find_control.h"
#include "form1.h"
#include "heat_flow_dialog.h"
#include "message_box_catcher.h"
#include "number_text.h"
#include "pick_list.h"
#include "picture_box.h"
#include "shape.h"

namespace {

const QString SaysInputError = QStringLiteral("Hibás bemenő adat");
const QString SaysNotANumber = QStringLiteral("Kérem adjon meg számot!");
const QString SaysFlowRange = QStringLiteral("A térfogatáram 0,01 és 100 m3/h között lehet!");
const QString SaysTemperatureRange = QStringLiteral("A hőmérséklet 0 és 100°C között lehet!");
const QString SaysLengthNotPositive = QStringLiteral("A csőhossz pozitív kell legyen!");
const QString SaysLengthTooLarge = QStringLiteral("A csőhossz túl nagy!");
const QString SaysTooHigh = QStringLiteral(
    "Túl magas a surlódási nyomásveszteség! Válasszon nagyobb csőméretet, vagy alacsonyabb térfogatáramot!");
const QString SaysLossTooLarge =
    QStringLiteral("Túl nagy a csővezeték nyomásvesztesége! Adjon meg rövidebb csőhosszt!");

const QColor kGreen(128, 255, 128);
const QColor kRed(255, 0, 0);

const char* const kResultLabels[] = {"Label24", "Label20", "Label18", "Label19", "Label21",
                                     "Label22", "Label23", "Label25", "Label26", "Label27"};

}  // namespace

class Form1Test : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Form1> form_;
  QString sep_;
  // Closes every box, so that one no test expects fails the test instead of
  // hanging it.
  MessageBoxCatcher boxes;

  template <typename T>
  T* Find(const char* name) {
    return FindControl<T>(form_.get(), name);
  }
  QString Text(const char* name) {
    if (auto* edit = form_->findChild<QTextEdit*>(QString::fromUtf8(name))) {
      return edit->toPlainText();
    }
    return Find<QLineEdit>(name)->text();
  }
  // The result labels in the order friction factor, density, mass flow,
  // velocity, dynamic and kinematic viscosity, Reynolds, gradient, loss, head.
  QString Results() {
    QStringList texts;
    for (const char* name : kResultLabels) {
      texts << Find<QLabel>(name)->text();
    }
    return texts.join(QStringLiteral("; "));
  }
  QColor Bar() { return Find<Shape>("Shape1")->FillColor(); }
  // Numbers in the expected texts are written with the comma.
  QString Local(QString text) { return text.replace(QLatin1Char(','), sep_); }

  // Types into a field as a person would: click into it, select all, type.
  void TypeInto(const char* name, const QString& text) {
    auto* field = Find<QWidget>(name);
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
      QTest::keyClick(field, Qt::Key_Delete);
    } else {
      QTest::keyClicks(field, text);
    }
  }
  // Lets queued work run, so a box that should not appear would have.
  static void Settle() { QTest::qWait(60); }

  void Select(const char* combo, int index) { Find<QComboBox>(combo)->setCurrentIndex(index); }

  // Opens the context menu of a control as a right click does; returns the
  // menu's items. The menu stays open.
  static QList<QAction*> OpenContextMenu(QWidget* widget) {
    const QPoint at = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu != nullptr ? menu->actions() : QList<QAction*>{};
  }

  // Opens the heat-output dialog with Ctrl+H; nullptr if it does not open.
  HeatFlowDialog* OpenHeatFlow() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
    HeatFlowDialog* dialog = nullptr;
    (void)QTest::qWaitFor([&] {
      dialog = form_->findChild<HeatFlowDialog*>();
      return dialog != nullptr && dialog->isVisible();
    });
    if (dialog != nullptr) {
      QApplication::setActiveWindow(dialog);  // the offscreen platform does not activate it by itself
      (void)QTest::qWaitForWindowActive(dialog);
    }
    return dialog;
  }
  static void TypeIn(QLineEdit* field, const QString& text) {
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
    QTest::keyClicks(field, text);
  }

 private slots:
  void init() {
    form_ = std::make_unique<Form1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    sep_ = QLocale::system().decimalPoint();
    boxes.Reset();
  }
  void cleanup() { form_.reset(); }

  void startUpState() {
    QCOMPARE(form_->windowTitle(), QStringLiteral("Sorvane - Flow"));
    QCOMPARE(form_->size(), QSize(742, 433));
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
    QVERIFY(!(form_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QTRY_VERIFY(!form_->windowIcon().isNull());  // set once the first frame is out

    auto* fluids = Find<QComboBox>("Combo2");
    QCOMPARE(fluids->count(), 7);
    QCOMPARE(fluids->itemText(0), QStringLiteral("Víz"));
    QCOMPARE(fluids->currentText(), QStringLiteral("40%-os propylénglikol-víz keverék"));
    auto* types = Find<QComboBox>("Combo3");
    QCOMPARE(types->count(), 3);
    QCOMPARE(types->currentText(), QStringLiteral("Sorvane rozsdamentes acél hullámcső"));
    auto* sizes = Find<QComboBox>("Combo1");
    QCOMPARE(sizes->count(), 5);
    QCOMPARE(sizes->itemText(0), QStringLiteral("DN16"));
    QCOMPARE(sizes->currentText(), QStringLiteral("DN25"));

    QCOMPARE(Text("Text3"), QStringLiteral("0"));
    QCOMPARE(Text("Text1"), QStringLiteral("0") + sep_ + QStringLiteral("6\n"));
    QCOMPARE(Text("Text6"), QStringLiteral("40\n"));
    QCOMPARE(Results(), QStringLiteral("0; 0; 0; 0; 0; 0; 0; 0; 0; 0"));
    QCOMPARE(Bar(), kGreen);
    QVERIFY(Find<PictureBox>("Picture6")->isVisible());
    QVERIFY(!Find<PictureBox>("Picture5")->isVisible());
    QVERIFY(!Find<PictureBox>("Picture4")->isVisible());
    QVERIFY(Find<QPushButton>("Command1")->hasFocus());
    QCOMPARE(form_->TemperatureValue(), Fixed4::FromWhole(40));

    QCOMPARE(Find<QWidget>("Text1")->accessibleName(), QStringLiteral("Térfogatáram [m3/óra]"));
    QCOMPARE(Find<QWidget>("Label23")->accessibleName(), QStringLiteral("Reynolds szám"));
    QCOMPARE(Find<QWidget>("Label23")->accessibleDescription(), QStringLiteral("0"));
    QCOMPARE(Find<QLabel>("Label30")->text(), QStringLiteral("Információ: Vavizir-Irod"));
    QCOMPARE(Find<QLabel>("Label33")->text(), QStringLiteral("www.vavizir-irod.example"));
  }

  void tabOrderGoesRound() {
    const QStringList expected = {"Picture2", "Text6",    "Combo1",   "Text1",  "Combo2",   "Picture3",
                                  "Text3",    "Picture1", "Command2", "Combo3", "Picture6", "Command1"};
    boxes.Reset();
    QStringList seen;
    for (int i = 0; i < expected.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      seen << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(seen, expected);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Picture6"));
    Settle();
    QCOMPARE(boxes.Count(), 0);  // tabbing through untouched fields checks them quietly
    QCOMPARE(Text("Text1"), QStringLiteral("0") + sep_ + QStringLiteral("6\n"));
  }

  void pipeTypeSwitchKeepsResults() {
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    const QString shown = Results();
    Select("Combo3", 0);
    auto* sizes = Find<QComboBox>("Combo1");
    QCOMPARE(sizes->count(), 12);
    QCOMPARE(sizes->currentText(), QStringLiteral("22 x 1 mm"));
    QVERIFY(Find<PictureBox>("Picture5")->isVisible());
    QVERIFY(!Find<PictureBox>("Picture6")->isVisible());
    Select("Combo3", 2);
    QCOMPARE(sizes->count(), 11);
    QCOMPARE(sizes->currentText(), QStringLiteral("22 x 1,5 mm"));
    QVERIFY(Find<PictureBox>("Picture4")->isVisible());
    QVERIFY(!Find<PictureBox>("Picture5")->isVisible());
    Select("Combo1", 0);
    QCOMPARE(Results(), shown);
    QCOMPARE(Bar(), kGreen);
  }

  void calculateStartUpCase() {
    boxes.Reset();
    QTest::keyClick(Find<QPushButton>("Command1"), Qt::Key_Return);  // Enter on the focused button
    QCOMPARE(Results(), Local("0,0865; 1021,92; 0,1703; 0,3315; 2,0817; 2,037; 4117; 192; 0; 0"));
    QCOMPARE(Find<QWidget>("Label23")->accessibleDescription(),
             QStringLiteral("4117"));  // read with its caption
    QCOMPARE(Bar(), kGreen);
    QCOMPARE(form_->PipeLengthValue(), Fixed4::FromWhole(0));
    QCOMPARE(boxes.Count(), 0);
  }

  void calculateTooHighWarnsWithThePreviousBarOnDisplay() {
    TypeInto("Text3", "10");
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(Find<QLabel>("Label26")->text(), QStringLiteral("1921"));

    Select("Combo2", 0);
    Select("Combo3", 0);
    Select("Combo1", 0);
    TypeInto("Text1", "1");
    TypeInto("Text6", "20");
    boxes.Reset([this] {
      return QStringList{Find<QLabel>("Label25")->text(), Bar().name(), Find<QLabel>("Label26")->text(),
                         Find<QLabel>("Label27")->text(), Find<QLabel>("Label23")->text()};
    });
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    QTRY_COMPARE(boxes.Count(), 1);
    const SeenBox& box = boxes.Seen()[0];
    QCOMPARE(box.text, SaysTooHigh);
    QCOMPARE(box.title, SaysInputError);
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.whileOpen, (QStringList{"-", kGreen.name(), "1921", Local("0,19"), "35101"}));
    QCOMPARE(Results(), Local("0,023; 1000,57; 0,2779; 3,5368; 1,0082; 1,0076; 35101; -; 144424; 14,71"));
    QCOMPARE(Bar(), kRed);
    Settle();
    QCOMPARE(boxes.Count(), 1);
  }

  void lossBeyondTheRangeShowsDashesAndAMessage() {
    TypeInto("Text3", "1e13");
    boxes.Reset();
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    QTRY_COMPARE(boxes.Count(), 1);
    QCOMPARE(boxes.Seen()[0].text, SaysLossTooLarge);
    QCOMPARE(boxes.Seen()[0].title, SaysInputError);
    QCOMPARE(boxes.Seen()[0].icon, QMessageBox::Information);
    QCOMPARE(Results(), Local("0,0865; 1021,92; 0,1703; 0,3315; 2,0817; 2,037; 4117; 192; -; -"));
  }

  void noPipeTypeWarnsAndChangesNothing() {
    Select("Combo3", -1);
    boxes.Reset();
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    QTRY_COMPARE(boxes.Count(), 1);
    QCOMPARE(boxes.Seen()[0].text, QStringLiteral("Válasszon csőtípust"));
    QCOMPARE(boxes.Seen()[0].title, QStringLiteral("Sorvane - Flow"));
    QCOMPARE(boxes.Seen()[0].icon, QMessageBox::Warning);
    QCOMPARE(Results(), QStringLiteral("0; 0; 0; 0; 0; 0; 0; 0; 0; 0"));
  }

  void fieldChecks_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");  // empty: accepted
    QTest::addColumn<QString>("shown");    // the field's text afterwards

    QTest::newRow("flow 0,005") << "Text1"
                                << "0,005" << SaysFlowRange << "0,6";
    QTest::newRow("flow 100") << "Text1"
                              << "100"
                              << ""
                              << "100";
    QTest::newRow("flow 0,01") << "Text1"
                               << "0,01"
                               << ""
                               << "0,01";
    QTest::newRow("flow 100,0001") << "Text1"
                                   << "100,0001" << SaysFlowRange << "0,6";
    QTest::newRow("flow abc") << "Text1"
                              << "abc" << SaysNotANumber << "0,6";
    QTest::newRow("flow empty") << "Text1"
                                << "" << SaysNotANumber << "0,6";
    QTest::newRow("flow 1,2,3") << "Text1"
                                << "1,2,3" << SaysNotANumber << "0,6";
    QTest::newRow("temperature -1") << "Text6"
                                    << "-1" << SaysTemperatureRange << "40";
    QTest::newRow("temperature 101") << "Text6"
                                     << "101" << SaysTemperatureRange << "40";
    QTest::newRow("temperature 0") << "Text6"
                                   << "0"
                                   << ""
                                   << "0";
    QTest::newRow("temperature 100") << "Text6"
                                     << "100"
                                     << ""
                                     << "100";
    QTest::newRow("temperature 40,00001") << "Text6"
                                          << "40,00001"
                                          << ""
                                          << "40,00001";
    QTest::newRow("length abc") << "Text3"
                                << "abc" << SaysNotANumber << "0";
    QTest::newRow("length 0") << "Text3"
                              << "0" << SaysLengthNotPositive << "0";
    QTest::newRow("length -5") << "Text3"
                               << "-5" << SaysLengthNotPositive << "0";
    QTest::newRow("length 1e15") << "Text3"
                                 << "1e15" << SaysLengthTooLarge << "0";
    QTest::newRow("length 12,5") << "Text3"
                                 << "12,5"
                                 << ""
                                 << "12,5";
  }

  // Each check, left by Tab: the message once, and the remembered value put back.
  void fieldChecks() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, shown);
    const QByteArray name = field.toUtf8();
    TypeInto(name.constData(), Local(typed));
    boxes.Reset();
    QTest::keyClick(Find<QWidget>(name.constData()), Qt::Key_Tab);
    if (message.isEmpty()) {
      Settle();
      QCOMPARE(boxes.Count(), 0);
    } else {
      QTRY_COMPARE(boxes.Count(), 1);
      QCOMPARE(boxes.Seen()[0].text, message);
      QCOMPARE(boxes.Seen()[0].title, SaysInputError);
      QCOMPARE(boxes.Seen()[0].icon, QMessageBox::Information);
      Settle();
      QCOMPARE(boxes.Count(), 1);
    }
    QCOMPARE(Text(name.constData()), Local(shown));
  }

  void lengthRestoresTheLastCalculatedLength() {
    TypeInto("Text3", "25");
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(Find<QLabel>("Label26")->text(), QStringLiteral("4802"));
    TypeInto("Text3", "abc");
    boxes.Reset();
    QTest::mouseClick(Find<QWidget>("Text6"), Qt::LeftButton, {}, QPoint(5, 5));  // leave by a click
    QTRY_COMPARE(boxes.Count(), 1);
    QCOMPARE(boxes.Seen()[0].text, SaysNotANumber);
    QCOMPARE(Text("Text3"), QStringLiteral("25"));
  }

  void flowRestoresTheValueRememberedOnFocus() {
    TypeInto("Text1", Local("2,5"));
    QTest::keyClick(Find<QWidget>("Text1"), Qt::Key_Tab);
    Settle();
    TypeInto("Text1", "200");  // focus gain remembers 2,5
    boxes.Reset();
    QTest::keyClick(Find<QWidget>("Text1"), Qt::Key_Backtab);
    QTRY_COMPARE(boxes.Count(), 1);
    QCOMPARE(boxes.Seen()[0].text, SaysFlowRange);
    QCOMPARE(Text("Text1"), Local("2,5"));
  }

  // A click on Calculate with a bad field: one message, the field put back,
  // and the calculation runs on the value put back without a second click.
  void clickOnCalculateChecksTheFieldFirst() {
    TypeInto("Text1", "abc");
    boxes.Reset();
    auto* calculate = Find<QPushButton>("Command1");
    QTest::mouseClick(calculate, Qt::LeftButton);
    QTRY_COMPARE(boxes.Count(), 1);
    QCOMPARE(boxes.Seen()[0].text, SaysNotANumber);
    QTRY_COMPARE(Find<QLabel>("Label23")->text(), QStringLiteral("4117"));
    QCOMPARE(Text("Text1"), Local("0,6"));
    QVERIFY(!calculate->isDown());
    Settle();
    QCOMPARE(boxes.Count(), 1);
  }

  // The box opens while the button is still held: its click is taken over.
  void pressHeldOnCalculateWhileTheBoxOpens() {
    TypeInto("Text6", "150");
    boxes.Reset();
    auto* calculate = Find<QPushButton>("Command1");
    QTest::mousePress(calculate, Qt::LeftButton);
    QTRY_COMPARE(boxes.Count(), 1);
    QCOMPARE(boxes.Seen()[0].text, SaysTemperatureRange);
    QVERIFY(!calculate->isDown());
    QTest::mouseRelease(calculate, Qt::LeftButton);
    QCOMPARE(Text("Text6"), QStringLiteral("40"));
    QCOMPARE(Find<QLabel>("Label23")->text(), QStringLiteral("4117"));
    Settle();
    QCOMPARE(boxes.Count(), 1);
  }

  void accessKeyChecksTheFocusedFieldFirst() {
    TypeInto("Text1", "abc");
    boxes.Reset();
    QTest::keyClick(Find<QWidget>("Text1"), Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(boxes.Count(), 1);
    QCOMPARE(boxes.Seen()[0].text, SaysNotANumber);
    QCOMPARE(Text("Text1"), Local("0,6"));
    QCOMPARE(Find<QLabel>("Label23")->text(), QStringLiteral("4117"));
    Settle();
    QCOMPARE(boxes.Count(), 1);
  }

  void accessKeyExitChecksThenCloses() {
    TypeInto("Text3", "-5");
    boxes.Reset();
    QTest::keyClick(Find<QWidget>("Text3"), Qt::Key_K, Qt::AltModifier);
    QTRY_COMPARE(boxes.Count(), 1);
    QCOMPARE(boxes.Seen()[0].text, SaysLengthNotPositive);
    QCOMPARE(Text("Text3"), QStringLiteral("0"));
    QTRY_VERIFY(!form_->isVisible());
  }

  void exitClosesAtOnce() {
    QTest::mouseClick(Find<QPushButton>("Command2"), Qt::LeftButton);
    QVERIFY(!form_->isVisible());
  }

  // Another window taking the activation is not the user leaving the field.
  void activationChangesDoNotCheck() {
    TypeInto("Text1", "abc");
    boxes.Reset();
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    Settle();
    QCOMPARE(boxes.Count(), 0);
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QVERIFY(Find<QWidget>("Text1")->hasFocus());
    Settle();
    QCOMPARE(boxes.Count(), 0);
    QCOMPARE(Text("Text1"), QStringLiteral("abc"));
    QTest::keyClick(Find<QWidget>("Text1"), Qt::Key_Tab);
    QTRY_COMPARE(boxes.Count(), 1);
  }

  // A focus change that comes with the window's activation is not the
  // user's, so it remembers nothing; a flow refused after it still puts back
  // a flow the field accepts (the start-up one), never 0.
  void aRefusedFlowNeverPutsBackZero() {
    auto* flow = Find<QTextEdit>("Text1");
    flow->setFocus(Qt::ActiveWindowFocusReason);
    QVERIFY(flow->hasFocus());
    QTest::keyClick(flow, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(flow, "abc");
    boxes.Reset();
    QTest::keyClick(flow, Qt::Key_Tab);
    QTRY_COMPARE(boxes.Count(), 1);
    QCOMPARE(boxes.Seen()[0].text, SaysNotANumber);
    QCOMPARE(Text("Text1"), Local("0,6"));
    QCOMPARE(form_->FlowRateValue(), 0.6);
    form_->activateWindow();  // the offscreen platform does not give it back after the box
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(Find<QLabel>("Label23")->text(), QStringLiteral("4117"));
  }

  // The opened size list: for the inputs on the window, each size's velocity
  // and gradient as Calculate writes them, on its band's colour. Figures
  // from the worked cases.
  void openedSizeListShowsEachSizesFigures_data() {
    QTest::addColumn<int>("fluid");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("velocity");
    QTest::addColumn<QString>("gradient");
    QTest::addColumn<QString>("band");
    QTest::newRow("start-up") << 4 << 1 << "0,6"
                              << "40" << 2 << "DN25"
                              << "0,3315"
                              << "192"
                              << "Megfelelő";
    QTest::newRow("water at 60 degrees") << 0 << 0 << "1,5"
                                         << "60" << 3 << "22 x 1 mm"
                                         << "1,3263"
                                         << "898"
                                         << "Magas";
    QTest::newRow("laminar") << 6 << 0 << "0,05"
                             << "0" << 0 << "12 x 1 mm"
                             << "0,1768"
                             << "1503"
                             << "Magas";
    QTest::newRow("too high") << 0 << 0 << "1"
                              << "20" << 0 << "12 x 1 mm"
                              << "3,5368"
                              << "-"
                              << "Magas";
    QTest::newRow("laminar limit") << 0 << 0 << "0,065597"
                                   << "20,302" << 0 << "12 x 1 mm"
                                   << "0,232"
                                   << "74"
                                   << "Alacsony";
  }

  void openedSizeListShowsEachSizesFigures() {
    QFETCH(int, fluid);
    QFETCH(int, type);
    QFETCH(QString, flow);
    QFETCH(QString, temperature);
    QFETCH(int, row);
    QFETCH(QString, size);
    QFETCH(QString, velocity);
    QFETCH(QString, gradient);
    QFETCH(QString, band);
    Select("Combo2", fluid);
    Select("Combo3", type);
    TypeInto("Text1", Local(flow));
    TypeInto("Text6", Local(temperature));  // still in the field, not yet checked
    auto* sizes = Find<PickList>("Combo1");
    const QString closed = sizes->currentText();
    boxes.Reset();
    sizes->showPopup();
    QTRY_VERIFY(sizes->view()->isVisible());
    const QAbstractItemModel* model = sizes->model();
    QCOMPARE(model->index(row, 0).data().toString(), size);
    QCOMPARE(model->index(row, 1).data().toString(), Local(velocity));
    QCOMPARE(model->index(row, 2).data().toString(), gradient);
    const QMap<QString, QColor> colours = {{"Alacsony", {192, 192, 255}},
                                           {"Megfelelő", {128, 255, 128}},
                                           {"Enyhén magas", {255, 128, 0}},
                                           {"Magas", {255, 0, 0}}};
    for (int column = 0; column < 3; ++column) {
      QCOMPARE(model->index(row, column).data(Qt::BackgroundRole).value<QBrush>().color(), colours[band]);
    }
    QCOMPARE(model->index(row, 0).data(Qt::AccessibleDescriptionRole).toString(),
             Local(velocity) + " m/s, " + gradient + " Pa/m, " + band);
    // Every row: figures, and the colour of the band its gradient falls in.
    for (int r = 0; r < model->rowCount(); ++r) {
      const QString g = model->index(r, 2).data().toString();
      QVERIFY(!model->index(r, 1).data().toString().isEmpty());
      const double value = g == "-" ? 1e9 : g.toDouble();
      const QString expected = value < 100   ? "Alacsony"
                               : value < 400 ? "Megfelelő"
                               : value < 750 ? "Enyhén magas"
                                             : "Magas";
      QCOMPARE(model->index(r, 0).data(Qt::BackgroundRole).value<QBrush>().color(), colours[expected]);
    }
    sizes->hidePopup();
    QCOMPARE(sizes->currentText(), closed);
    Settle();
    QCOMPARE(boxes.Count(), 0);
  }

  // A field holding a text its check would refuse leaves the value it last
  // accepted in use, and opening the list opens no message.
  void openedSizeListUsesTheRememberedValueForABadText() {
    TypeInto("Text1", "abc");
    auto* sizes = Find<PickList>("Combo1");
    boxes.Reset();
    sizes->showPopup();
    QTRY_VERIFY(sizes->view()->isVisible());
    QCOMPARE(sizes->model()->index(2, 1).data().toString(), Local("0,3315"));
    QCOMPARE(sizes->model()->index(2, 2).data().toString(), QStringLiteral("192"));
    sizes->hidePopup();
    Settle();
    QCOMPARE(boxes.Count(), 0);
    QCOMPARE(Text("Text1"), QStringLiteral("abc"));
    QCOMPARE(form_->FlowRateValue(), 0.6);
  }

  // Opening and closing the list from the keyboard changes nothing else;
  // choosing a row selects that size and calculates nothing.
  void openingTheSizeListChangesNothingElse() {
    TypeInto("Text3", "10");
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    auto* sizes = Find<PickList>("Combo1");
    sizes->setFocus(Qt::TabFocusReason);
    const auto state = [this, sizes] {
      return QStringList{Results(),
                         Bar().name(),
                         Text("Text1"),
                         Text("Text6"),
                         Text("Text3"),
                         QString::number(form_->FlowRateValue()),
                         QString::number(form_->TemperatureValue().Count()),
                         QString::number(form_->PipeLengthValue().Count()),
                         sizes->currentText(),
                         QApplication::focusWidget()->objectName()};
    };
    const QStringList before = state();
    boxes.Reset();
    QTest::keyClick(sizes, Qt::Key_F4);
    QTRY_VERIFY(sizes->view()->isVisible());
    QTest::keyClick(sizes->view(), Qt::Key_Down);
    QTest::keyClick(sizes->view(), Qt::Key_Escape);
    QTRY_VERIFY(!sizes->view()->isVisible());
    QCOMPARE(state(), before);

    QTest::keyClick(sizes, Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(sizes->view()->isVisible());
    QTest::keyClick(sizes->view(), Qt::Key_End);
    QTest::keyClick(sizes->view(), Qt::Key_Return);
    QTRY_VERIFY(!sizes->view()->isVisible());
    QCOMPARE(sizes->currentText(), QStringLiteral("DN40"));
    QCOMPARE(Results(), before[0]);  // nothing calculated
    Settle();
    QCOMPARE(boxes.Count(), 0);
  }

  // A row is named by its size for screen readers, and describes its figures
  // and band in words.
  void sizeListRowsAreNamedAndDescribed() {
    auto* sizes = Find<PickList>("Combo1");
    sizes->showPopup();
    QTRY_VERIFY(sizes->view()->isVisible());
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(sizes->view());
    QVERIFY(list != nullptr);
    QString description;
    for (int i = 0; i < list->childCount(); ++i) {
      if (list->child(i)->text(QAccessible::Name) == QStringLiteral("DN25")) {
        description = list->child(i)->text(QAccessible::Description);
      }
    }
    QCOMPARE(description, Local("0,3315") + QStringLiteral(" m/s, 192 Pa/m, Megfelelő"));
    sizes->hidePopup();
  }

  // Before the first calculation there is nothing to copy or print: Ctrl+C
  // leaves the clipboard alone and the context menu's items are disabled.
  void nothingToCopyBeforeTheFirstCalculation() {
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    QTest::keyClick(Find<QPushButton>("Command1"), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    const QList<QAction*> items = OpenContextMenu(Find<QWidget>("Picture3"));
    QCOMPARE(items.size(), 6);
    QCOMPARE(items[0]->text(), QStringLiteral("Eredmények másolása"));
    QCOMPARE(items[1]->text(), QStringLiteral("Nyomtatás…"));
    QVERIFY(!items[0]->isEnabled());
    QVERIFY(!items[1]->isEnabled());
    // The circuit's window, with its key shown, is there from the start.
    QCOMPARE(items[2]->text(), QStringLiteral("Kör…"));
    QCOMPARE(items[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    QVERIFY(items[2]->isShortcutVisibleInContextMenu());
    QVERIFY(items[2]->isEnabled());
    // The user's pipe series, for the pipe type list.
    QCOMPARE(items[3]->text(), QStringLiteral("Csősorozatok…"));
    QVERIFY(items[3]->isEnabled());
    // Then, apart, the language: named in both, each language in its own.
    QVERIFY(items[4]->isSeparator());
    QCOMPARE(items[5]->text(), QStringLiteral("Nyelv / Language"));
    QVERIFY(items[5]->menu() != nullptr);
    QCOMPARE(items[5]->menu()->actions().size(), 2);
    QCOMPARE(items[5]->menu()->actions()[0]->text(), QStringLiteral("Magyar"));
    QCOMPARE(items[5]->menu()->actions()[1]->text(), QStringLiteral("English"));
    QApplication::activePopupWidget()->close();
  }

  // Ctrl+C after a calculation puts its record on the clipboard: one
  // quantity a line as text, and as an HTML table; the values as shown.
  void copyPutsTheRecordOnTheClipboard_data() {
    QTest::addColumn<int>("fluid");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("expected");
    QTest::newRow("start-up over 10 m") << 4 << 1 << 2 << "0,6"
                                        << "40"
                                        << "10"
                                        << "Az áramló közeg\t40%-os propylénglikol-víz keverék\t\n"
                                           "Csővezeték típusa\tSorvane rozsdamentes acél hullámcső\t\n"
                                           "Csővezeték mérete\tDN25\t\n"
                                           "Csővezeték hossza\t10\tm\n"
                                           "Térfogatáram\t0,6\tm3/óra\n"
                                           "Áramló közeg hőmérséklete\t40\t°C\n"
                                           "Tömegáram\t0,1703\tkg/s\n"
                                           "Áramlási sebesség\t0,3315\tm/s\n"
                                           "Sűrűség\t1021,92\tkg/m3\n"
                                           "Dinamikai viszkozitás\t2,0817\tmPa.s\n"
                                           "Kinematikai viszkozitás\t2,037\tmm2/s\n"
                                           "Reynolds szám\t4117\t\n"
                                           "Csősurlódási tényező\t0,0865\t\n"
                                           "Surlódási nyomásveszteség\t192\tPa/m\n"
                                           "Minősítés\tMegfelelő\t\n"
                                           "Csővezeték nyomásvesztesége\t1921\tPa\n"
                                           "Csővezeték nyomásvesztesége\t0,19\tvo.m\n";
    QTest::newRow("too high") << 0 << 0 << 0 << "1"
                              << "20"
                              << "10"
                              << "Az áramló közeg\tVíz\t\n"
                                 "Csővezeték típusa\tVörösrézcső\t\n"
                                 "Csővezeték mérete\t12 x 1 mm\t\n"
                                 "Csővezeték hossza\t10\tm\n"
                                 "Térfogatáram\t1\tm3/óra\n"
                                 "Áramló közeg hőmérséklete\t20\t°C\n"
                                 "Tömegáram\t0,2779\tkg/s\n"
                                 "Áramlási sebesség\t3,5368\tm/s\n"
                                 "Sűrűség\t1000,57\tkg/m3\n"
                                 "Dinamikai viszkozitás\t1,0082\tmPa.s\n"
                                 "Kinematikai viszkozitás\t1,0076\tmm2/s\n"
                                 "Reynolds szám\t35101\t\n"
                                 "Csősurlódási tényező\t0,023\t\n"
                                 "Surlódási nyomásveszteség\t-\tPa/m\n"
                                 "Minősítés\tMagas\t\n"
                                 "Csővezeték nyomásvesztesége\t144424\tPa\n"
                                 "Csővezeték nyomásvesztesége\t14,71\tvo.m\n";
  }

  void copyPutsTheRecordOnTheClipboard() {
    QFETCH(int, fluid);
    QFETCH(int, type);
    QFETCH(int, size);
    QFETCH(QString, flow);
    QFETCH(QString, temperature);
    QFETCH(QString, length);
    QFETCH(QString, expected);
    Select("Combo2", fluid);
    Select("Combo3", type);
    Select("Combo1", size);
    TypeInto("Text1", Local(flow));
    TypeInto("Text6", temperature);
    TypeInto("Text3", length);
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    QTRY_COMPARE(Find<QLabel>("Label27")->text(), Local(expected.section('\t', -2, -2)));
    form_->activateWindow();  // after a too-high message the offscreen platform leaves it inactive
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    Select("Combo3", 2);  // the record keeps the inputs Calculate used
    QTest::keyClick(Find<QPushButton>("Command1"), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), Local(expected));
    const QString html = QGuiApplication::clipboard()->mimeData()->html();
    QCOMPARE(html.count(QStringLiteral("<tr>")), 17);
    // The value of a caption's line in the expected text.
    const auto valueOf = [&expected](const QString& caption) {
      const qsizetype at = expected.indexOf(caption + QLatin1Char('\t'));
      return expected.mid(at).section(QLatin1Char('\n'), 0, 0).section(QLatin1Char('\t'), 1, 1);
    };
    for (const QString& caption : {QStringLiteral("Csővezeték mérete"), QStringLiteral("Reynolds szám"),
                                   QStringLiteral("Surlódási nyomásveszteség")}) {
      QVERIFY(html.contains(QStringLiteral("<tr><td>") + caption + QStringLiteral("</td><td>") +
                            Local(valueOf(caption)) + QStringLiteral("</td>")));
    }
  }

  // The fields keep their own clipboard: Ctrl+C with a selection copies the
  // selection, without one the calculation; their context menu is their own.
  void fieldsKeepTheirOwnClipboard() {
    TypeInto("Text3", "25");
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    TypeInto("Text3", "25");  // selects all, then types: no selection left
    QTest::keyClick(Find<QWidget>("Text3"), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Az áramló közeg\t")));
    QTest::keyClick(Find<QWidget>("Text3"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Find<QWidget>("Text3"), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("25"));
    TypeInto("Text1", Local("0,6"));
    QTest::keyClick(Find<QWidget>("Text1"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Find<QWidget>("Text1"), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), Local("0,6"));

    const QList<QAction*> fieldMenu = OpenContextMenu(Find<QWidget>("Text3"));
    QVERIFY(fieldMenu.size() > 2);  // the field's own: undo, cut, copy, paste...
    QApplication::activePopupWidget()->close();
    const QList<QAction*> windowMenu = OpenContextMenu(Find<QWidget>("Picture3"));
    QVERIFY(windowMenu[0]->isEnabled());
    QGuiApplication::clipboard()->clear();
    windowMenu[0]->trigger();
    QApplication::activePopupWidget()->close();
    QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("Csővezeték hossza\t25\tm\n")));
  }

  // Ctrl+P opens the print preview of the calculation sheet.
  void printOpensThePreview() {
    QTest::keyClick(Find<QPushButton>("Command1"), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);  // nothing to print yet
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    QString seen;
    QTimer::singleShot(0, [&seen] {
      QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
      auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
      seen = preview != nullptr ? preview->windowTitle() : QStringLiteral("not a preview");
      QApplication::activeModalWidget()->close();
    });
    QTest::keyClick(Find<QPushButton>("Command1"), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(seen.endsWith(QStringLiteral("Sorvane - Flow")));
  }

  // The calculation sheet, printed to a PDF, holds the inputs and results
  // (read back with pdftotext).
  void calculationSheetHoldsTheRecord() {
    TypeInto("Text3", "10");
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    QVERIFY(form_->LastCalculation().has_value());
    const QString dir = qEnvironmentVariable("SCREENSHOT_DIR", QDir::tempPath());
    QDir().mkpath(dir);
    const QString pdf =
        dir +
        QStringLiteral("/calculation-sheet-%1.pdf").arg(sep_ == QStringLiteral(",") ? "comma" : "point");
    {
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setPageSize(QPageSize(QPageSize::A4));
      printer.setOutputFileName(pdf);
      PaintCalculationSheet(printer, *form_->LastCalculation());
    }
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY2(text.waitForFinished(20000), "pdftotext did not run");
    const QString sheet = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    for (const QString& expected :
         {QStringLiteral("Sorvane - Flow 1.0.0"), QStringLiteral("Bemenő adatok"),
          QStringLiteral("Az áramló közeg 40%-os propylénglikol-víz keverék"),
          QStringLiteral("Csővezeték mérete DN25"), QStringLiteral("Csővezeték hossza 10 m"),
          QStringLiteral("Térfogatáram ") + Local("0,6") + " m3/óra", QStringLiteral("Számított adatok"),
          QStringLiteral("Sűrűség ") + Local("1021,92") + " kg/m3", QStringLiteral("Reynolds szám 4117"),
          QStringLiteral("Surlódási nyomásveszteség 192 Pa/m"),
          QStringLiteral("Csővezeték nyomásvesztesége 1921 Pa"), QStringLiteral("Minősítés Megfelelő"),
          QStringLiteral(
              "Figyelem! A program csak az egyenes csővezeték szakaszok nyomásveszteségét számolja.")}) {
      QVERIFY2(sheet.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + sheet));
    }
    QCOMPARE(text.exitCode(), 0);
  }

  // A narrow box leaves room for its whole title in a window manager's title
  // bar: the title in a bold font a fifth larger than the application's, and
  // three title buttons.
  void messageBoxesAreWideEnoughForTheirTitle() {
    boxes.Reset([] {
      const QWidget* box = QApplication::activeModalWidget();
      return QStringList{QString::number(box->width())};
    });
    TypeInto("Text3", "abc");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(boxes.Count(), 1);
    QCOMPARE(boxes.Seen()[0].text, SaysNotANumber);
    QFont title = QApplication::font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.2);
    const int room = QFontMetrics(title).horizontalAdvance(SaysInputError) + 3 * 24;
    QVERIFY2(boxes.Seen()[0].whileOpen.value(0).toInt() >= room,
             qPrintable(boxes.Seen()[0].whileOpen.value(0) + QStringLiteral(" < ") + QString::number(room)));
  }

  // Ctrl+H, or the flow field's context menu, opens the dialog that takes
  // the flow from a heat output: the flow follows the texts with the cp and
  // density it is taken with; Átvesz puts it into the flow field, and the
  // record names the heat output until the flow is changed by hand.
  void heatOutputGivesTheFlow() {
    HeatFlowDialog* dialog = OpenHeatFlow();
    QVERIFY(dialog != nullptr);
    auto* output = dialog->findChild<QLineEdit*>(QStringLiteral("heatOutput"));
    auto* difference = dialog->findChild<QLineEdit*>(QStringLiteral("temperatureDifference"));
    QCOMPARE(output->accessibleName(), QStringLiteral("Hőteljesítmény [kW]"));
    QCOMPARE(difference->accessibleName(), QStringLiteral("Hőfoklépcső [K]"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Térfogatáram hőteljesítményből"));
    TypeIn(output, Local("24"));
    TypeIn(difference, QStringLiteral("20"));
    const auto figure = [dialog](const char* name) {
      return dialog->findChild<QLabel*>(QString::fromLatin1(name))->text();
    };
    QCOMPARE(figure("heatFlow"), Local("1,1211"));
    QCOMPARE(figure("heatCapacity"), QStringLiteral("3771"));
    QCOMPARE(figure("heatDensity"), Local("1021,92"));
    QVERIFY(figure("heatFluid").contains(QStringLiteral("tömegszázalék")));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("takeFlow")), Qt::LeftButton);
    QTRY_VERIFY(form_->findChild<HeatFlowDialog*>() == nullptr);
    QCOMPARE(Text("Text1"), Local("1,1211"));
    QCOMPARE(boxes.Count(), 0);
    form_->activateWindow();  // the offscreen platform does not give it back after the dialog

    TypeInto("Text3", "10");
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(Find<QLabel>("Label23")->text(), QStringLiteral("7694"));
    const std::string record = RecordText(*form_->LastCalculation());
    QVERIFY2(record.find("Hőteljesítmény\t24\tkW\nHőfoklépcső\t20\tK\n") != std::string::npos,
             record.c_str());

    // Changed by hand, the flow no longer comes from the heat output.
    TypeInto("Text1", Local("1,2"));
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    QVERIFY(RecordText(*form_->LastCalculation()).find("Hőteljesítmény") == std::string::npos);

    // The flow field's context menu offers it too.
    const QList<QAction*> items = OpenContextMenu(Find<QWidget>("Text1"));
    QVERIFY(!items.isEmpty());
    QCOMPARE(items.constLast()->text(), QStringLiteral("Térfogatáram hőteljesítményből…"));
    QApplication::activePopupWidget()->close();
  }

  // The dialog's fields are checked when left, as the window's are; a flow
  // the flow field would refuse is refused with the flow field's message.
  void heatOutputRefusesWhatTheFieldsRefuse() {
    HeatFlowDialog* dialog = OpenHeatFlow();
    QVERIFY(dialog != nullptr);
    auto* output = dialog->findChild<QLineEdit*>(QStringLiteral("heatOutput"));
    auto* difference = dialog->findChild<QLineEdit*>(QStringLiteral("temperatureDifference"));
    boxes.Reset();
    TypeIn(output, QStringLiteral("0"));
    QTest::keyClick(output, Qt::Key_Tab);
    QTRY_COMPARE(boxes.Count(), 1);
    QCOMPARE(boxes.Seen()[0].text, QStringLiteral("A hőteljesítmény pozitív kell legyen!"));
    QCOMPARE(boxes.Seen()[0].title, SaysInputError);
    QTRY_COMPARE(output->text(), QStringLiteral("10"));

    TypeIn(output, QStringLiteral("5000"));
    TypeIn(difference, QStringLiteral("1"));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("takeFlow")), Qt::LeftButton);
    QTRY_COMPARE(boxes.Count(), 2);
    QCOMPARE(boxes.Seen()[1].text, SaysFlowRange);
    QVERIFY(dialog->isVisible());
    QCOMPARE(Text("Text1"), QStringLiteral("0") + sep_ + QStringLiteral("6\n"));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cancel")), Qt::LeftButton);
    QTRY_VERIFY(form_->findChild<HeatFlowDialog*>() == nullptr);
    QCOMPARE(Text("Text1"), QStringLiteral("0") + sep_ + QStringLiteral("6\n"));
  }

  // The sheet saved as PDF carries its title and names the program.
  void calculationSheetPdfHasTitleAndCreator() {
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    QVERIFY(form_->LastCalculation().has_value());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    {
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      PaintCalculationSheet(printer, *form_->LastCalculation());
    }
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.waitForFinished(20000), "pdfinfo did not run");
    const QString fields = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(fields.contains(QRegularExpression(QStringLiteral("^Title: +Sorvane - Flow – számítási lap$"),
                                                QRegularExpression::MultilineOption)),
             qPrintable(fields));
    QVERIFY2(fields.contains(QRegularExpression(QStringLiteral("^Creator: +Sorvane - Flow 1\\.0\\.0$"),
                                                QRegularExpression::MultilineOption)),
             qPrintable(fields));
  }

  // A loss too long for its label at its own font is drawn smaller, never
  // cut, and the whole text is the label's tooltip.
  void longResultsAreDrawnSmallerNotCut() {
    Select("Combo2", 6);
    Select("Combo3", 0);
    Select("Combo1", 0);
    TypeInto("Text1", "100");
    TypeInto("Text6", "0");
    TypeInto("Text3", "7800000");
    boxes.Reset();
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    QTRY_COMPARE(boxes.Count(), 1);  // the gradient is too high
    auto* loss = Find<QLabel>("Label26");
    QCOMPARE(loss->text(), QStringLiteral("911098718400000"));
    QVERIFY(loss->font().pixelSize() < 13);
    QVERIFY(QFontMetrics(loss->font()).horizontalAdvance(loss->text()) <= loss->contentsRect().width());
    QCOMPARE(loss->toolTip(), loss->text());
    QCOMPARE(loss->accessibleDescription(), loss->text());
    // A short result keeps the label's own font and needs no tooltip.
    auto* reynolds = Find<QLabel>("Label23");
    QCOMPARE(reynolds->font().pixelSize(), 13);
    QVERIFY(reynolds->toolTip().isEmpty());

    // The start-up case over 10 m: its loss fits again.
    form_->activateWindow();  // the offscreen platform does not give it back after the box
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    Select("Combo2", 4);
    Select("Combo3", 1);
    TypeInto("Text1", Local("0,6"));
    TypeInto("Text6", "40");
    TypeInto("Text3", "10");
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(loss->text(), QStringLiteral("1921"));
    QCOMPARE(loss->font().pixelSize(), 13);
    QVERIFY(loss->toolTip().isEmpty());
  }

  // A closed list that cannot show its item whole cuts it with "…" and has
  // the whole name as its tooltip.
  void aLongNameInAClosedListEndsInAnEllipsis() {
    auto* types = Find<PickList>("Combo3");
    const QString name = QStringLiteral("Sorvane rozsdamentes acél hullámcső");
    QCOMPARE(types->currentText(), name);
    const QString shown = types->ShownText();
    QVERIFY(shown.endsWith(QChar(0x2026)));
    QVERIFY(shown.size() > 10);
    QVERIFY(name.startsWith(shown.chopped(1)));
    QCOMPARE(types->toolTip(), name);

    Select("Combo3", 0);  // "Vörösrézcső" fits
    QCOMPARE(types->ShownText(), QStringLiteral("Vörösrézcső"));
    QVERIFY(types->toolTip().isEmpty());
  }

  // A turn of the wheel over a list without the focus changes nothing, and
  // does not take the focus from a field (which would check it).
  void theWheelTurnsOnlyAFocusedList() {
    auto* fluids = Find<PickList>("Combo2");
    QCOMPARE(fluids->focusPolicy(), Qt::StrongFocus);
    TypeInto("Text1", "abc");
    boxes.Reset();
    const auto turn = [fluids] {
      const QPoint at = fluids->rect().center();
      QWheelEvent wheel(at, fluids->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
      QApplication::sendEvent(fluids, &wheel);
    };
    turn();
    Settle();
    QCOMPARE(fluids->currentIndex(), 4);
    QVERIFY(Find<QWidget>("Text1")->hasFocus());
    QCOMPARE(boxes.Count(), 0);
    QCOMPARE(Text("Text1"), QStringLiteral("abc"));

    fluids->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(boxes.Count(), 1);  // leaving the flow field checks it
    form_->activateWindow();         // the offscreen platform does not give it back after the box
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    fluids->setFocus(Qt::TabFocusReason);
    QVERIFY(fluids->hasFocus());
    turn();
    QCOMPARE(fluids->currentIndex(), 5);
  }

  // The web address is drawn at its 21 px and ends before the Calculate button.
  void webAddressAtItsSizeClearOfCalculate() {
    auto* address = Find<QLabel>("Label33");
    QCOMPARE(address->font().pixelSize(), 21);
    QVERIFY(address->geometry().right() < Find<QPushButton>("Command1")->geometry().left());
  }

  void enterInAFieldBreaksTheLineAndEscDoesNothing() {
    TypeInto("Text6", "30");
    QTest::keyClick(Find<QWidget>("Text6"), Qt::Key_Return);
    QCOMPARE(Text("Text6"), QStringLiteral("30\n"));
    QTest::keyClick(Find<QWidget>("Text6"), Qt::Key_Escape);
    QVERIFY(form_->isVisible());
    QCOMPARE(Results(), QStringLiteral("0; 0; 0; 0; 0; 0; 0; 0; 0; 0"));
    QTest::keyClick(Find<QWidget>("Text6"), Qt::Key_S, Qt::AltModifier);
    // the dynamic viscosity of the 40 % mixture at 30 degrees, as the core stores it
    const Fixed4 mu = *Fixed4::FromDouble(DynamicViscosity(Fluids()[4], Fixed4::FromWhole(30)));
    QCOMPARE(Find<QLabel>("Label21")->text(), QString::fromStdString(FormatNumber(mu, sep_.toStdString())));
  }
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
