// The circuit's window as a heating system under Qt's offscreen platform:
// the tree drawn depth first, built, moved, taken away, folded and undone;
// the index circuit and its path; each terminal's presetting and its flow as
// set; the tolerance and the warnings; a valve table made and kept in the
// user's library; the pump; the presetting list copied and printed; a
// version 1 file shown as a chain and saved as version 2.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "circuit_table.h"
#include "circuit_table_model.h"
#include "circuit_window.h"
#include "form1.h"
#include "in_dialog.h"
#include "message_box_catcher.h"
#include "presetting_list.h"
#include "presetting_printing.h"
#include "question_answer.h"
#include "view_columns.h"

namespace {

const QString kCircuits = QStringLiteral(SORVANE_CIRCUITS_DIR);

}  // namespace

class CircuitTreeWindowTest : public QObject {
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
  [[nodiscard]] QString Value(const char* name) const {
    return window_->findChild<QLabel*>(QString::fromLatin1(name))->text();
  }
  [[nodiscard]] QVariant Data(int row, CircuitColumn column, int role = Qt::DisplayRole) const {
    return Table()->model()->index(row, ColumnOf(column)).data(role);
  }
  [[nodiscard]] QString Cell(int row, CircuitColumn column) const { return Data(row, column).toString(); }
  // Each shown row's label, indented two spaces a level.
  [[nodiscard]] QStringList Outline() const {
    QStringList rows;
    for (int row = 0; row < Table()->model()->rowCount(); ++row) {
      rows << QString(static_cast<qsizetype>(2) *
                          Data(row, CircuitColumn::Label, CircuitTableModel::IndentRole).toInt(),
                      QLatin1Char(' ')) +
                  Cell(row, CircuitColumn::Label);
    }
    return rows;
  }
  [[nodiscard]] QString Copy(const QString& name) const {
    QString path = home_.filePath(name);
    QFile::remove(path);
    QFile::copy(kCircuits + QLatin1Char('/') + name, path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
  }
  [[nodiscard]] QAction* Action(const QString& text) const {
    for (QAction* action : window_->findChildren<QAction*>()) {
      if (action->text() == text) {
        return action;
      }
    }
    return nullptr;
  }
  void Select(int row) {
    QApplication::setActiveWindow(window_);
    Table()->setFocus();
    Table()->setCurrentIndex(Table()->model()->index(row, ColumnOf(CircuitColumn::Label)));
  }
  void Trigger(const QString& text) {
    QAction* action = Action(text);
    QVERIFY2(action != nullptr && action->isEnabled(), qPrintable(text));
    if (action != nullptr) {
      action->trigger();
    }
  }
  void Undo() {
    QApplication::setActiveWindow(window_);
    QTest::keySequence(window_, QKeySequence::Undo);
  }
  static const QStringList& TreeOutline() {
    static const QStringList kOutline{QStringLiteral("Kazán – osztó"), QStringLiteral("  Felszálló A"),
                                      QStringLiteral("    Radiátor A1"), QStringLiteral("    Radiátor A2"),
                                      QStringLiteral("  Radiátor B")};
    return kOutline;
  }

 private slots:
  void initTestCase() {
    qputenv("XDG_STATE_HOME", home_.filePath(QStringLiteral("state")).toUtf8());
    qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", home_.filePath(QStringLiteral("data")).toUtf8());
    // The test mode's settings live under the home folder: this run's own,
    // so that the runs of both locales side by side do not share the
    // recent files.
    qputenv("HOME", home_.path().toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    sep_ = QLocale::system().decimalPoint();
  }

  void init() {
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

  // The tree read depth first; the index circuit named and read out, its
  // path marked; a branching section's summed flow marked as computed; each
  // terminal's position, valve drop and flow as set.
  void aTreeShowsItsIndexCircuitAndPresettings() {
    QVERIFY(window_->OpenFile(Copy(QStringLiteral("tree-v2.kor"))));
    QCOMPARE(Outline(), TreeOutline());
    QCOMPARE(Value("totalLoss"), Local(QStringLiteral("11,314")));
    QCOMPARE(Value("pumpHead"), Local(QStringLiteral("1,28")));
    auto* index = window_->findChild<QLabel*>(QStringLiteral("indexCircuit"));
    QCOMPARE(index->accessibleName(), QStringLiteral("Mértékadó kör"));
    QCOMPARE(index->text(), QStringLiteral("4. szakasz („Radiátor A2”)"));
    QCOMPARE(index->accessibleDescription(), index->text());
    QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("totalLoss"))->accessibleDescription(),
             Local(QStringLiteral("11,314")));
    QVERIFY(!window_->findChild<QLabel*>(QStringLiteral("indexPathLegend"))->isHidden());

    // The path: the boiler's section, the riser, the radiator A2.
    QHeaderView* rows = Table()->verticalHeader();
    QList<bool> marked;
    for (int row = 0; row < 5; ++row) {
      marked << !Table()->model()->headerData(row, Qt::Vertical, Qt::DecorationRole).value<QIcon>().isNull();
    }
    QCOMPARE(marked, (QList<bool>{true, true, false, true, false}));
    QCOMPARE(rows->model()->headerData(3, Qt::Vertical).toString(), QStringLiteral("4"));
    QVERIFY(Data(3, CircuitColumn::Total, Qt::AccessibleDescriptionRole)
                .toString()
                .contains(QStringLiteral("a mértékadó kör útján")));

    QCOMPARE(Cell(1, CircuitColumn::Flow), Local(QStringLiteral("0,1704")));
    QVERIFY(Data(1, CircuitColumn::Flow, Qt::AccessibleDescriptionRole)
                .toString()
                .contains(QStringLiteral("az ágak térfogatáramának összege")));
    QVERIFY(Data(1, CircuitColumn::Flow, Qt::ForegroundRole) !=
            Data(2, CircuitColumn::Flow, Qt::ForegroundRole));

    const QList<std::pair<CircuitColumn, QStringList>> columns{
        {CircuitColumn::Setting, {"", "", "4", "8", "3"}},
        {CircuitColumn::RequiredKv, {"", "", "0,413", "0,75", "0,3"}},
        {CircuitColumn::ValveDrop, {"", "", "2967", "1915", "2808"}},
        {CircuitColumn::ResolvedPercent, {"", "", "93,6", "101,3", "104"}}};
    for (const auto& [column, expected] : columns) {
      QStringList shown;
      QStringList wanted;
      for (int row = 0; row < 5; ++row) {
        shown << Cell(row, column);
        wanted << Local(expected[row]);
      }
      QCOMPARE(shown, wanted);
    }
  }

  // A branch under the chosen section, the section moved with its branches
  // under another, taken away with them (asked) or alone, folded and shown
  // again; each edit undone.
  void theTreeIsBuiltMovedAndTakenAway() {
    const QString path = Copy(QStringLiteral("tree-v2.kor"));
    QVERIFY(window_->OpenFile(path));
    Select(1);
    Trigger(QStringLiteral("Leágazás"));
    QCOMPARE(Table()->model()->rowCount(), 6);
    QCOMPARE(Data(4, CircuitColumn::Label, CircuitTableModel::IndentRole).toInt(), 2);
    QCOMPARE(Table()->currentIndex().row(), 4);  // the new branch, after its siblings
    QCOMPARE(Cell(4, CircuitColumn::Label), QStringLiteral("Szakasz 6"));
    QCOMPARE(Cell(5, CircuitColumn::Label), QStringLiteral("Radiátor B"));
    QVERIFY(window_->isWindowModified());
    Undo();
    QCOMPARE(Outline(), TreeOutline());
    QVERIFY(!window_->isWindowModified());

    // Radiátor B under the riser, with the dialog's list of places.
    Select(4);
    {
      InDialog<QInputDialog> under([](QInputDialog* dialog) {
        const QStringList items = dialog->comboBoxItems();
        const auto riser = std::find_if(items.begin(), items.end(), [](const QString& item) {
          return item.trimmed().contains(QStringLiteral("Felszálló A"));
        });
        QVERIFY(riser != items.end());
        dialog->setTextValue(*riser);
        dialog->accept();
      });
      Trigger(QStringLiteral("Áthelyezés más szakasz alá…"));
      QVERIFY(under.Done());
    }
    QCOMPARE(Outline(), (QStringList{QStringLiteral("Kazán – osztó"), QStringLiteral("  Felszálló A"),
                                     QStringLiteral("    Radiátor A1"), QStringLiteral("    Radiátor A2"),
                                     QStringLiteral("    Radiátor B")}));
    QCOMPARE(Cell(Table()->currentIndex().row(), CircuitColumn::Label), QStringLiteral("Radiátor B"));
    // A section cannot go under its own branches: the riser is not offered
    // a place below itself.
    QVERIFY(!window_->Editor().MoveTargets(1).empty());
    for (const MoveTarget& target : window_->Editor().MoveTargets(1)) {
      QVERIFY(target.parent != std::optional<std::size_t>(2));
    }
    Undo();
    QCOMPARE(Outline(), TreeOutline());

    // The riser with its branches, asked; then it alone, its branches
    // taken up by the boiler's section.
    Select(1);
    {
      Answer all(QStringLiteral("Ágaival együtt"));
      Trigger(QStringLiteral("Szakasz törlése"));
      QVERIFY(all.Asked().contains(QStringLiteral("Felszálló A")));
      QCOMPARE(all.Buttons(), (QStringList{QStringLiteral("Csak ezt a szakaszt"), QStringLiteral("Mégse"),
                                           QStringLiteral("Ágaival együtt")}));
    }
    QCOMPARE(Outline(), (QStringList{QStringLiteral("Kazán – osztó"), QStringLiteral("  Radiátor B")}));
    Undo();
    QCOMPARE(Outline(), TreeOutline());
    Select(1);
    {
      Answer alone(QStringLiteral("Csak ezt a szakaszt"));
      Trigger(QStringLiteral("Szakasz törlése"));
    }
    QCOMPARE(Outline(), (QStringList{QStringLiteral("Kazán – osztó"), QStringLiteral("  Radiátor A1"),
                                     QStringLiteral("  Radiátor A2"), QStringLiteral("  Radiátor B")}));
    Undo();
    QCOMPARE(Outline(), TreeOutline());

    // Folded by keyboard: the riser's radiators hidden, said to a screen
    // reader; unfolded again. Folding is a view, not an edit.
    Select(1);
    QTest::keyClick(Table(), Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(Outline(), (QStringList{QStringLiteral("Kazán – osztó"), QStringLiteral("  Felszálló A"),
                                     QStringLiteral("  Radiátor B")}));
    QVERIFY(Data(1, CircuitColumn::Label, Qt::AccessibleDescriptionRole)
                .toString()
                .contains(QStringLiteral("ágai elrejtve")));
    QVERIFY(!window_->isWindowModified());
    QTest::keyClick(Table(), Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(Outline(), TreeOutline());
  }

  // A tighter tolerance puts the radiator A1 (93,6 %) outside it: its cell
  // coloured and told, a warning listed; activating the warning chooses
  // the radiator.
  void warningsNameTheirSections() {
    QVERIFY(window_->OpenFile(Copy(QStringLiteral("tree-v2.kor"))));
    auto* warnings = window_->findChild<QListWidget*>(QStringLiteral("warnings"));
    QCOMPARE(warnings->count(), 0);
    QCOMPARE(Data(2, CircuitColumn::ResolvedPercent, Qt::BackgroundRole), QVariant());
    auto* tolerance = window_->findChild<QLineEdit*>(QStringLiteral("tolerance"));
    tolerance->setFocus();
    tolerance->selectAll();
    QTest::keyClicks(tolerance, QStringLiteral("5"));
    QTest::keyClick(tolerance, Qt::Key_Return);
    QCOMPARE(window_->Document().Get().flowTolerancePercent, 5.0);
    QVERIFY(Data(2, CircuitColumn::ResolvedPercent, Qt::BackgroundRole).isValid());
    QVERIFY(Data(2, CircuitColumn::ResolvedPercent, Qt::AccessibleDescriptionRole)
                .toString()
                .contains(QStringLiteral("a tűrésen kívül")));
    QCOMPARE(warnings->count(), 1);
    QVERIFY2(warnings->item(0)->text().contains(QStringLiteral("Radiátor A1")) &&
                 warnings->item(0)->text().contains(Local(QStringLiteral("93,6"))),
             qPrintable(warnings->item(0)->text()));
    Select(0);
    emit warnings->itemActivated(warnings->item(0));
    QCOMPARE(Cell(Table()->currentIndex().row(), CircuitColumn::Label), QStringLiteral("Radiátor A1"));

    // A tolerance the circuit cannot take is refused and left as it was.
    tolerance->setFocus();
    tolerance->selectAll();
    QTest::keyClicks(tolerance, QStringLiteral("0"));
    QTest::keyClick(tolerance, Qt::Key_Return);
    QTRY_COMPARE(boxes.Count(), 1);
    QCOMPARE(window_->Document().Get().flowTolerancePercent, 5.0);
  }

  // A terminal's valve: none, then its table again; a table made in its
  // dialog goes to the chosen terminal and to the user's library, where a
  // new circuit finds it; the circuit keeps its own copy.
  void valveTablesAreChosenMadeAndKept() {
    QVERIFY(window_->OpenFile(Copy(QStringLiteral("tree-v2.kor"))));
    auto* choice = window_->findChild<QComboBox*>(QStringLiteral("valveTable"));
    Select(1);  // the riser: no valve of its own
    QVERIFY(!choice->isEnabled());
    Select(4);
    QVERIFY(choice->isEnabled());
    QVERIFY2(choice->currentText().startsWith(QStringLiteral("Radiátorszelep, 8 állás")),
             qPrintable(choice->currentText()));
    emit choice->activated(0);
    QCOMPARE(Cell(4, CircuitColumn::Setting), QString());
    QCOMPARE(window_->Document().Get().sections[4].presetting, std::optional<std::string>());
    Undo();
    QCOMPARE(Cell(4, CircuitColumn::Setting), QStringLiteral("3"));

    {
      InDialog<QDialog> made([this](QDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("tableName"))->setText(QStringLiteral("Kézikerekes"));
        dialog->findChild<QLineEdit*>(QStringLiteral("tableSource"))->setText(QStringLiteral("Mérés"));
        dialog->findChild<QComboBox*>(QStringLiteral("tableKind"))->setCurrentIndex(1);
        auto* rows = dialog->findChild<QTableWidget*>(QStringLiteral("tableRows"));
        QVERIFY(rows != nullptr);
        rows->setRowCount(3);
        const QStringList cells{"1", "0,2", "2", "0,4", "3", "0,8"};
        for (int i = 0; i < 6; ++i) {
          rows->setItem(i / 2, i % 2, new QTableWidgetItem(Local(cells[i])));
        }
        QMetaObject::invokeMethod(dialog, "accept");
      });
      window_->findChild<QPushButton*>(QStringLiteral("newValveTable"))->click();
      QVERIFY(made.Done());
    }
    QCOMPARE(window_->Document().Get().sections[4].presetting, std::optional<std::string>("Kézikerekes"));
    QCOMPARE(window_->Document().Get().valveTables.size(), 2U);
    QVERIFY(!Cell(4, CircuitColumn::Setting).isEmpty());
    QVERIFY(QFile::exists(home_.filePath(QStringLiteral("data/sorvane-flow/valve-tables.json"))));

    // A new circuit's terminal is offered the library's table.
    Answer discard(QStringLiteral("Elvetés"));
    Trigger(QStringLiteral("Új kör"));
    Trigger(QStringLiteral("Szakasz hozzáadása"));
    Select(0);
    QStringList offered;
    for (int i = 0; i < choice->count(); ++i) {
      offered << choice->itemText(i);
    }
    QVERIFY2(offered.join(QLatin1Char('|')).contains(QStringLiteral("Kézikerekes")),
             qPrintable(offered.join(QLatin1Char('|'))));
  }

  // The pump's curve gives the operating point, shown beside the totals and
  // read out; the dialog shows the same point.
  void thePumpsOperatingPoint() {
    QVERIFY(window_->OpenFile(Copy(QStringLiteral("tree-v2.kor"))));
    QCOMPARE(Value("operatingPoint"), QString());
    {
      InDialog<QDialog> points([this](QDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("pumpName"))->setText(QStringLiteral("Keringető"));
        dialog->findChild<QLineEdit*>(QStringLiteral("pumpSource"))->setText(QStringLiteral("Adatlap"));
        auto* rows = dialog->findChild<QTableWidget*>(QStringLiteral("pumpPoints"));
        rows->setRowCount(3);
        const QStringList cells{"0", "4", "0,5", "3,5", "1", "2"};
        for (int i = 0; i < 6; ++i) {
          rows->setItem(i / 2, i % 2, new QTableWidgetItem(Local(cells[i])));
        }
        QTRY_VERIFY(!dialog->findChild<QLabel*>(QStringLiteral("pumpOperatingPoint"))->text().isEmpty());
        QMetaObject::invokeMethod(dialog, "accept");
      });
      Trigger(QStringLiteral("Szivattyú…"));
      QVERIFY(points.Done());
    }
    QVERIFY(window_->Document().Get().pump.has_value());
    const QString point = Value("operatingPoint");
    QVERIFY2(point.contains(QStringLiteral("m3/h")) || point.contains(QStringLiteral("m3/óra")),
             qPrintable(point));
    auto* operating = window_->findChild<QLabel*>(QStringLiteral("operatingPoint"));
    QCOMPARE(operating->accessibleName(), QStringLiteral("Munkapont"));
    QVERIFY(!operating->accessibleDescription().isEmpty());
    QCOMPARE(QStringLiteral("Munkapont: ") + operating->accessibleDescription(), point);
    Undo();
    QVERIFY(!window_->Document().Get().pump.has_value());
  }

  // The fitter's list: every terminal in the tree's order with its table,
  // position, design flow and required drop, copied as text and HTML and
  // printed on A4 with the same rows.
  void thePresettingListIsCopiedAndPrinted() {
    QVERIFY(window_->OpenFile(Copy(QStringLiteral("tree-v2.kor"))));
    QGuiApplication::clipboard()->clear();
    Trigger(QStringLiteral("Beszabályozási lista másolása"));
    const QString text = QGuiApplication::clipboard()->text();
    const qsizetype rows = text.indexOf(QStringLiteral("Sz.\tFogyasztó"));
    const qsizetype a1 = text.indexOf(QStringLiteral("Radiátor A1"), rows);
    const qsizetype a2 = text.indexOf(QStringLiteral("Radiátor A2"), rows);
    const qsizetype b = text.indexOf(QStringLiteral("Radiátor B"), rows);
    QVERIFY2(rows > 0 && a1 > rows && a1 < a2 && a2 < b, qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Radiátorszelep, 8 állás\t4\t") + Local(QStringLiteral("0,0659"))),
             qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("Felszálló A")));
    QVERIFY(
        QGuiApplication::clipboard()->mimeData()->html().contains(QStringLiteral("Beszabályozási lista")));

    const QString dir = qEnvironmentVariable("SCREENSHOT_DIR", home_.path());
    QDir().mkpath(dir);
    const QString pdf = dir + QStringLiteral("/presetting-list.pdf");
    {
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setPageSize(QPageSize(QPageSize::A4));
      printer.setOutputFileName(pdf);
      const CircuitDocument& document = window_->Document();
      PaintPresettingList(printer, MakePresettingList(document.Get(), document.Figures(),
                                                      document.Separator(), "2026. 12. 14. 9:30", "tree-v2"));
    }
    QProcess pdfText;
    pdfText.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(pdfText.waitForFinished(20000));
    const QString sheet = QString::fromUtf8(pdfText.readAllStandardOutput()).simplified();
    for (const QString& expected :
         {QStringLiteral("Beszabályozási lista"), QStringLiteral("Radiátor A2"), QStringLiteral("1915"),
          QStringLiteral("101,3").replace(QLatin1Char(','), sep_)}) {
      QVERIFY2(sheet.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + sheet));
    }
  }

  // A version 1 file is a chain; saved, it is version 2 and opens the same.
  void aVersion1FileIsAChainAndSavesAsVersion2() {
    const QString path = Copy(QStringLiteral("heating-v1.kor"));
    QVERIFY(window_->OpenFile(path));
    QCOMPARE(Outline(), (QStringList{QStringLiteral("Kazán – osztó"), QStringLiteral("  Osztó – radiátor")}));
    const QString total = Value("totalLoss");
    QVERIFY(window_->Save());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    QVERIFY(saved.contains("\"version\": 2"));
    QVERIFY(saved.contains("\"parent\": 1"));
    QVERIFY(window_->OpenFile(path));
    QCOMPARE(Value("totalLoss"), total);
    QCOMPARE(Outline(), (QStringList{QStringLiteral("Kazán – osztó"), QStringLiteral("  Osztó – radiátor")}));
  }
};

QTEST_MAIN(CircuitTreeWindowTest)
#include "circuit_tree_window_test.moc"
#include "formulas.h"
