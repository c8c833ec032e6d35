#include "form1_style.h"

#include "rating_colours.h"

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

QPalette LightPalette(const QColor& window) {
  const QColor black(0, 0, 0);
  const QColor grey(120, 120, 120);  // disabled text, 4.5 : 1 on the light greys
  const QColor button(240, 240, 240);
  QPalette p;
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const bool disabled = group == QPalette::Disabled;
    const QColor text = disabled ? grey : black;
    p.setColor(group, QPalette::Window, window);
    p.setColor(group, QPalette::WindowText, text);
    p.setColor(group, QPalette::Base, disabled ? button : QColor(255, 255, 255));
    p.setColor(group, QPalette::AlternateBase, QColor(247, 247, 247));
    p.setColor(group, QPalette::Text, text);
    p.setColor(group, QPalette::PlaceholderText, grey);
    p.setColor(group, QPalette::Button, button);
    p.setColor(group, QPalette::ButtonText, text);
    p.setColor(group, QPalette::BrightText, QColor(255, 255, 255));
    p.setColor(group, QPalette::Light, QColor(255, 255, 255));
    p.setColor(group, QPalette::Midlight, QColor(227, 227, 227));
    p.setColor(group, QPalette::Mid, QColor(160, 160, 160));
    p.setColor(group, QPalette::Dark, QColor(160, 160, 160));
    p.setColor(group, QPalette::Shadow, QColor(105, 105, 105));
    p.setColor(group, QPalette::Highlight, disabled ? QColor(145, 145, 145) : QColor(0, 90, 158));
    p.setColor(group, QPalette::HighlightedText, QColor(255, 255, 255));
    p.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 220));
    p.setColor(group, QPalette::ToolTipText, black);
    p.setColor(group, QPalette::Link, QColor(0, 0, 238));
    p.setColor(group, QPalette::LinkVisited, QColor(85, 26, 139));
    p.setColor(group, QPalette::NoRole, QColor(255, 255, 255));
  }
  return p;
}

QColor BandColor(RatingBand band) {
  const Rgb colour = RatingColour(band);
  return {colour.red, colour.green, colour.blue};
}
