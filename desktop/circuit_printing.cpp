#include "circuit_printing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <vector>

#include "circuit_sheet.h"
#include "form1_style.h"
#include "qt_text.h"

namespace {

// Lays the sheet out on pages, and paints it where a painter is given: the
// head on every page, the facts, the table with its captions on every page
// it runs over, the totals, then each section's own entries; each page
// numbered at its foot. Returns how many pages it takes.
class SheetLayout {
 public:
  SheetLayout(QPrinter& printer, const CircuitSheet& sheet)
      : printer_(printer),
        sheet_(sheet),
        page_(printer.pageLayout().paintRectPixels(printer.resolution()).translated(0, 0)),
        mm_(printer.resolution() / 25.4),
        ink_(Colour(WindowColour::Text)) {
    Measure();
  }

  int Run(QPainter* painter, int pages) {
    painter_ = painter;
    pages_ = pages;
    pageNumber_ = 1;
    top_ = 0;
    Head();
    Pairs(sheet_.facts, 9, 55 * mm_, 5 * mm_);
    top_ += 3 * mm_;
    Header();
    for (std::size_t r = 0; r < sheet_.rows.size(); ++r) {
      if (top_ + RowHeight() > Bottom()) {
        NewPage();
        Header();
      }
      Row(r);
    }
    Rule(0.3);
    top_ += 3 * mm_;
    if (top_ + static_cast<qreal>(sheet_.totals.size()) * 6 * mm_ > Bottom()) {
      NewPage();
    }
    Pairs(sheet_.totals, 10, 80 * mm_, 6 * mm_);
    Details();
    Foot();
    return pageNumber_;
  }

 private:
  [[nodiscard]] qreal Width() const { return page_.width(); }
  [[nodiscard]] qreal RowHeight() const { return 4.6 * mm_; }
  [[nodiscard]] qreal Bottom() const { return page_.height() - 8 * mm_; }  // above the page's number

  void Text(const QString& line, const QFont& font, qreal height, Qt::Alignment align = Qt::AlignLeft) {
    if (painter_ != nullptr) {
      painter_->setFont(font);
      painter_->drawText(QRectF(0, top_, Width(), height), static_cast<int>(align | Qt::AlignVCenter), line);
    }
  }
  void Rule(qreal thickness) {
    if (painter_ != nullptr) {
      painter_->fillRect(QRectF(0, top_, Width(), thickness * mm_), ink_);
    }
    top_ += thickness * mm_;
  }
  void Head() {
    Text(ToQString(sheet_.heading), PrintFont(16, true), 9 * mm_);
    Text(ToQString(sheet_.time), PrintFont(9), 9 * mm_, Qt::AlignRight);
    top_ += 9 * mm_;
    Text(ToQString(sheet_.subtitle), PrintFont(10), 6 * mm_);
    top_ += 7 * mm_;
    Rule(0.5);
    top_ += 2.5 * mm_;
  }
  void Foot() {
    const qreal was = top_;
    top_ = page_.height() - 6 * mm_;
    Text(ToQString(SheetPageText(static_cast<std::size_t>(pageNumber_), static_cast<std::size_t>(pages_))),
         PrintFont(8), 6 * mm_, Qt::AlignRight);
    top_ = was;
  }
  void NewPage() {
    Foot();
    if (painter_ != nullptr) {
      printer_.newPage();
    }
    ++pageNumber_;
    top_ = 0;
    Head();
  }
  // Captions with their values in bold beside them, a line each.
  void Pairs(const CaptionedValues& lines, int points, qreal captionWidth, qreal height) {
    for (const auto& [caption, value] : lines) {
      if (painter_ != nullptr) {
        painter_->setFont(PrintFont(points));
        painter_->drawText(QRectF(0, top_, captionWidth, height), Qt::AlignLeft | Qt::AlignVCenter,
                           ToQString(caption));
        painter_->setFont(PrintFont(points, true));
        painter_->drawText(QRectF(captionWidth, top_, Width() - captionWidth, height),
                           Qt::AlignLeft | Qt::AlignVCenter, ToQString(value));
      }
      top_ += height;
    }
  }
  // The columns as wide as their widest text, shrunk together to the page.
  void Measure() {
    const QFontMetricsF cells(PrintFont(7, true), &printer_);  // the largest contributor's row is bold
    const QFontMetricsF headers(PrintFont(7, true), &printer_);
    widths_.assign(sheet_.columns.size(), 0);
    for (std::size_t c = 0; c < sheet_.columns.size(); ++c) {
      // A caption may take two lines: half its width, at the least its longest word.
      const QString caption = ToQString(sheet_.columns[c].caption);
      qreal word = 0;
      for (const QString& part : caption.split(QLatin1Char(' '))) {
        word = std::max(word, headers.horizontalAdvance(part));
      }
      widths_[c] = std::max(word, headers.horizontalAdvance(caption) / 2);
      for (const std::vector<std::string>& row : sheet_.rows) {
        widths_[c] = std::max(widths_[c], cells.horizontalAdvance(ToQString(row[c])));
      }
      widths_[c] += 2 * mm_;
    }
    qreal total = 0;
    for (const qreal w : widths_) {
      total += w;
    }
    const qreal scale = std::min<qreal>(1.0, Width() / total);
    for (qreal& w : widths_) {
      w *= scale;
    }
  }
  void Header() {
    const qreal height = 8.5 * mm_;
    qreal left = 0;
    if (painter_ != nullptr) {
      painter_->setFont(PrintFont(7, true));
      for (std::size_t c = 0; c < widths_.size(); ++c) {
        painter_->drawText(QRectF(left, top_, widths_[c], height).adjusted(0.8 * mm_, 0, -0.8 * mm_, 0),
                           Qt::AlignCenter | Qt::TextWordWrap, ToQString(sheet_.columns[c].caption));
        left += widths_[c];
      }
    }
    top_ += height;
    Rule(0.3);
  }
  void Row(std::size_t r) {
    if (painter_ != nullptr) {
      qreal left = 0;
      const bool largest = sheet_.largest == r;
      for (std::size_t c = 0; c < widths_.size(); ++c) {
        const QRectF cell(left, top_, widths_[c], RowHeight());
        if (sheet_.columns[c].gradient) {
          painter_->fillRect(cell, BandColour(sheet_.bands[r]));
        }
        painter_->setFont(PrintFont(7, largest));
        painter_->drawText(
            cell.adjusted(0.8 * mm_, 0, -0.8 * mm_, 0),
            static_cast<int>((sheet_.columns[c].number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter),
            ToQString(sheet_.rows[r][c]));
        left += widths_[c];
      }
    }
    top_ += RowHeight();
  }
  // Each section's fittings, own zetas, valves and components.
  void Details() {
    if (sheet_.details.empty()) {
      return;
    }
    const qreal line = 4.4 * mm_;
    top_ += 4 * mm_;
    if (top_ + 4 * line > Bottom()) {
      NewPage();
    }
    Text(ToQString(sheet_.detailsHeading), PrintFont(9, true), 6 * mm_);
    top_ += 6 * mm_;
    const QFontMetricsF metrics(PrintFont(7), &printer_);
    for (const auto& [section, lines] : sheet_.details) {
      // Each line as tall as it wraps to.
      std::vector<qreal> heights;
      qreal all = line;
      for (const std::string& text : lines) {
        const QRectF bounds = metrics.boundingRect(QRectF(0, 0, Width() - 8 * mm_, 1000 * mm_),
                                                   Qt::TextWordWrap, ToQString(text));
        heights.push_back(std::max(line, bounds.height() + 0.6 * mm_));
        all += heights.back();
      }
      if (top_ + all > Bottom()) {
        NewPage();
      }
      Text(ToQString(section), PrintFont(7, true), line);
      top_ += line;
      for (std::size_t i = 0; i < lines.size(); ++i) {
        if (painter_ != nullptr) {
          painter_->setFont(PrintFont(7));
          painter_->drawText(QRectF(8 * mm_, top_, Width() - 8 * mm_, heights[i]),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, ToQString(lines[i]));
        }
        top_ += heights[i];
      }
    }
  }

  QPrinter& printer_;
  const CircuitSheet& sheet_;
  QRectF page_;
  qreal mm_;
  QColor ink_;
  std::vector<qreal> widths_;
  QPainter* painter_ = nullptr;
  int pages_ = 1;
  int pageNumber_ = 1;
  qreal top_ = 0;
};

}  // namespace

void PaintCircuitSheet(QPrinter& printer, const CircuitSheet& sheet) {
  printer.setDocName(ToQString(sheet.documentTitle));
  printer.setCreator(ToQString(sheet.creator));
  SheetLayout layout(printer, sheet);
  const int pages = layout.Run(nullptr, 1);  // counted first, for "1/3. oldal"
  QPainter painter(&printer);
  painter.setPen(Colour(WindowColour::Text));
  (void)layout.Run(&painter, pages);
}
