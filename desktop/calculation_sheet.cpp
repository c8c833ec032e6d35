#include "calculation_sheet.h"

#include <QPainter>
#include <QPrinter>
#include <string>

#include "calculation_record.h"
#include "form1_style.h"
#include "printed_sheet.h"
#include "qt_text.h"

namespace {

// Lays the sheet out from top to bottom in millimetres of the printable area.
class SheetPainter {
 public:
  SheetPainter(QPrinter& printer, QPainter& painter)
      : painter_(painter),
        dotsPerMm_(printer.resolution() / 25.4),
        widthMm_(printer.pageLayout().paintRect(QPageLayout::Millimeter).width()) {}

  [[nodiscard]] qreal Width() const { return widthMm_; }
  [[nodiscard]] qreal Top() const { return top_; }
  void Skip(qreal mm) { top_ += mm; }

  [[nodiscard]] QRectF Mm(qreal left, qreal top, qreal width, qreal height) const {
    return {left * dotsPerMm_, top * dotsPerMm_, width * dotsPerMm_, height * dotsPerMm_};
  }

  // A line of text of the given height at the current top, between left and
  // left + width; returns nothing, moves down unless told to stay.
  void Text(const QString& text, const QFont& font, qreal left, qreal width, qreal height,
            Qt::Alignment align = Qt::AlignLeft, bool stay = false) {
    painter_.setFont(font);
    painter_.setPen(Colour(WindowColour::Text));
    painter_.drawText(Mm(left, top_, width, height), static_cast<int>(align | Qt::AlignVCenter), text);
    if (!stay) {
      top_ += height;
    }
  }

  void Rule(qreal thickness = 0.3) {
    painter_.fillRect(Mm(0, top_, widthMm_, thickness), Colour(WindowColour::Text));
    top_ += thickness;
  }

  void Box(const QRectF& mm, const QColor& fill, qreal border = 0.3) {
    const QRectF r = Mm(mm.left(), mm.top(), mm.width(), mm.height());
    painter_.fillRect(r, fill);
    painter_.setPen(QPen(Colour(WindowColour::Text), border * dotsPerMm_));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(r);
  }

 private:
  QPainter& painter_;
  qreal dotsPerMm_;
  qreal widthMm_;
  qreal top_ = 0;
};

// A titled table of caption, value and unit. Names stand left in the value
// column; numbers are right-aligned in it, so that their digits line up.
void Table(SheetPainter& sheet, const SheetTable& table) {
  sheet.Text(ToQString(table.title), PrintFont(12, true), 0, sheet.Width(), 8);
  const qreal row = 6.5;
  for (const RecordLine& line : table.lines) {
    sheet.Text(ToQString(line.caption), PrintFont(10), 4, 66, row, Qt::AlignLeft, true);
    if (table.numbers) {
      sheet.Text(ToQString(line.value), PrintFont(10, true), 70, 40, row, Qt::AlignRight, true);
      sheet.Text(ToQString(line.unit), PrintFont(10), 113, 40, row);
    } else {
      const QString value =
          ToQString(line.value) + (line.unit.empty() ? QString() : " " + ToQString(line.unit));
      sheet.Text(value, PrintFont(10, true), 74, sheet.Width() - 74, row);
    }
  }
}

}  // namespace

void PaintCalculationSheet(QPrinter& printer, const CalculationRecord& record) {
  const PrintedSheet contents = MakePrintedSheet(record);
  printer.setDocName(ToQString(contents.documentTitle));
  printer.setCreator(ToQString(contents.creator));
  QPainter painter(&printer);
  SheetPainter sheet(printer, painter);

  sheet.Text(ToQString(contents.heading), PrintFont(18, true), 0, sheet.Width(), 10, Qt::AlignLeft, true);
  sheet.Text(ToQString(contents.time), PrintFont(10), 0, sheet.Width(), 10, Qt::AlignRight);
  sheet.Text(ToQString(contents.subtitle), PrintFont(11), 0, sheet.Width(), 7);
  sheet.Skip(1);
  sheet.Rule(0.5);
  sheet.Skip(5);

  for (const SheetTable& table : contents.tables) {
    Table(sheet, table);
    sheet.Skip(6);
  }

  // The rating as the window shows it: a bar in the band's colour with the
  // gradient, and under it the legend of the four bands.
  const qreal barTop = sheet.Top();
  sheet.Box(QRectF(0, barTop, sheet.Width(), 10), Colour(contents.barColour), 0.4);
  sheet.Text(ToQString(contents.bar), PrintFont(11, true), 3, sheet.Width() - 6, 10);
  sheet.Skip(2);
  const qreal swatchWidth = sheet.Width() / static_cast<qreal>(contents.legend.size());
  qreal left = 0;
  for (const SheetSwatch& swatch : contents.legend) {
    sheet.Box(QRectF(left, sheet.Top(), swatchWidth - 1.5, 8), Colour(swatch.colour),
              swatch.chosen ? 1.0 : 0.3);
    sheet.Text(ToQString(swatch.words), PrintFont(10, swatch.chosen), left, swatchWidth - 1.5, 8,
               Qt::AlignHCenter, true);
    left += swatchWidth;
  }
  sheet.Skip(16);

  sheet.Rule();
  sheet.Skip(2);
  sheet.Text(ToQString(contents.note), PrintFont(10), 0, sheet.Width(), 8);
}
