#include "pump_chart_view.h"

#include <QPainter>
#include <QPainterPath>

#include "circuit_texts.h"
#include "form1_style.h"
#include "qt_text.h"

PumpChartView::PumpChartView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pumpChart"));
  setAccessibleName(ToQString(kPumpChartCaption));
  setFont(UiFont(FontRole::Sans, 11));
}

void PumpChartView::Show(std::optional<PumpChart> chart) {
  chart_ = std::move(chart);
  // What the picture shows, for a screen reader.
  setAccessibleDescription(chart_ ? ToQString(chart_->operatingLegend) : ToQString(kNoPumpChart));
  update();
}

void PumpChartView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), Colour(WindowColour::Field));
  const QColor ink = Colour(WindowColour::Text);
  painter.setPen(ink);
  painter.setFont(font());
  const QFontMetrics metrics(font());
  if (!chart_) {
    painter.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap,
                     ToQString(kNoPumpChart));
    return;
  }
  const PumpChart& chart = *chart_;
  const int line = metrics.height();
  // Room for the ticks' texts at the left and the legend's two lines below.
  int tickWidth = 0;
  for (const auto& [value, text] : chart.head.ticks) {
    tickWidth = std::max(tickWidth, metrics.horizontalAdvance(ToQString(text)));
  }
  const QRectF plot(QPointF(tickWidth + 12, line * 1.6),
                    QPointF(width() - 14 - metrics.horizontalAdvance(ToQString(chart.flow.caption)) / 2.0,
                            height() - line * 4.8));
  if (plot.width() < 40 || plot.height() < 40) {
    return;
  }
  const auto x = [&](double flow) { return plot.left() + flow / chart.flow.most * plot.width(); };
  const auto y = [&](double head) { return plot.bottom() - head / chart.head.most * plot.height(); };
  // The grid, the ticks and the axes' captions.
  const QColor grid = Colour(WindowColour::ControlMidlight);
  for (const auto& [value, text] : chart.flow.ticks) {
    painter.setPen(grid);
    painter.drawLine(QPointF(x(value), plot.top()), QPointF(x(value), plot.bottom()));
    painter.setPen(ink);
    painter.drawText(QRectF(x(value) - 40, plot.bottom() + 2, 80, line), Qt::AlignHCenter | Qt::AlignTop,
                     ToQString(text));
  }
  for (const auto& [value, text] : chart.head.ticks) {
    painter.setPen(grid);
    painter.drawLine(QPointF(plot.left(), y(value)), QPointF(plot.right(), y(value)));
    painter.setPen(ink);
    painter.drawText(QRectF(0, y(value) - line / 2.0, plot.left() - 6, line),
                     Qt::AlignRight | Qt::AlignVCenter, ToQString(text));
  }
  painter.setPen(QPen(ink, 1.2));
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
  painter.drawLine(plot.bottomLeft(), plot.topLeft());
  painter.drawText(QRectF(0, 0, width(), line * 1.4), Qt::AlignLeft | Qt::AlignVCenter,
                   ToQString(chart.head.caption));
  painter.drawText(QRectF(0, plot.bottom() + line * 1.1, width() - 4, line),
                   Qt::AlignRight | Qt::AlignVCenter, ToQString(chart.flow.caption));
  // The curves, cut at the axes.
  painter.save();
  painter.setClipRect(plot.adjusted(-1, -1, 1, 1));
  const auto curve = [&](const std::vector<CurvePoint>& points, const QPen& pen) {
    QPainterPath path;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const QPointF at(x(points[i].flow), y(points[i].head));
      if (i == 0) {
        path.moveTo(at);
      } else {
        path.lineTo(at);
      }
    }
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
  };
  const QPen pumpPen(Colour(WindowColour::DarkRed), 2.2);
  const QPen systemPen(Colour(WindowColour::Highlight), 2.2, Qt::DashLine);
  curve(chart.picture.pump, pumpPen);
  curve(chart.picture.system, systemPen);
  painter.setPen(QPen(ink, 1.2));
  painter.setBrush(Colour(WindowColour::Field));
  for (const CurvePoint& point : chart.picture.maker) {
    painter.drawEllipse(QPointF(x(point.flow), y(point.head)), 3.5, 3.5);
  }
  if (chart.picture.operating) {
    painter.setBrush(ink);
    painter.drawEllipse(QPointF(x(chart.picture.operating->flow), y(chart.picture.operating->head)), 5, 5);
  }
  painter.restore();
  // The legend: a sample of each line and mark, and its text.
  const auto legend = [&](double left, double top, const QString& text, const auto& sample) {
    sample(QRectF(left, top, 28, line));
    painter.setPen(ink);
    painter.drawText(QRectF(left + 34, top, width() - left - 34, line), Qt::AlignLeft | Qt::AlignVCenter,
                     text);
  };
  const double first = plot.bottom() + line * 2.3;
  const double half = width() / 2.0;
  legend(8, first, ToQString(chart.pumpLegend), [&](const QRectF& r) {
    painter.setPen(pumpPen);
    painter.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
  });
  legend(half, first, ToQString(chart.systemLegend), [&](const QRectF& r) {
    painter.setPen(systemPen);
    painter.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
  });
  legend(8, first + line * 1.2, ToQString(chart.makerLegend), [&](const QRectF& r) {
    painter.setPen(QPen(ink, 1.2));
    painter.setBrush(Colour(WindowColour::Field));
    painter.drawEllipse(r.center(), 3.5, 3.5);
  });
  legend(half, first + line * 1.2, ToQString(kOperatingPointCaption), [&](const QRectF& r) {
    painter.setPen(QPen(ink, 1.2));
    painter.setBrush(ink);
    painter.drawEllipse(r.center(), 5, 5);
  });
}
