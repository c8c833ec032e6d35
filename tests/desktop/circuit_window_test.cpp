// The circuit's window under Qt's offscreen platform: a cell edited in
// place recalculates the totals; a refused text gets the main window's
// message and stays as it was; undo and redo; a section from the main
// window's inputs; save and open give back the same circuit; a refused
// file changes nothing; unsaved changes are asked about; and after the
// program was killed, the next start offers the changes back.
#include <unistd.h>

#include <csignal>

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "circuit_file.h"
#include "circuit_files.h"
#include "circuit_printing.h"
#include "circuit_sheet.h"
#include "circuit_window.h"
#include "form1.h"
#include "message_box_catcher.h"
#include "question_answer.h"

namespace {

const QString kCircuits = QStringLiteral(SORVANE_CIRCUITS_DIR);

}  // namespace

class CircuitWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir home_;
  std::unique_ptr<Form1> form_;
  CircuitWindow* window_ = nullptr;
  QString sep_;
  MessageBoxCatcher boxes;

  [[nodiscard]] QString Local(QString text) const { return text.replace(QLatin1Char(','), sep_); }
  [[nodiscard]] QTableView* Table() const {
    return window_->findChild<QTableView*>(QStringLiteral("sections"));
  }
  [[nodiscard]] QString Total() const {
    return window_->findChild<QLabel*>(QStringLiteral("totalLoss"))->text();
  }
  [[nodiscard]] QString Head() const {
    return window_->findChild<QLabel*>(QStringLiteral("pumpHead"))->text();
  }
  [[nodiscard]] QString Cell(int row, CircuitColumn column) const {
    return Table()->model()->index(row, static_cast<int>(column)).data().toString();
  }
  // A copy of a kept circuit to work on.
  [[nodiscard]] QString Copy(const QString& name) const {
    QString path = home_.filePath(name);
    QFile::remove(path);
    QFile::copy(kCircuits + QLatin1Char('/') + name, path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
  }
  // Types into a cell as a person does: the editor opens on the first key,
  // Enter commits it.
  // Opens a cell's editor with F2 and types into it, without committing.
  void OpenCellAndType(int row, CircuitColumn column, const QString& text) {
    QApplication::setActiveWindow(window_);
    Table()->setFocus();
    Table()->setCurrentIndex(Table()->model()->index(row, static_cast<int>(column)));
    QTest::keyClick(Table(), Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor != nullptr);
    editor->selectAll();
    for (const QChar c : text) {  // with their text: QTest::keyClicks asserts on letters such as á
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(editor, &press);
    }
  }
  void TypeIntoCell(int row, CircuitColumn column, const QString& text) {
    QTableView* table = Table();
    QApplication::setActiveWindow(window_);  // offscreen, a closed message box leaves no window active
    table->setFocus();
    table->setCurrentIndex(table->model()->index(row, static_cast<int>(column)));
    // As key events with their text (QTest::keyClicks asserts on letters
    // such as ú); the first opens the editor.
    for (const QChar c : text) {
      QWidget* to = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : table;
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(to, &press);
      QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(to, &release);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::qWait(30);
  }

 private slots:
  void initTestCase() {
    qputenv("XDG_STATE_HOME", home_.filePath(QStringLiteral("state")).toUtf8());
    qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral("config")).toUtf8());
    // The test mode's settings live under the home folder: this run's own,
    // so that the runs of both locales side by side do not share the
    // recent files.
    qputenv("HOME", home_.path().toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    sep_ = QLocale::system().decimalPoint();
  }

  void init() {
    RemoveRecovery();
    form_ = std::make_unique<Form1>();
    form_->show();
    window_ = form_->ShowCircuitWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    boxes.Reset();
  }

  void cleanup() {
    if (window_->Modified()) {
      Answer discard(QStringLiteral("Elvetés"));
      window_->close();
    }
    form_.reset();
  }

  void editingACellRecalculatesTheTotals() {
    QVERIFY(window_->OpenFile(Copy(QStringLiteral("heating-v1.kor"))));
    QCOMPARE(Total(), Local(QStringLiteral("19,238")));
    QCOMPARE(Head(), Local(QStringLiteral("2,18")));
    QVERIFY(!window_->isWindowModified());
    TypeIntoCell(0, CircuitColumn::Length, QStringLiteral("12"));
    QCOMPARE(Cell(0, CircuitColumn::Length), QStringLiteral("12"));
    QCOMPARE(Cell(0, CircuitColumn::Friction), QStringLiteral("1989"));
    QCOMPARE(Total(), Local(QStringLiteral("20,232")));
    QVERIFY(window_->isWindowModified());
    QVERIFY(window_->windowTitle().startsWith(QStringLiteral("Lakás fűtési köre[*] – Kör – Sorvane - Flow")));
    QCOMPARE(boxes.Count(), 0);
    // The section that contributes most is named under the table.
    QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("largest"))->text(),
             QStringLiteral("Legnagyobb hozzájárulás: 1. szakasz („Kazán – osztó”)"));
    // The totals carry their captions as accessible names.
    QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("totalLoss"))->accessibleName(),
             QStringLiteral("Összes nyomásveszteség [kPa]"));
    QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("pumpHead"))->accessibleName(),
             QStringLiteral("Szivattyú emelőmagasság [m]"));
  }

  void aRefusedCellGetsTheMainWindowsMessage() {
    QVERIFY(window_->OpenFile(Copy(QStringLiteral("heating-v1.kor"))));
    TypeIntoCell(0, CircuitColumn::Length, QStringLiteral("abc"));
    QTRY_COMPARE(boxes.Count(), 1);
    QCOMPARE(boxes.Seen()[0].title, QStringLiteral("Hibás bemenő adat"));
    QCOMPARE(boxes.Seen()[0].text, QStringLiteral("Kérem adjon meg számot!"));
    QCOMPARE(Cell(0, CircuitColumn::Length), QStringLiteral("6"));
    TypeIntoCell(1, CircuitColumn::Flow, Local(QStringLiteral("0,0005")));
    QTRY_COMPARE(boxes.Count(), 2);
    // Its number written as the cells read it.
    QCOMPARE(boxes.Seen()[1].text, Local(QStringLiteral("A térfogatáram 0,001 és 1000 m3/h között lehet!")));
    QCOMPARE(Total(), Local(QStringLiteral("19,238")));
    QVERIFY(!window_->isWindowModified());
  }

  void undoAndRedo() {
    QVERIFY(window_->OpenFile(Copy(QStringLiteral("heating-v1.kor"))));
    TypeIntoCell(0, CircuitColumn::Length, QStringLiteral("12"));
    QCOMPARE(Total(), Local(QStringLiteral("20,232")));
    QTest::keySequence(window_, QKeySequence::Undo);
    QCOMPARE(Total(), Local(QStringLiteral("19,238")));
    QVERIFY(!window_->isWindowModified());
    QTest::keySequence(window_, QKeySequence::Redo);
    QCOMPARE(Total(), Local(QStringLiteral("20,232")));
    // A section taken away comes back with undo.
    Table()->setCurrentIndex(Table()->model()->index(1, 0));
    QTest::keyClick(Table(), Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(Table()->model()->rowCount(), 1);
    QTest::keySequence(window_, QKeySequence::Undo);
    QCOMPARE(Table()->model()->rowCount(), 2);
    QCOMPARE(Cell(1, CircuitColumn::Label), QStringLiteral("Osztó – radiátor"));
  }

  void aSectionFromTheMainWindowsInputs() {
    auto* type = form_->findChild<QComboBox*>(QStringLiteral("Combo3"));
    type->setCurrentIndex(0);  // copper, 22 x 1 mm
    auto* length = form_->findChild<QLineEdit*>(QStringLiteral("Text3"));
    length->setText(QStringLiteral("25"));
    window_->activateWindow();
    QTest::keyClick(window_, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Table()->model()->rowCount(), 1);
    QCOMPARE(Cell(0, CircuitColumn::PipeType), QStringLiteral("Vörösrézcső"));
    QCOMPARE(Cell(0, CircuitColumn::Size), QStringLiteral("22 x 1 mm"));
    QCOMPARE(Cell(0, CircuitColumn::Length), QStringLiteral("25"));
    QCOMPARE(Cell(0, CircuitColumn::Flow), Local(QStringLiteral("0,6")));
    QCOMPARE(window_->findChild<QComboBox*>(QStringLiteral("circuitFluid"))->currentIndex(),
             4);  // the window's
  }

  void saveAndOpenGiveBackTheSameCircuit() {
    const QString path = Copy(QStringLiteral("cooling-v1.kor"));
    QVERIFY(window_->OpenFile(path));
    TypeIntoCell(1, CircuitColumn::HeatOutput, QStringLiteral("7"));
    TypeIntoCell(0, CircuitColumn::Label, QStringLiteral("Szivattyúág"));
    const QString total = Total();
    QVERIFY(window_->Save());
    QVERIFY(!window_->isWindowModified());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().toStdString(), WriteCircuit(window_->Document().Get()));
    QVERIFY(window_->OpenFile(Copy(QStringLiteral("heating-v1.kor"))));
    QVERIFY(window_->OpenFile(path));
    QCOMPARE(Total(), total);
    QCOMPARE(Cell(0, CircuitColumn::Label), QStringLiteral("Szivattyúág"));
  }

  void aRefusedFileChangesNothing() {
    QVERIFY(window_->OpenFile(Copy(QStringLiteral("heating-v1.kor"))));
    const QString bad = home_.filePath(QStringLiteral("rossz.kor"));
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"format": "sorvane-flow-circuit", "version": 7})");
    file.close();
    QVERIFY(!window_->OpenFile(bad));
    QTRY_COMPARE(boxes.Count(), 1);
    QCOMPARE(boxes.Seen()[0].text,
             QStringLiteral(
                 "„rossz.kor”: a program egy újabb változatának formátuma (7. változat); ez a program az "
                 "1., a 2. és a 3. változatot olvassa"));
    QCOMPARE(Total(), Local(QStringLiteral("19,238")));
    QVERIFY(window_->FilePath().endsWith(QStringLiteral("heating-v1.kor")));
  }

  void unsavedChangesAreAskedAbout() {
    QVERIFY(window_->OpenFile(Copy(QStringLiteral("heating-v1.kor"))));
    TypeIntoCell(0, CircuitColumn::Length, QStringLiteral("12"));
    {
      Answer cancel(QStringLiteral("Mégse"));
      QVERIFY(!window_->close());
      QCOMPARE(cancel.Asked(), QStringLiteral("A kör változásai nincsenek mentve. Menti őket?"));
      QCOMPARE(cancel.Buttons(), (QStringList{"Elvetés", "Mentés", "Mégse"}));
    }
    QVERIFY(window_->isVisible());
    {
      Answer cancel(QStringLiteral("Mégse"));  // the main window's Exit asks too, and stays
      form_->ExitClicked();
      QCOMPARE(cancel.Asked(), QStringLiteral("A kör változásai nincsenek mentve. Menti őket?"));
    }
    QVERIFY(form_->isVisible());
    Answer discard(QStringLiteral("Elvetés"));
    QVERIFY(window_->close());
    QVERIFY(!QFile::exists(RecoveryFolder() + QStringLiteral("/recovery.kor")));
  }

  // Copied, the table as text and as HTML, every figure in a cell of its own;
  // printed, the sheet holds the circuit, the data set's source and the totals.
  void copyAndPrint() {
    QVERIFY(window_->OpenFile(Copy(QStringLiteral("heating-v1.kor"))));
    QGuiApplication::clipboard()->clear();
    window_->CopyTable();
    const QString text = QGuiApplication::clipboard()->text();
    QVERIFY2(text.contains(Local(QStringLiteral(
                 "Kazán – osztó\tVörösrézcső\t28 x 1 mm\t6\t70\t1,2\t\t\t0,6278\t166\t995\t"))),
             qPrintable(text));
    QVERIFY(
        text.contains(QStringLiteral("Összes nyomásveszteség [kPa]\t") + Local(QStringLiteral("19,238\n"))));
    QVERIFY(QGuiApplication::clipboard()->mimeData()->html().contains(QStringLiteral("<td>13673</td>")));

    const QString dir = qEnvironmentVariable("SCREENSHOT_DIR", home_.path());
    QDir().mkpath(dir);
    const QString pdf =
        dir + QStringLiteral("/circuit-sheet-%1.pdf").arg(sep_ == QStringLiteral(",") ? "comma" : "point");
    {
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setPageSize(QPageSize(QPageSize::A4));
      printer.setPageOrientation(QPageLayout::Landscape);
      printer.setOutputFileName(pdf);
      PaintCircuitSheet(printer, MakeCircuitSheet(window_->Document().Get(), window_->Document().Figures(),
                                                  window_->Document().Separator(), "2026. 12. 13. 9:30"));
    }
    QProcess pdfText;
    pdfText.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(pdfText.waitForFinished(20000));
    const QString sheet = QString::fromUtf8(pdfText.readAllStandardOutput()).simplified();
    for (const QString& expected :
         {QStringLiteral("Sorvane - Flow 1.0.0"), QStringLiteral("Nyomtatás ideje: 2026. 12. 13. 9:30"),
          QStringLiteral("A kör neve Lakás fűtési köre"),
          QStringLiteral("Idomok adatai 3-K módszer: Silverberg és Darby, Chemical Engineering 106(7), 1999"),
          QStringLiteral("Osztó – radiátor"), QStringLiteral("5565"),
          QStringLiteral("Összes nyomásveszteség [kPa] ") + Local(QStringLiteral("19,238")),
          QStringLiteral("Szivattyú emelőmagasság [m] ") + Local(QStringLiteral("2,18"))}) {
      QVERIFY2(sheet.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + sheet));
    }
  }

  // A child process (this program) opens a circuit, changes it and waits
  // for its recovery copy; killed, it leaves the copy, and the next start
  // offers the changes back.
  void recoveryAfterAKilledProcess() {
    const QString path = Copy(QStringLiteral("heating-v1.kor"));
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--edit-and-wait"), path});
    QVERIFY(child.waitForStarted());
    const auto copies = [] {
      return QDir(RecoveryFolder()).entryList({QStringLiteral("recovery-*.kor")}, QDir::Files);
    };
    QTRY_VERIFY_WITH_TIMEOUT(!copies().isEmpty(), 20000);
    QTest::qWait(100);
    const QString crashed = copies().constFirst();
    // While the other program runs, its copy is its own: not offered here,
    // and not taken away.
    {
      Form1 second;
      second.show();
      Answer restore(QStringLiteral("Visszaállítás"));
      second.OfferCircuitRecovery();
      QTest::qWait(50);
      QVERIFY(restore.Asked().isEmpty());
      QCOMPARE(second.CircuitWindowIfMade(), nullptr);
      QCOMPARE(copies().size(), 1);
    }
    ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished());

    Form1 next;
    next.show();
    {
      Answer restore(QStringLiteral("Visszaállítás"));
      next.OfferCircuitRecovery();
      QVERIFY(restore.Asked().startsWith(QStringLiteral("A program legutóbb nem zárult be rendesen")));
    }
    CircuitWindow* restored = next.CircuitWindowIfMade();
    QVERIFY(restored != nullptr);
    QCOMPARE(restored->FilePath(), QFileInfo(path).absoluteFilePath());
    QVERIFY(restored->isWindowModified());
    QCOMPARE(restored->Document().Get().sections[0].length, 12.0);
    // Undone, the file as it was saved.
    QApplication::setActiveWindow(restored);
    QTest::keySequence(restored, QKeySequence::Undo);
    QCOMPARE(restored->Document().Get().sections[0].length, 6.0);
    QVERIFY(!restored->isWindowModified());
    // Taken over: the crashed program's copy is gone, and nothing is offered again.
    QVERIFY(!copies().contains(crashed));
    Form1 third;
    third.show();
    Answer again(QStringLiteral("Visszaállítás"));
    third.OfferCircuitRecovery();
    QTest::qWait(50);
    QVERIFY(again.Asked().isEmpty());
  }

  // A save onto a full disk (a 64 kB tmpfs, filled) says so and leaves the
  // file exactly as it was, the unsaved mark and the recovery copy.
  void aFailedSaveSaysSoAndKeepsEverything() {
    if (::geteuid() != 0) {
      QSKIP("mounting a small tmpfs needs root (the test command runs as root)");
    }
    const QString disk = home_.filePath(QStringLiteral("disk"));
    QDir().mkpath(disk);
    QCOMPARE(QProcess::execute(QStringLiteral("mount"),
                               {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                QStringLiteral("size=64k"), QStringLiteral("tmpfs"), disk}),
             0);
    const auto unmount = qScopeGuard([&disk] { QProcess::execute(QStringLiteral("umount"), {disk}); });
    const QString path = disk + QStringLiteral("/heating-v1.kor");
    QVERIFY(QFile::copy(kCircuits + QStringLiteral("/heating-v1.kor"), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    const QByteArray before = kept.readAll();
    kept.close();
    QProcess::execute(QStringLiteral("dd"),
                      {QStringLiteral("if=/dev/zero"), QStringLiteral("of=") + disk + QStringLiteral("/fill"),
                       QStringLiteral("bs=1k")});
    QVERIFY(window_->OpenFile(path));
    TypeIntoCell(0, CircuitColumn::Label, QStringLiteral("Kazán – osztó – egy nagyon hosszú megnevezéssel"));
    QVERIFY(window_->isWindowModified());
    QVERIFY(!window_->Save());
    QTRY_COMPARE(boxes.Count(), 1);
    QVERIFY2(boxes.Seen()[0].text.startsWith(QStringLiteral("A kör nem menthető: „heating-v1.kor”: ")),
             qPrintable(boxes.Seen()[0].text));
    QVERIFY(boxes.Seen()[0].text.contains(QStringLiteral("nincs elég hely a lemezen")));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), before);
    QVERIFY(window_->isWindowModified());
    QVERIFY(QFile::exists(RecoveryCopyPath()));
    QCOMPARE(QDir(disk).entryList(QDir::Files | QDir::Hidden), (QStringList{"fill", "heating-v1.kor"}));
  }

  // "Elvetés" brings back what was saved: the discarded change does not
  // come back with the window, nor is it saved later.
  void discardBringsBackWhatWasSaved() {
    const QString path = Copy(QStringLiteral("heating-v1.kor"));
    QVERIFY(window_->OpenFile(path));
    TypeIntoCell(0, CircuitColumn::Length, QStringLiteral("12"));
    {
      Answer discard(QStringLiteral("Elvetés"));
      QVERIFY(window_->close());
    }
    QCOMPARE(form_->ShowCircuitWindow(), window_);
    QCOMPARE(Cell(0, CircuitColumn::Length), QStringLiteral("6"));
    QCOMPARE(Total(), Local(QStringLiteral("19,238")));
    QVERIFY(!window_->isWindowModified());
    QVERIFY(!QFile::exists(RecoveryCopyPath()));
  }

  // What is typed in a cell is taken before a save, a close and a copy, or
  // refused with the cell's message (and then nothing is saved).
  void typingInACellIsTakenFirst() {
    const QString path = Copy(QStringLiteral("heating-v1.kor"));
    QVERIFY(window_->OpenFile(path));
    OpenCellAndType(0, CircuitColumn::Length, QStringLiteral("99"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!window_->isWindowModified());
    QCOMPARE(ReadCircuitFile(path, sep_.toStdString()).circuit->sections[0].length, 99.0);

    OpenCellAndType(0, CircuitColumn::Length, QStringLiteral("abc"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(boxes.Count(), 1);
    QCOMPARE(boxes.Seen()[0].text, QStringLiteral("Kérem adjon meg számot!"));
    QCOMPARE(ReadCircuitFile(path, sep_.toStdString()).circuit->sections[0].length, 99.0);

    OpenCellAndType(1, CircuitColumn::Length, QStringLiteral("77"));
    {
      Answer cancel(QStringLiteral("Mégse"));
      QVERIFY(!window_->close());
      QCOMPARE(cancel.Asked(), QStringLiteral("A kör változásai nincsenek mentve. Menti őket?"));
    }
    QCOMPARE(Cell(1, CircuitColumn::Length), QStringLiteral("77"));
    QVERIFY(window_->isWindowModified());

    OpenCellAndType(1, CircuitColumn::Label, QStringLiteral("Másolt"));
    window_->CopyTable();
    QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("\nMásolt\t")));
  }

  // The totals' values are read with their captions; the Edit menu names
  // each change; an empty circuit shows how to begin; a section from the
  // main window before its first calculation (length 0) is refused.
  void theWindowSaysWhatItHolds() {
    auto* total = window_->findChild<QLabel*>(QStringLiteral("totalLoss"));
    auto* head = window_->findChild<QLabel*>(QStringLiteral("pumpHead"));
    QVERIFY(window_->findChild<QWidget*>(QStringLiteral("emptyCircuit"))->isVisible());
    window_->activateWindow();
    QTest::keyClick(window_, Qt::Key_M, Qt::ControlModifier);
    QTRY_COMPARE(boxes.Count(), 1);
    QCOMPARE(boxes.Seen()[0].text, QStringLiteral("A csőhossz pozitív kell legyen!"));
    QCOMPARE(Table()->model()->rowCount(), 0);

    QVERIFY(window_->OpenFile(Copy(QStringLiteral("heating-v1.kor"))));
    QVERIFY(!window_->findChild<QWidget*>(QStringLiteral("emptyCircuit"))->isVisible());
    QCOMPARE(total->accessibleDescription(), Local(QStringLiteral("19,238")));
    QCOMPARE(head->accessibleDescription(), Local(QStringLiteral("2,18")));
    auto* valves = window_->findChild<QTableWidget*>(QStringLiteral("valves"));
    Table()->setCurrentIndex(Table()->model()->index(1, 0));
    valves->item(0, 0)->setText(QStringLiteral("TRV"));
    QTRY_COMPARE(window_->Document().Get().sections[1].valves[0].name, std::string("TRV"));
    QAction* undo = nullptr;
    for (QAction* action : window_->findChildren<QAction*>()) {
      undo = action->text().startsWith(QStringLiteral("Visszavonás")) ? action : undo;
    }
    QVERIFY(undo != nullptr);
    QCOMPARE(undo->text(), QStringLiteral("Visszavonás: Szelepek: Megnevezés"));
    TypeIntoCell(0, CircuitColumn::Length, QStringLiteral("12"));
    QCOMPARE(undo->text(), QStringLiteral("Visszavonás: Hossz [m]"));
    QCOMPARE(total->accessibleDescription(), Local(QStringLiteral("20,232")));
  }

  // Each section's share of the circuit's loss; its header sorts by it and
  // back; the size list shows each size's velocity and gradient.
  void sharesSortAndSizesPreview() {
    QVERIFY(window_->OpenFile(Copy(QStringLiteral("heating-v1.kor"))));
    QCOMPARE(Cell(0, CircuitColumn::Share), Local(QStringLiteral("71,1")));
    QCOMPARE(Cell(1, CircuitColumn::Share), Local(QStringLiteral("28,9")));
    QHeaderView* header = Table()->horizontalHeader();
    const int share = static_cast<int>(CircuitColumn::Share);
    header->sectionClicked(share);  // largest first: as the circuit is
    QCOMPARE(Cell(0, CircuitColumn::Label), QStringLiteral("Kazán – osztó"));
    header->sectionClicked(share);  // smallest first
    QCOMPARE(Cell(0, CircuitColumn::Label), QStringLiteral("Osztó – radiátor"));
    QCOMPARE(Table()->model()->headerData(0, Qt::Vertical).toInt(), 2);  // the section keeps its number
    TypeIntoCell(0, CircuitColumn::Length, QStringLiteral("300"));  // the radiator's branch now the larger
    QCOMPARE(Cell(0, CircuitColumn::Label), QStringLiteral("Kazán – osztó"));
    header->sectionClicked(0);  // the circuit's order again
    QCOMPARE(Cell(0, CircuitColumn::Label), QStringLiteral("Kazán – osztó"));
    QCOMPARE(Cell(1, CircuitColumn::Length), QStringLiteral("300"));

    Table()->setFocus();
    Table()->setCurrentIndex(Table()->model()->index(0, static_cast<int>(CircuitColumn::Size)));
    QTest::keyClick(Table(), Qt::Key_F2);
    auto* sizes = qobject_cast<QComboBox*>(QApplication::focusWidget());
    QVERIFY(sizes != nullptr);
    QCOMPARE(sizes->model()->columnCount(), 3);
    QCOMPARE(sizes->model()->index(4, 0).data().toString(), QStringLiteral("28 x 1 mm"));
    QCOMPARE(sizes->model()->index(4, 1).data().toString(), Local(QStringLiteral("0,6278")));
    QCOMPARE(sizes->model()->index(4, 2).data().toString(), QStringLiteral("166"));
    QTest::keyClick(sizes, Qt::Key_Escape);
  }

  // The recent files name their folders, and a file that is gone is not
  // offered.
  void recentFilesShowTheirFoldersAndForgetWhatIsGone() {
    const QString gone = Copy(QStringLiteral("cooling-v1.kor"));
    QVERIFY(window_->OpenFile(gone));
    QVERIFY(window_->OpenFile(Copy(QStringLiteral("heating-v1.kor"))));
    QVERIFY(QFile::remove(gone));
    QVERIFY(!RecentCircuits().contains(QFileInfo(gone).absoluteFilePath()));
    const int shown = static_cast<int>(RecentCircuits().size());
    auto* recent = window_->findChild<QMenu*>();
    for (QMenu* menu : window_->findChildren<QMenu*>()) {
      recent = menu->title() == QStringLiteral("Legutóbbi körök") ? menu : recent;
    }
    QVERIFY(recent != nullptr);
    emit recent->aboutToShow();
    QCOMPARE(recent->actions().size(), shown);
    QCOMPARE(recent->actions()[0]->text(),
             QStringLiteral("heating-v1.kor  —  ") + QDir::toNativeSeparators(home_.path()));
  }
};

// The child of recoveryAfterAKilledProcess: opens the file, sets the first
// section's length to 12 m and waits to be killed.
int EditAndWait(int argc, char* argv[]) {
  QApplication app(argc, argv);
  Form1 form;
  form.show();
  CircuitWindow* window = form.ShowCircuitWindow();
  if (!window->OpenFile(QString::fromLocal8Bit(argv[2]))) {
    return 1;
  }
  window->Edit(QStringLiteral("Hossz"),
               [](CircuitDocument& d) { return d.SetCell(0, CircuitColumn::Length, "12"); });
  return QApplication::exec();
}

int main(int argc, char* argv[]) {
  if (argc == 3 && QByteArray(argv[1]) == "--edit-and-wait") {
    return EditAndWait(argc, argv);
  }
  QApplication app(argc, argv);
  QTEST_SET_MAIN_SOURCE_PATH
  CircuitWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "circuit_window_test.moc"
