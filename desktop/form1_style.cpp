/*
 * Turns the behaviour's colours and font roles into Qt fonts, colours and palettes. UiFont builds
 * a pixel-sized font from a role, while PrintFont gives a point-sized font for printed sheets.
 * LightPalette fills one set of roles in each of three colour groups from WindowColour values, and
 * every Colour overload ends in the Rgb conversion.
 */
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
      // Qt takes the first family in the list that is installed, so each role names its preferred
      // face and then a fallback.
      font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
      break;
    case FontRole::ArialBlack:
      font.setFamilies({QStringLiteral("Lato"), QStringLiteral("Arial Black")});
      break;
  }
  font.setPixelSize(pixelSize);
  // The ArialBlack role is always Black weight, so its bold flag is ignored: UiFont(ArialBlack,
  // 21, true, true) gives Black italic at 21 px.
  font.setWeight(role == FontRole::ArialBlack ? QFont::Black : (bold ? QFont::Bold : QFont::Normal));
  font.setItalic(italic);
  return font;
}

// Sized in points, so the printer's resolution sets its size in dots.
QFont PrintFont(qreal points, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

QColor Colour(const Rgb& rgb) { return {rgb.red, rgb.green, rgb.blue}; }

QColor Colour(WindowColour colour) { return Colour(ColourOf(colour)); }

QPalette LightPalette(WindowColour window) {
  QPalette p;
  // Inactive gets the same colours as Active, so the window does not change colour when it loses
  // focus.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const bool disabled = group == QPalette::Disabled;
    // The disabled group greys WindowText, Text and ButtonText alike, and puts its fields on the
    // Control colour instead of Field.
    const QColor text = Colour(disabled ? WindowColour::DisabledText : WindowColour::Text);
    const auto set = [&p, group](QPalette::ColorRole role, WindowColour colour) {
      p.setColor(group, role, Colour(colour));
    };
    set(QPalette::Window, window);
    p.setColor(group, QPalette::WindowText, text);
    set(QPalette::Base, disabled ? WindowColour::Control : WindowColour::Field);
    set(QPalette::AlternateBase, WindowColour::AlternateRow);
    p.setColor(group, QPalette::Text, text);
    set(QPalette::PlaceholderText, WindowColour::DisabledText);
    set(QPalette::Button, WindowColour::Control);
    p.setColor(group, QPalette::ButtonText, text);
    set(QPalette::BrightText, WindowColour::Field);
    set(QPalette::Light, WindowColour::ControlLight);
    set(QPalette::Midlight, WindowColour::ControlMidlight);
    set(QPalette::Mid, WindowColour::ControlMid);
    set(QPalette::Dark, WindowColour::ControlMid);
    set(QPalette::Shadow, WindowColour::ControlShadow);
    set(QPalette::Highlight, disabled ? WindowColour::DisabledHighlight : WindowColour::Highlight);
    set(QPalette::HighlightedText, WindowColour::HighlightedText);
    set(QPalette::ToolTipBase, WindowColour::ToolTip);
    set(QPalette::ToolTipText, WindowColour::Text);
    set(QPalette::Link, WindowColour::Link);
    set(QPalette::LinkVisited, WindowColour::VisitedLink);
    set(QPalette::NoRole, WindowColour::Field);
  }
  return p;
}

QColor BandColour(RatingBand band) { return Colour(RatingColour(band)); }
