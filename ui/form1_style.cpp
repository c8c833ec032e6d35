#include "form1_style.h"

QFont UiFont(FontRole role, int pixelSize, bool bold, bool italic) {
  QFont font;
  switch (role) {
    case FontRole::Sans:
      // The condensed cut keeps the captions within their places.
      font.setFamilies({QStringLiteral("DejaVu Sans")});
      font.setStretch(QFont::SemiCondensed);
      break;
    case FontRole::Arial:
      font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
      break;
    case FontRole::ArialBlack:
      font.setFamilies({QStringLiteral("Lato"), QStringLiteral("Arial Black")});
      break;
  }
  font.setPixelSize(pixelSize);
  font.setWeight(role == FontRole::ArialBlack ? QFont::Black : (bold ? QFont::Bold : QFont::Normal));
  font.setItalic(italic);
  return font;
}

QColor BandColor(RatingBand band) {
  switch (band) {
    case RatingBand::Low:
      return {192, 192, 255};
    case RatingBand::Adequate:
      return {128, 255, 128};
    case RatingBand::SlightlyHigh:
      return {255, 128, 0};
    case RatingBand::High:
      return {255, 0, 0};
  }
  return {128, 255, 128};
}
