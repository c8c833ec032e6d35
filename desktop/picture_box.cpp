#include "picture_box.h"

#include <QPainter>

#include "artwork.h"

PictureBox::PictureBox(const QString& name, Border border, QWidget* parent) : QFrame(parent) {
  setObjectName(name);
  setFocusPolicy(Qt::StrongFocus);
  if (border == Border::Sunken) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
  } else {
    setFrameStyle(QFrame::NoFrame);
  }
}

void PictureBox::SetBackground(const QColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::Window, color);
  setPalette(p);
  setAutoFillBackground(true);
}

void PictureBox::AddArtwork(const QString& resource, const QRect& place) {
  layers_.push_back({resource, place});
  rendered_ = QPixmap();
  update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (layers_.empty()) {
    return;
  }
  const QRect client = contentsRect();
  const qreal dpr = devicePixelRatioF();
  if (rendered_.isNull() || rendered_.devicePixelRatio() != dpr) {
    QRect bounds;
    for (const Layer& layer : layers_) {
      bounds |= layer.place;
    }
    rendered_ = QPixmap((QSizeF(bounds.right() + 1, bounds.bottom() + 1) * dpr).toSize());
    rendered_.setDevicePixelRatio(dpr);
    rendered_.fill(Qt::transparent);
    QPainter painter(&rendered_);
    for (const Layer& layer : layers_) {
      RenderArtwork(painter, layer.resource, layer.place);
    }
  }
  QPainter painter(this);
  painter.setClipRect(client);
  painter.drawPixmap(client.topLeft(), rendered_);
}
