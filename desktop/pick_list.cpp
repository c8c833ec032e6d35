#include "pick_list.h"

#include <QEvent>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

PickList::PickList(const QString& name, QWidget* parent) : QComboBox(parent) {
  setObjectName(name);
  // Not WheelFocus: a turn of the wheel neither takes the focus from a field
  // (which would check it) nor changes the selection of a list without it.
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QComboBox::currentTextChanged, this, &PickList::UpdateToolTip);
}

void PickList::showPopup() {
  if (beforeOpening_) {
    beforeOpening_();
  }
  QComboBox::showPopup();
}

// The width the closed list gives its item's text.
int PickList::TextRoom() const {
  QStyleOptionComboBox option;
  QComboBox::initStyleOption(&option);
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  return field.width() - 2;  // the label is drawn one pixel inside the field on each side
}

QString PickList::ShownText() const {
  return fontMetrics().elidedText(currentText(), Qt::ElideRight, TextRoom());
}

void PickList::initStyleOption(QStyleOptionComboBox* option) const {
  QComboBox::initStyleOption(option);
  option->currentText = ShownText();
}

void PickList::UpdateToolTip() {
  const QString text = currentText();
  setToolTip(fontMetrics().horizontalAdvance(text) > TextRoom() ? text : QString());
}

void PickList::resizeEvent(QResizeEvent* event) {
  QComboBox::resizeEvent(event);
  UpdateToolTip();
}

void PickList::changeEvent(QEvent* event) {
  QComboBox::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    UpdateToolTip();
  }
}

void PickList::wheelEvent(QWheelEvent* event) {
  if (!hasFocus()) {
    event->ignore();
    return;
  }
  QComboBox::wheelEvent(event);
}
