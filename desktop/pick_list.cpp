#include "pick_list.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QScrollBar>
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
  if (wholeItemsWhenOpen_) {
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * view()->frameWidth() + 4);
  }
  QComboBox::showPopup();
  FitPopupToRows();
}

// Qt makes the opened list one row taller than its rows where the list has a
// header (the size list's columns): that row stays empty. The popup is cut
// to its rows; opened upwards, its bottom stays at the list.
void PickList::FitPopupToRows() {
  QAbstractItemView* list = view();
  QWidget* popup = list->window();
  int rows = 0;
  for (int row = 0; row < model()->rowCount(); ++row) {
    rows += list->visualRect(model()->index(row, modelColumn())).height();
  }
  const int surplus = list->viewport()->height() - rows;  // a header stands outside the viewport
  if (surplus <= 0 || list->verticalScrollBar()->maximum() > 0) {
    return;  // the rows fill it, or it scrolls
  }
  QRect place = popup->geometry();
  place.setHeight(place.height() - surplus);
  if (place.top() < mapToGlobal(QPoint(0, 0)).y()) {
    place.moveBottom(popup->geometry().bottom());  // opened upwards
  }
  popup->setGeometry(place);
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
