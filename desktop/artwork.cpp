#include "artwork.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// The resources live in a static library, so they are registered by hand.
static void RegisterResources() { Q_INIT_RESOURCE(resources); }

void LoadArtwork() {
  static const bool kRegistered = (RegisterResources(), true);
  (void)kRegistered;
}

void RenderArtwork(QPainter& painter, const QString& resource, const QRect& place) {
  QSvgRenderer renderer(resource);
  renderer.render(&painter, QRectF(place));
}

QIcon EmblemIcon() {
  QIcon icon;
  QSvgRenderer renderer(kEmblemArt);
  for (const int size : {16, 24, 32, 48, 64}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}
