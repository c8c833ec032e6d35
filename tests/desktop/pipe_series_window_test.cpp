// Pipe series on the desktop: a fresh installation shows the three types
// alone; the dialog adds a ready series in two clicks, the main window
// lists it after them and calculates with it; a circuit uses it and its
// file opens without the library; a library that cannot be read is named
// and never written over.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "catalogue.h"
#include "circuit_table.h"
#include "circuit_window.h"
#include "form1.h"
#include "in_dialog.h"
#include "message_box_catcher.h"
#include "pipe_series_dialog.h"
#include "pipe_series_store.h"
#include "pressure_loss.h"
#include "question_answer.h"
#include "view_columns.h"
#include "window_lists.h"

namespace {

QStringList Items(const QComboBox* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) {
    items << list->itemText(i);
  }
  return items;
}

}  // namespace

class PipeSeriesWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir home_;
  std::unique_ptr<Form1> form_;
  MessageBoxCatcher boxes_;
  QString sep_;

  [[nodiscard]] QString LibraryFile() const { return SeriesLibraryPath(); }
  template <typename T>
  T* Find(const char* name) const {
    return form_->findChild<T*>(QString::fromLatin1(name));
  }
  [[nodiscard]] QComboBox* Types() const { return Find<QComboBox>("Combo3"); }
  [[nodiscard]] QComboBox* Sizes() const { return Find<QComboBox>("Combo1"); }
  [[nodiscard]] QString Local(QString text) const { return text.replace(QLatin1Char('.'), sep_); }

  // Opens "Csősorozatok…" from the main window and acts in it.
  void InSeriesDialog(const std::function<void(PipeSeriesDialog*)>& act) {
    InDialog<PipeSeriesDialog> dialog([&act](PipeSeriesDialog* d) {
      act(d);
      d->reject();
    });
    for (QAction* action : form_->findChildren<QAction*>()) {
      if (action->text() == QStringLiteral("Csősorozatok…")) {
        action->trigger();
      }
    }
    QVERIFY(dialog.Done());
  }
  static void AddReady(PipeSeriesDialog* dialog, int ready) {
    dialog->findChild<QComboBox*>(QStringLiteral("readySeries"))->setCurrentIndex(ready);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("addReadySeries")), Qt::LeftButton);
  }

 private slots:
  void initTestCase() {
    qputenv("XDG_STATE_HOME", home_.filePath(QStringLiteral("state")).toUtf8());
    qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", home_.filePath(QStringLiteral("data")).toUtf8());
    qputenv("HOME", home_.path().toUtf8());
    sep_ = QLocale::system().decimalPoint();
  }

  void init() {
    QFile::remove(LibraryFile());
    PipeSeriesStore::Instance().Reload();
    form_ = std::make_unique<Form1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    boxes_.Reset();
  }

  void cleanup() {
    if (auto* window = form_->findChild<CircuitWindow*>(); window != nullptr && window->Modified()) {
      Answer discard(QStringLiteral("Elvetés"));
      window->close();
    }
    form_.reset();
  }

  void aFreshInstallationShowsTheThreeTypesAlone() {
    QCOMPARE(Types()->count(), 3);
    QCOMPARE(Types()->currentIndex(), kStartupPipeType);
    QCOMPARE(Sizes()->currentText(), QStringLiteral("DN25"));
    QVERIFY(!QFile::exists(LibraryFile()));
  }

  // Two clicks (the ready series chosen, "Hozzáadás") put the multilayer
  // pipe in the library file and in the list, after the three types, which
  // keep their order and the window its choice; its 16 x 2 mm calculates
  // as the core does for d 12 mm, ratio 1714,2857.
  void aReadySeriesIsAddedInTwoClicksAndCalculated() {
    const QStringList before = Items(Types());
    InSeriesDialog([](PipeSeriesDialog* dialog) {
      AddReady(dialog, 2);
      QCOMPARE(dialog->findChild<QListWidget*>(QStringLiteral("seriesList"))->count(), 1);
      QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("seriesName"))->text(),
               QStringLiteral("Többrétegű cső (PE-X/Al/PE-X)"));
      QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("seriesSaid"))->text(),
               QStringLiteral("„Többrétegű cső (PE-X/Al/PE-X)” a könyvtárba került."));
      // For a person to look at, where the run keeps pictures.
      if (const QString shots = qEnvironmentVariable("SCREENSHOT_DIR"); !shots.isEmpty()) {
        QDir().mkpath(shots);
        dialog->grab().save(shots + QStringLiteral("/pipe-series-dialog.png"));
      }
    });
    QVERIFY(QFile::exists(LibraryFile()));
    QCOMPARE(Types()->count(), 4);
    QCOMPARE(Items(Types()).mid(0, 3), before);
    QCOMPARE(Types()->itemText(3), QStringLiteral("Többrétegű cső (PE-X/Al/PE-X)"));
    QCOMPARE(Types()->currentIndex(), kStartupPipeType);
    QCOMPARE(Sizes()->currentText(), QStringLiteral("DN25"));

    Types()->setCurrentIndex(3);
    QCOMPARE(Sizes()->count(), 7);
    QCOMPARE(Sizes()->currentText(), QStringLiteral("16 x 2 mm"));
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    if (const QString shots = qEnvironmentVariable("SCREENSHOT_DIR"); !shots.isEmpty()) {
      form_->grab().save(shots + QStringLiteral("/pipe-series-main-window.png"));
    }
    const CalcResults core =
        Calculate({Fluids()[kStartupFluid], Fixed4::FromWhole(12), Fixed4::FromCount(17142857),
                   Fixed4::FromWhole(40), 0.6, Fixed4::FromWhole(0)},
                  sep_.toStdString());
    QStringList shown;
    for (const char* name : {"Label24", "Label20", "Label18", "Label19", "Label21", "Label22", "Label23",
                             "Label25", "Label26", "Label27"}) {
      shown << Find<QLabel>(name)->text();
    }
    for (const std::string& text : {core.texts.Velocity, core.texts.Reynolds, core.texts.Gradient,
                                    core.texts.Lambda, core.texts.Density}) {
      QVERIFY2(shown.contains(QString::fromStdString(text)), qPrintable(shown.join(QLatin1Char('|'))));
    }
  }

  // A circuit section takes the series from the list, the file carries it,
  // and the file opens with the same figures once the library is gone.
  void aCircuitUsesASeriesAndOpensWithoutTheLibrary() {
    InSeriesDialog([](PipeSeriesDialog* dialog) { AddReady(dialog, 0); });
    CircuitWindow* window = form_->ShowCircuitWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QString path = home_.filePath(QStringLiteral("sorozat.kor"));
    window->Restore(KeptLikeCircuit(), path);
    auto* table = window->findChild<QTableView*>(QStringLiteral("sections"));
    QVERIFY(table->model()->setData(table->model()->index(0, ColumnOf(CircuitColumn::PipeType)), 3,
                                    Qt::EditRole));
    QCOMPARE(table->model()->index(0, ColumnOf(CircuitColumn::PipeType)).data().toString(),
             QStringLiteral("PE-X cső"));
    QCOMPARE(table->model()->index(0, ColumnOf(CircuitColumn::Size)).data().toString(),
             QStringLiteral("14 x 2 mm"));
    const QString total = window->findChild<QLabel*>(QStringLiteral("totalLoss"))->text();
    QVERIFY(window->Save());

    QFile::remove(LibraryFile());
    PipeSeriesStore::Instance().Reload();
    QVERIFY(window->OpenFile(path));
    QCOMPARE(table->model()->index(0, ColumnOf(CircuitColumn::PipeType)).data().toString(),
             QStringLiteral("PE-X cső"));
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("totalLoss"))->text(), total);
  }

  void anUnreadableLibraryIsNamedAndNeverWrittenOver() {
    QDir().mkpath(QFileInfo(LibraryFile()).absolutePath());
    QFile file(LibraryFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"format": "sorvane-flow-pipe-series", "version": 1, "pipeSeries": [)");
    file.close();
    PipeSeriesStore::Instance().Reload();
    InSeriesDialog([](PipeSeriesDialog* dialog) { AddReady(dialog, 1); });
    QCOMPARE(boxes_.Count(), 1);
    QVERIFY(boxes_.Seen()[0].text.startsWith(
        QStringLiteral("A csősorozatok könyvtára nem olvasható, ezért nem íródik felül: „")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(),
             QByteArray(R"({"format": "sorvane-flow-pipe-series", "version": 1, "pipeSeries": [)"));
    QCOMPARE(Types()->count(), 3);
  }

  // Where the library cannot be written (its folder's name taken by a
  // file), the user is told and nothing changes: the list as it was.
  void aLibraryThatCannotBeWrittenIsSaidAndChangesNothing() {
    const QString folder = QFileInfo(LibraryFile()).absolutePath();
    QDir(folder).removeRecursively();
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    PipeSeriesStore::Instance().Reload();
    InSeriesDialog([](PipeSeriesDialog* dialog) {
      AddReady(dialog, 3);
      QCOMPARE(dialog->findChild<QListWidget*>(QStringLiteral("seriesList"))->count(), 0);
    });
    QFile::remove(folder);
    QCOMPARE(boxes_.Count(), 1);
    QVERIFY(boxes_.Seen()[0].text.startsWith(QStringLiteral("A csősorozatok nem kerültek a könyvtárba: ")));
    QCOMPARE(Types()->count(), 3);
    QVERIFY(PipeSeriesStore::Instance().Series().empty());
  }

 private:
  static Circuit KeptLikeCircuit() {
    Circuit circuit;
    circuit.fluid = 0;
    Section section;
    section.label = QStringLiteral("Radiátor").toStdString();
    section.length = 6;
    section.temperature = 70;
    section.flow = 0.1;
    circuit.sections = {section};
    return circuit;
  }
};

QTEST_MAIN(PipeSeriesWindowTest)
#include "pipe_series_window_test.moc"
