// The main window's language switch under the offscreen platform: English
// at once from the context menu, numbers with the point, kept in the
// settings, and Hungarian back letter for letter.
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <memory>

#include "circuit_window.h"
#include "find_control.h"
#include "form1.h"
#include "language_switch.h"
#include "message_box_catcher.h"

namespace {

// What a person and a screen reader find on the window: every label's,
// button's and list item's text, every accessible name and description,
// the fields' texts, and where each label lies.
QStringList Everything(const QWidget* window) {
  QStringList seen{window->windowTitle()};
  for (const QWidget* widget : window->findChildren<QWidget*>()) {
    if (qobject_cast<const QMenu*>(widget) != nullptr) {
      continue;  // the context menu, made when first opened
    }
    QString line = widget->objectName() + QLatin1Char('|') + widget->accessibleName() + QLatin1Char('|') +
                   widget->accessibleDescription();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      line += QLatin1Char('|') + label->text() + QLatin1Char('|') +
              QString::number(label->geometry().width()) + QLatin1Char('x') +
              QString::number(label->geometry().height());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      line += QLatin1Char('|') + button->text();
    } else if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
      for (int i = 0; i < list->count(); ++i) {
        line += QLatin1Char('|') + list->itemText(i);
      }
      line += QLatin1Char('|') + QString::number(list->currentIndex());
    } else if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
      line += QLatin1Char('|') + field->text();
    } else if (const auto* multiLine = qobject_cast<const QTextEdit*>(widget)) {
      line += QLatin1Char('|') + multiLine->toPlainText();
    }
    seen << line;
  }
  return seen;
}

// The circuit window's own texts, none of them typed by the user: its
// menus, captions, buttons, tabs, headings and accessible names.
QStringList ProgramTexts(const CircuitWindow* window) {
  QStringList texts;
  for (const QAction* menu : window->menuBar()->actions()) {
    texts << menu->text();
    for (const QAction* action : menu->menu()->actions()) {
      texts << action->text();
    }
  }
  for (const QWidget* widget : window->findChildren<QWidget*>()) {
    // The name, and the lines that name a section, hold what the user typed.
    const QStringList typed{QStringLiteral("circuitName"), QStringLiteral("indexCircuit"),
                            QStringLiteral("largest")};
    if (typed.contains(widget->objectName()) || qobject_cast<const QMenu*>(widget) != nullptr) {
      continue;
    }
    texts << widget->accessibleName();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      texts << label->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      texts << button->text();
    } else if (const auto* tabs = qobject_cast<const QTabWidget*>(widget)) {
      for (int i = 0; i < tabs->count(); ++i) {
        texts << tabs->tabText(i);
      }
    } else if (const auto* table = qobject_cast<const QTableView*>(widget)) {
      const QAbstractItemModel* model = table->model();
      for (int c = 0; c < model->columnCount(); ++c) {
        texts << model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()
              << model->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString();
      }
    }
  }
  return texts;
}

}  // namespace

class Form1LanguageTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir home_;
  std::unique_ptr<Form1> form_;
  MessageBoxCatcher boxes;

  template <typename T>
  T* Find(const char* name) {
    return FindControl<T>(form_.get(), name);
  }

  // Chooses a language from the window's context menu, as a person does.
  void Choose(const QString& language) {
    auto* panel = Find<QWidget>("Picture3");
    const QPoint at = panel->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, panel->mapToGlobal(at));
    QApplication::sendEvent(panel, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
      QFAIL("the context menu does not open");
    }
    auto* languages = menu->findChild<QMenu*>(QStringLiteral("languageMenu"));
    if (languages == nullptr) {
      QFAIL("the context menu has no language menu");
    }
    emit languages->aboutToShow();
    for (QAction* action : languages->actions()) {
      if (action->text() == language) {
        action->trigger();
      }
    }
    menu->close();
  }

  void Calculate() {
    QTest::keyClick(Find<QWidget>("Command1"), Qt::Key_Space);
    QTest::qWait(20);
  }

 private slots:
  void initTestCase() {
    qputenv("HOME", home_.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QSettings().clear();
  }
  void init() {
    SetLanguage(Language::Hungarian);
    form_ = std::make_unique<Form1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    boxes.Reset();
  }
  void cleanup() {
    form_.reset();
    SetLanguage(Language::Hungarian);
    QSettings().clear();
  }

  // English at once: captions, buttons, lists, values and their accessible
  // names; numbers with the point; the copied record in English. Back in
  // Hungarian, every text, number and label size is as it was.
  void switchesAtOnceAndComesBackLetterForLetter() {
    Find<QLineEdit>("Text3")->setText(QStringLiteral("25"));
    Calculate();
    const QStringList hungarian = Everything(form_.get());
    const QString hungarianValue = Find<QLabel>("Label20")->text();  // the density

    Choose(QStringLiteral("English"));
    QCOMPARE(CurrentLanguage(), Language::English);
    QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("en"));
    QCOMPARE(Find<QAbstractButton>("Command1")->text(), QStringLiteral("&Calculate"));
    QCOMPARE(Find<QAbstractButton>("Command2")->text(), QStringLiteral("E&xit"));
    QCOMPARE(Find<QLabel>("Label5")->text(), QStringLiteral("Pipe length [m]:"));
    QCOMPARE(Find<QWidget>("Text3")->accessibleName(), QStringLiteral("Pipe length [m]"));
    QCOMPARE(Find<QComboBox>("Combo2")->itemText(0), QStringLiteral("Water"));
    QCOMPARE(Find<QComboBox>("Combo3")->itemText(0), QStringLiteral("Copper pipe"));
    QCOMPARE(Find<QTextEdit>("Text1")->toPlainText().trimmed(), QStringLiteral("0.6"));
    // The same value, written with the point.
    QString density = hungarianValue;
    density.replace(QLocale::system().decimalPoint(), QStringLiteral("."));
    QCOMPARE(Find<QLabel>("Label20")->text(), density);
    QCOMPARE(Find<QLabel>("Label20")->accessibleDescription(), density);
    // No Hungarian left on the window, and no caption cut.
    const QRegularExpression hungarianLetters(QStringLiteral("[áéíóöőúüűÁÉÍÓÖŐÚÜŰ]"));
    for (const QString& line : Everything(form_.get())) {
      QVERIFY2(!line.contains(hungarianLetters), qPrintable(line));
    }
    for (const QLabel* label : form_->findChildren<QLabel*>()) {
      if (!label->wordWrap() && label->isVisible() && !label->text().isEmpty()) {
        QVERIFY2(label->width() >= QFontMetrics(label->font()).horizontalAdvance(label->text()),
                 qPrintable(label->objectName() + QLatin1Char(' ') + label->text()));
      }
    }
    // The record copied and printed is the English one.
    QTest::keyClick(Find<QWidget>("Command1"), Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY2(copied.contains(QStringLiteral("Pipe length\t25\tm\n")), qPrintable(copied));
    QVERIFY2(copied.contains(QStringLiteral("\t") + density + QStringLiteral("\t")), qPrintable(copied));
    QVERIFY2(!copied.contains(hungarianLetters), qPrintable(copied));

    Choose(QStringLiteral("Magyar"));
    QCOMPARE(CurrentLanguage(), Language::Hungarian);
    QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("hu"));
    const QStringList back = Everything(form_.get());
    QCOMPARE(back.size(), hungarian.size());
    for (qsizetype i = 0; i < back.size(); ++i) {
      QCOMPARE(back[i], hungarian[i]);
    }
  }

  // Under English a number reads with the point, and with a comma where no
  // thousands separator can be meant; a comma that could group is refused
  // with the English message, which writes its numbers with the point.
  void englishReadsThePointAndALoneComma() {
    Choose(QStringLiteral("English"));
    Find<QLineEdit>("Text3")->setText(QStringLiteral("12.5"));
    Calculate();
    QCOMPARE(boxes.Count(), 0);
    const QString withPoint = Find<QLabel>("Label26")->text();  // the loss
    Find<QLineEdit>("Text3")->setText(QStringLiteral("12,5"));
    Calculate();
    QCOMPARE(boxes.Count(), 0);
    QCOMPARE(Find<QLabel>("Label26")->text(), withPoint);

    Find<QTextEdit>("Text1")->setPlainText(QStringLiteral("1,500"));
    Calculate();
    QCOMPARE(boxes.Count(), 1);
    QCOMPARE(boxes.Seen()[0].text, QStringLiteral("Please enter a number!"));
    Find<QTextEdit>("Text1")->setPlainText(QStringLiteral("0,0001"));
    Calculate();
    QCOMPARE(boxes.Count(), 2);
    QVERIFY2(boxes.Seen()[1].text.contains(QStringLiteral("0.01 and 100")), qPrintable(boxes.Seen()[1].text));
  }

  // The circuit's window switches with the main window, from its own menu
  // too: its menus, headings, captions and figures in English with the
  // point, and back in Hungarian as they were.
  void theCircuitWindowSwitchesToo() {
    const QString path = home_.filePath(QStringLiteral("tree.kor"));
    QFile::remove(path);
    QVERIFY(QFile::copy(QStringLiteral(SORVANE_CIRCUITS_DIR "/tree-v2.kor"), path));
    QVERIFY(form_->OpenCircuitFile(path));
    CircuitWindow* window = form_->CircuitWindowIfMade();
    const auto figures = [window] {
      QStringList texts;
      for (const char* name : {"totalLoss", "pumpHead", "operatingPoint"}) {
        texts << window->findChild<QLabel*>(QString::fromLatin1(name))->text();
      }
      const QAbstractItemModel* model = window->findChild<QTableView*>(QStringLiteral("sections"))->model();
      for (int c = 0; c < model->columnCount(); ++c) {
        texts << model->data(model->index(1, c)).toString();
      }
      return texts;
    };
    const QStringList hungarian = ProgramTexts(window);
    const QStringList hungarianFigures = figures();
    const QString separator = QLocale::system().decimalPoint();
    QVERIFY(hungarianFigures.join(QString()).contains(separator));

    auto* languages = window->findChild<QMenu*>(QStringLiteral("languageMenu"));
    if (languages == nullptr) {
      QFAIL("the circuit's window has no language menu");
    }
    QVERIFY(window->menuBar()->actions().contains(languages->menuAction()));
    emit languages->aboutToShow();
    languages->actions()[1]->trigger();  // English
    QCOMPARE(CurrentLanguage(), Language::English);
    const QRegularExpression hungarianLetters(QStringLiteral("[áéíóöőúüűÁÉÍÓÖŐÚÜŰ]"));
    for (const QString& text : ProgramTexts(window)) {
      QVERIFY2(!text.contains(hungarianLetters), qPrintable(text));
    }
    QCOMPARE(Find<QAbstractButton>("Command1")->text(), QStringLiteral("&Calculate"));  // the main window too
    const QStringList english = figures();
    for (qsizetype i = 0; i < english.size(); ++i) {
      if (!hungarianFigures[i].contains(QRegularExpression(QStringLiteral("\\p{L}")))) {  // a figure alone
        QCOMPARE(english[i], QString(hungarianFigures[i]).replace(separator, QStringLiteral(".")));
      }
    }

    emit languages->aboutToShow();
    QVERIFY(languages->actions()[1]->isChecked());
    languages->actions()[0]->trigger();  // Magyar
    QCOMPARE(ProgramTexts(window), hungarian);
    QCOMPARE(figures(), hungarianFigures);
  }

  // The choice is kept: a window made later speaks it from the start.
  void theChoiceIsKeptForTheNextStart() {
    Choose(QStringLiteral("English"));
    form_.reset();
    SetLanguage(Language::Hungarian);
    LanguageSwitch::ApplySaved();
    QCOMPARE(CurrentLanguage(), Language::English);
    form_ = std::make_unique<Form1>();
    QCOMPARE(Find<QAbstractButton>("Command1")->text(), QStringLiteral("&Calculate"));
    QCOMPARE(Find<QTextEdit>("Text1")->toPlainText().trimmed(), QStringLiteral("0.6"));
    QSettings().clear();
    LanguageSwitch::ApplySaved();
    QCOMPARE(CurrentLanguage(), Language::Hungarian);
  }
};

QTEST_MAIN(Form1LanguageTest)
#include "form1_language_test.moc"
