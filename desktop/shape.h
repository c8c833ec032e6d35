// A filled rectangle with a 1-pixel black border.
#pragma once

#include <QColor>
#include <QWidget>

class Shape : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QColor fillColor READ FillColor WRITE SetFillColor)

 public:
  Shape(const QString& name, const QColor& fill, QWidget* parent);
  [[nodiscard]] QColor FillColor() const { return fill_; }
  void SetFillColor(const QColor& color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor fill_;
};
