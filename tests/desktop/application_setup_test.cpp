// What the program sets up on its application: the names desktops know it
// by, Qt's own texts in the user's language, and the style with shared icons.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "application_setup.h"
#include "language_switch.h"
#include "shared_icon_style.h"

class ApplicationSetupTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpApplication(); }

  void namesForTheDesktop() {
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("sorvane-flow"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.0.0"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("example.vavizir_irod.sorvane_flow"));
    QVERIFY(qobject_cast<SharedIconStyle*>(QApplication::style()) != nullptr);
    // Its settings under its own name, not Qt's "Unknown Organization".
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("sorvane-flow"));
    QVERIFY2(QSettings().fileName().endsWith(QStringLiteral("/sorvane-flow/sorvane-flow.conf")),
             qPrintable(QSettings().fileName()));
  }

  // A field's own context menu speaks the user's language: Hungarian under
  // a Hungarian locale, Qt's English otherwise.
  void qtsOwnTextsInTheUsersLanguage() {
    const auto undo = [] {
      QLineEdit field;
      const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
      return menu->actions().constFirst()->text().section(QLatin1Char('\t'), 0, 0);
    };
    if (QLocale::system().language() == QLocale::Hungarian) {
      QCOMPARE(undo(), QStringLiteral("&Visszavonás"));
    } else {
      QCOMPARE(undo(), QStringLiteral("&Undo"));
    }
    // The user's English is Qt's English too, and Hungarian again after it.
    const QTemporaryDir home;  // the settings of this run alone
    qputenv("HOME", home.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    const QString before = undo();
    LanguageSwitch::Instance().Choose(Language::English);
    QCOMPARE(undo(), QStringLiteral("&Undo"));
    LanguageSwitch::Instance().Choose(Language::Hungarian);
    QCOMPARE(undo(), before);
    QSettings().clear();
  }
};

QTEST_MAIN(ApplicationSetupTest)
#include "application_setup_test.moc"
