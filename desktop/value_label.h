// A result's value: right-aligned in a label of fixed size. A text too long
// for the label at its own font first takes the room to the label's left
// that the panel leaves free (up to its caption), and is then drawn smaller
// until it fits: never cut. Then the label's tooltip holds the whole text.
// The accessible description always does, so that screen readers read it
// after the caption.
#pragma once

#include <QFont>
#include <QLabel>
#include <QRect>

class ValueLabel : public QLabel {
  Q_OBJECT

 public:
  ValueLabel(const QString& name, const QString& accessibleName, QWidget* parent);

  // The font a value is drawn in when it fits.
  void SetValueFont(const QFont& font);
  // The label's own place in its parent, and how far left (in the parent's
  // coordinates) it may grow for a long text.
  void SetPlace(const QRect& place, int leftmost);
  // How far left it may grow, where its caption changed.
  void SetLeftmost(int leftmost);
  void SetValue(const QString& text);

 private:
  void Fit();

  QFont valueFont_;
  QRect place_;
  int leftmost_ = 0;
};
