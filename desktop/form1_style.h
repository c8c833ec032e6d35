// The window's colours and fonts in Qt's terms. The colours themselves are
// the behaviour's (window_colours.h).
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include "window_colours.h"

QColor Colour(const Rgb& rgb);
QColor Colour(WindowColour colour);

// The window's own light palette, built from its colours instead of the
// system's, so that it looks the same under any colour scheme: black text,
// white fields, light grey buttons and lists. Every role of every colour
// group is set, so that nothing of a dark scheme shows through.
QPalette LightPalette(WindowColour window = WindowColour::Control);

// The window's fonts by the part they play: the plain interface font, the
// distributor's line and the heavy web address.
enum class FontRole { Sans, Arial, ArialBlack };

// A font sized in pixels, so the layout does not move with the screen's dpi.
QFont UiFont(FontRole role, int pixelSize, bool bold = false, bool italic = false);

// The printed sheets' font, in points.
QFont PrintFont(qreal points, bool bold = false);

// The rating bar's colour for each band, the same as its legend.
QColor BandColour(RatingBand band);
