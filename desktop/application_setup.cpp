#include "application_setup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include "form1_style.h"
#include "program_version.h"
#include "shared_icon_style.h"

namespace {

// Earlier versions kept their settings under Qt's "Unknown Organization":
// taken over once, where there are none of this version's.
void KeepEarlierSettings() {
  QSettings now;
  if (!now.allKeys().isEmpty()) {
    return;
  }
  const QSettings earlier(QStringLiteral("Unknown Organization"), QCoreApplication::applicationName());
  for (const QString& key : earlier.allKeys()) {
    now.setValue(key, earlier.value(key));
  }
}

}  // namespace

void SetUpApplication() {
  // The name gives the X11 window class (the desktop entry's StartupWMClass);
  // the desktop file name is the Wayland app id.
  QCoreApplication::setApplicationName(QStringLiteral("sorvane-flow"));
  QCoreApplication::setApplicationVersion(QString::fromUtf8(kProgramVersion));
  QGuiApplication::setDesktopFileName(QStringLiteral("example.vavizir_irod.sorvane_flow"));
  // The settings (the recent circuits) in ~/.config/sorvane-flow/.
  QCoreApplication::setOrganizationName(QStringLiteral("sorvane-flow"));
  KeepEarlierSettings();

  // Qt's own texts (the fields' context menu, the print preview) in the
  // user's language where Qt has it, Hungarian among them; Qt's own English
  // where the user chooses English (LanguageSwitch).
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    translator->setObjectName(QStringLiteral("qtTranslator"));
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }

  QApplication::setStyle(new SharedIconStyle(QApplication::style()->name()));
  // The window's light palette for every window, whatever the system's colour
  // scheme: the message boxes, the opened lists, the context menu and the
  // print preview too. One palette for all, as the style caches its drawings
  // by the palette's identity.
  QPalette light = LightPalette();
  light.setResolveMask(0);
  QApplication::setPalette(light);
}
