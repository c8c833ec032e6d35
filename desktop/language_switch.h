// The language the windows speak: kept in the settings, Hungarian until the
// user chooses English from the "Nyelv / Language" menu. A choice applies at
// once: every window that draws texts draws them again on Changed.
#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "language.h"

class QMenu;
class QWidget;

class LanguageSwitch : public QObject {
  Q_OBJECT

 public:
  // The application's one switch (made with the application).
  static LanguageSwitch& Instance();
  // Makes the language kept in the settings the program's (Hungarian where
  // none is kept); a language given for this run takes its place unsaved.
  static void ApplySaved(std::optional<Language> forThisRun = std::nullopt);
  // The user's choice: kept, made the program's, and drawn by every window.
  void Choose(Language language);

 signals:
  void Changed();

 private:
  using QObject::QObject;
};

// The decimal separator the windows write numbers with in the language
// chosen: the system's under Hungarian (as the window has always written
// them), the point under English.
QString WindowSeparator();
// The separator of the numbers in the windows' messages: the comma their
// Hungarian texts are written for, the point under English.
QString MessageSeparator();

// The "Nyelv / Language" menu, its two languages checkable and the chosen
// one checked; choosing one switches.
QMenu* MakeLanguageMenu(QWidget* parent);
