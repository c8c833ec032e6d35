#include "shape.h"

#include <QPainter>

#include "form1_style.h"

Shape::Shape(const QString& name, const QColor& fill, QWidget* parent) : QWidget(parent), fill_(fill) {
  setObjectName(name);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::SetFillColor(const QColor& color) {
  fill_ = color;
  update();
}

void Shape::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), fill_);
  painter.setPen(Colour(WindowColour::Text));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
