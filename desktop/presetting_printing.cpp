#include "presetting_printing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <vector>

#include "form1_style.h"
#include "presetting_list.h"
#include "qt_text.h"

namespace {

class ListLayout {
 public:
  ListLayout(QPrinter& printer, const PresettingList& list)
      : printer_(printer),
        list_(list),
        page_(printer.pageLayout().paintRectPixels(printer.resolution())),
        mm_(printer.resolution() / 25.4) {
    Measure();
  }

  void Paint(QPainter& painter) {
    painter_ = &painter;
    const std::size_t pages = std::max<std::size_t>(1, list_.pages.size());
    for (std::size_t p = 0; p < pages; ++p) {
      if (p > 0) {
        printer_.newPage();
      }
      top_ = 0;
      Head();
      if (p == 0) {
        Facts();
      }
      if (p < list_.pages.size()) {
        Header();
        for (std::size_t r = list_.pages[p].first; r < list_.pages[p].second; ++r) {
          Row(r);
        }
        Rule(0.3);
      }
      if (p + 1 == pages && !list_.note.empty()) {
        top_ += 3 * mm_;
        painter_->setFont(PrintFont(9));
        painter_->drawText(QRectF(0, top_, Width(), 20 * mm_),
                           Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, ToQString(list_.note));
      }
      Foot(p + 1, pages);
    }
  }

 private:
  [[nodiscard]] qreal Width() const { return page_.width(); }
  [[nodiscard]] qreal RowHeight() const { return 5.4 * mm_; }

  void Text(const QRectF& box, const QString& text, const QFont& font, Qt::Alignment align) {
    painter_->setFont(font);
    painter_->drawText(box, static_cast<int>(align | Qt::AlignVCenter), text);
  }
  void Rule(qreal thickness) {
    painter_->fillRect(QRectF(0, top_, Width(), thickness * mm_), Colour(WindowColour::Text));
    top_ += thickness * mm_;
  }
  void Head() {
    Text(QRectF(0, top_, Width(), 8 * mm_), ToQString(list_.heading), PrintFont(13, true), Qt::AlignLeft);
    Text(QRectF(0, top_, Width(), 8 * mm_), ToQString(list_.time), PrintFont(8), Qt::AlignRight);
    top_ += 8 * mm_;
    Text(QRectF(0, top_, Width(), 8 * mm_), ToQString(list_.title), PrintFont(15, true), Qt::AlignLeft);
    top_ += 9 * mm_;
    Rule(0.5);
    top_ += 2 * mm_;
  }
  void Facts() {
    for (const auto& [caption, value] : list_.facts) {
      Text(QRectF(0, top_, 55 * mm_, 5.5 * mm_), ToQString(caption), PrintFont(9), Qt::AlignLeft);
      Text(QRectF(55 * mm_, top_, Width() - 55 * mm_, 5.5 * mm_), ToQString(value), PrintFont(9, true),
           Qt::AlignLeft);
      top_ += 5.5 * mm_;
    }
    top_ += 3 * mm_;
  }
  void Foot(std::size_t page, std::size_t pages) {
    Text(QRectF(0, page_.height() - 6 * mm_, Width(), 6 * mm_), ToQString(SheetPageText(page, pages)),
         PrintFont(8), Qt::AlignRight);
  }
  // The columns as wide as their widest text, shrunk together to the page.
  void Measure() {
    const QFontMetricsF cells(PrintFont(9), &printer_);
    const QFontMetricsF headers(PrintFont(8, true), &printer_);
    widths_.assign(list_.columns.size(), 0);
    for (std::size_t c = 0; c < list_.columns.size(); ++c) {
      const QString caption = ToQString(list_.columns[c].caption);
      qreal word = 0;
      for (const QString& part : caption.split(QLatin1Char(' '))) {
        word = std::max(word, headers.horizontalAdvance(part));
      }
      widths_[c] = std::max(word, headers.horizontalAdvance(caption) / 2);
      for (const std::vector<std::string>& row : list_.rows) {
        widths_[c] = std::max(widths_[c], cells.horizontalAdvance(ToQString(row[c])));
      }
      widths_[c] += 3 * mm_;
    }
    qreal total = 0;
    for (const qreal w : widths_) {
      total += w;
    }
    const qreal scale = Width() / total;  // the table spans the page
    for (qreal& w : widths_) {
      w *= scale;
    }
  }
  void Header() {
    const qreal height = 10 * mm_;
    qreal left = 0;
    painter_->setFont(PrintFont(8, true));
    for (std::size_t c = 0; c < widths_.size(); ++c) {
      painter_->drawText(QRectF(left, top_, widths_[c], height).adjusted(mm_, 0, -mm_, 0),
                         Qt::AlignCenter | Qt::TextWordWrap, ToQString(list_.columns[c].caption));
      left += widths_[c];
    }
    top_ += height;
    Rule(0.3);
  }
  void Row(std::size_t r) {
    qreal left = 0;
    for (std::size_t c = 0; c < widths_.size(); ++c) {
      const QRectF cell(left, top_, widths_[c], RowHeight());
      if (c == kPresettingPercentColumn && list_.outsideTolerance[r]) {
        painter_->fillRect(cell, Colour(WindowColour::OutsideTolerance));
      }
      // The position to set, in bold: what the fitter reads.
      painter_->setFont(PrintFont(9, c == kPresettingSettingColumn));
      painter_->drawText(
          cell.adjusted(mm_, 0, -mm_, 0),
          static_cast<int>((list_.columns[c].number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter),
          ToQString(list_.rows[r][c]));
      left += widths_[c];
    }
    top_ += RowHeight();
    painter_->fillRect(QRectF(0, top_ - 0.1 * mm_, Width(), 0.1 * mm_), Colour(WindowColour::ControlMid));
  }

  QPrinter& printer_;
  const PresettingList& list_;
  QRectF page_;
  qreal mm_;
  std::vector<qreal> widths_;
  QPainter* painter_ = nullptr;
  qreal top_ = 0;
};

}  // namespace

void PaintPresettingList(QPrinter& printer, const PresettingList& list) {
  printer.setDocName(ToQString(list.documentTitle));
  printer.setCreator(ToQString(list.creator));
  ListLayout layout(printer, list);
  QPainter painter(&printer);
  painter.setPen(Colour(WindowColour::Text));
  layout.Paint(painter);
}
