// The program's pictures, kept as SVG in the resources and rendered at the
// size they are shown.
#pragma once

#include <QIcon>
#include <QRect>
#include <QString>

class QPainter;

inline const QString kEmblemArt = QStringLiteral(":/art/emblem.svg");
inline const QString kBannerArt = QStringLiteral(":/art/banner.svg");
inline const QString kCopperArt = QStringLiteral(":/art/copper.svg");
inline const QString kCorrugatedArt = QStringLiteral(":/art/corrugated.svg");
inline const QString kSteelArt = QStringLiteral(":/art/steel.svg");

// Makes the pictures available; call before the first use.
void LoadArtwork();
void RenderArtwork(QPainter& painter, const QString& resource, const QRect& place);
// The window's icon: the emblem at the usual icon sizes.
QIcon EmblemIcon();
