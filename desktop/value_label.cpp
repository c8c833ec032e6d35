#include "value_label.h"

#include <QFontMetrics>
#include <algorithm>

namespace {

// Below this a digit is no longer legible; the tooltip still has the text.
constexpr int kSmallestPixelSize = 6;

}  // namespace

ValueLabel::ValueLabel(const QString& name, const QString& accessibleName, QWidget* parent)
    : QLabel(parent), valueFont_(font()) {
  setObjectName(name);
  setTextFormat(Qt::PlainText);
  setAccessibleName(accessibleName);
}

void ValueLabel::SetValueFont(const QFont& font) {
  valueFont_ = font;
  Fit();
}

void ValueLabel::SetPlace(const QRect& place, int leftmost) {
  place_ = place;
  leftmost_ = std::min(leftmost, place.left());
  Fit();
}

void ValueLabel::SetLeftmost(int leftmost) { SetPlace(place_, leftmost); }

void ValueLabel::SetValue(const QString& text) {
  setText(text);
  setAccessibleDescription(text);
  Fit();
}

void ValueLabel::Fit() {
  if (!place_.isValid()) {
    setFont(valueFont_);
    return;
  }
  const QMargins margins = contentsMargins();
  const int frame = margins.left() + margins.right() + 2 * margin();
  QRect place = place_;
  const int needed = QFontMetrics(valueFont_).horizontalAdvance(text()) + frame;
  if (needed > place.width()) {
    place.setLeft(std::max(leftmost_, place.right() + 1 - needed));
  }
  QFont drawn = valueFont_;
  while (QFontMetrics(drawn).horizontalAdvance(text()) + frame > place.width() &&
         drawn.pixelSize() > kSmallestPixelSize) {
    drawn.setPixelSize(drawn.pixelSize() - 1);
  }
  setGeometry(place);
  setFont(drawn);
  setToolTip(place == place_ ? QString() : text());
}
