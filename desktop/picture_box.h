// A box that holds a picture drawn unscaled from its top-left corner, or
// serves as a coloured panel for other controls. It may have a 2-pixel
// sunken border and takes the keyboard focus without showing a mark.
#pragma once

#include <QColor>
#include <QFrame>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <vector>

class PictureBox : public QFrame {
  Q_OBJECT

 public:
  enum class Border { None, Sunken };

  PictureBox(const QString& name, Border border, QWidget* parent);

  void SetBackground(const QColor& color);
  // Adds a picture (an SVG resource) at the given place of the client area;
  // it is rendered at the screen's pixel density when first painted.
  void AddArtwork(const QString& resource, const QRect& place);
  // The client area's offset inside the border.
  [[nodiscard]] QPoint ClientOrigin() const { return contentsRect().topLeft(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Layer {
    QString resource;
    QRect place;
  };
  std::vector<Layer> layers_;
  QPixmap rendered_;
};
