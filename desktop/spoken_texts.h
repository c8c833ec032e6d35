// A window's texts in the language chosen: each drawing given here runs at
// once and again whenever the user switches the language, while the object
// it draws on lives.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <utility>
#include <vector>

#include "language.h"

class SpokenTexts : public QObject {
  Q_OBJECT

 public:
  explicit SpokenTexts(QObject* parent);

  // Sets the object's property (text, windowTitle, accessibleName, ...) to
  // the text.
  void Say(QObject* object, const char* property, Wording text);
  // Runs the drawing.
  void Draw(QObject* object, std::function<void()> draw);

 private:
  void DrawAgain();

  std::vector<std::pair<QPointer<QObject>, std::function<void()>>> drawings_;
};
