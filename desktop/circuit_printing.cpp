#include "circuit_printing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <vector>

#include "circuit_sheet.h"
#include "form1_style.h"
#include "qt_text.h"

void PaintCircuitSheet(QPrinter& printer, const CircuitSheet& sheet) {
  printer.setDocName(ToQString(sheet.documentTitle));
  printer.setCreator(ToQString(sheet.creator));
  QPainter painter(&printer);
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution()).translated(0, 0);
  const qreal width = page.width();
  const qreal mm = printer.resolution() / 25.4;
  const QColor ink = Colour(WindowColour::Text);
  painter.setPen(ink);
  qreal top = 0;

  const auto text = [&](const QString& line, const QFont& font, qreal height,
                        Qt::Alignment align = Qt::AlignLeft) {
    painter.setFont(font);
    painter.drawText(QRectF(0, top, width, height), static_cast<int>(align | Qt::AlignVCenter), line);
  };
  const auto head = [&] {
    text(ToQString(sheet.heading), PrintFont(16, true), 9 * mm);
    text(ToQString(sheet.time), PrintFont(9), 9 * mm, Qt::AlignRight);
    top += 9 * mm;
    text(ToQString(sheet.subtitle), PrintFont(10), 6 * mm);
    top += 7 * mm;
    painter.fillRect(QRectF(0, top, width, 0.5 * mm), ink);
    top += 3 * mm;
  };
  // Captions with their values in bold beside them, a line each.
  const auto pairs = [&](const CaptionedValues& lines, int points, qreal captionWidth, qreal height) {
    for (const auto& [caption, value] : lines) {
      painter.setFont(PrintFont(points));
      painter.drawText(QRectF(0, top, captionWidth, height), Qt::AlignLeft | Qt::AlignVCenter,
                       ToQString(caption));
      painter.setFont(PrintFont(points, true));
      painter.drawText(QRectF(captionWidth, top, width - captionWidth, height),
                       Qt::AlignLeft | Qt::AlignVCenter, ToQString(value));
      top += height;
    }
  };
  head();
  pairs(sheet.facts, 9, 55 * mm, 5 * mm);
  top += 3 * mm;

  // The columns as wide as their widest text, shrunk together to the page.
  const QFont cellFont = PrintFont(7);
  const QFont headerFont = PrintFont(7, true);
  const std::size_t columns = sheet.columns.size();
  std::vector<qreal> widths(columns, 0);
  const QFontMetricsF cells(PrintFont(7, true), &printer);  // the largest contributor's row is bold
  const QFontMetricsF headers(headerFont, &printer);
  for (std::size_t c = 0; c < columns; ++c) {
    // A caption may take two lines: half its width, at the least its longest word.
    const QString caption = ToQString(sheet.columns[c].caption);
    qreal word = 0;
    for (const QString& part : caption.split(QLatin1Char(' '))) {
      word = std::max(word, headers.horizontalAdvance(part));
    }
    widths[c] = std::max(word, headers.horizontalAdvance(caption) / 2);
    for (const std::vector<std::string>& row : sheet.rows) {
      widths[c] = std::max(widths[c], cells.horizontalAdvance(ToQString(row[c])));
    }
    widths[c] += 2 * mm;
  }
  qreal total = 0;
  for (const qreal w : widths) {
    total += w;
  }
  const qreal scale = std::min<qreal>(1.0, width / total);
  for (qreal& w : widths) {
    w *= scale;
  }
  const qreal rowHeight = 4.6 * mm;
  const qreal headerHeight = 8.5 * mm;
  const auto header = [&] {
    qreal left = 0;
    painter.setFont(headerFont);
    for (std::size_t c = 0; c < columns; ++c) {
      const QRectF cell(left, top, widths[c], headerHeight);
      painter.drawText(cell.adjusted(0.8 * mm, 0, -0.8 * mm, 0), Qt::AlignCenter | Qt::TextWordWrap,
                       ToQString(sheet.columns[c].caption));
      left += widths[c];
    }
    top += headerHeight;
    painter.fillRect(QRectF(0, top, left, 0.3 * mm), ink);
    top += 0.3 * mm;
  };
  header();
  const qreal bottom = page.height() - 2 * rowHeight;
  for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
    if (top + rowHeight > bottom) {
      printer.newPage();
      top = 0;
      head();
      header();
    }
    qreal left = 0;
    const bool largest = sheet.largest == r;
    for (std::size_t c = 0; c < columns; ++c) {
      const QRectF cell(left, top, widths[c], rowHeight);
      if (sheet.columns[c].column == CircuitColumn::Gradient) {
        painter.fillRect(cell, BandColour(sheet.bands[r]));
      }
      painter.setFont(largest ? PrintFont(7, true) : cellFont);
      painter.drawText(
          cell.adjusted(0.8 * mm, 0, -0.8 * mm, 0),
          static_cast<int>((sheet.columns[c].number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter),
          ToQString(sheet.rows[r][c]));
      left += widths[c];
    }
    top += rowHeight;
  }
  painter.fillRect(QRectF(0, top, width, 0.3 * mm), ink);
  top += 3 * mm;
  if (top + static_cast<qreal>(sheet.totals.size()) * 6 * mm > page.height()) {
    printer.newPage();
    top = 0;
    head();
  }
  pairs(sheet.totals, 10, 80 * mm, 6 * mm);
}
