// The pump's chart as the behaviour lays it out: the axes with their ticks
// and units, the pump's fitted curve and the maker's points, the system's
// curve and the operating point, a legend under it; in the window's own
// light colours whatever the system's scheme, at any scale. Without a
// chart, the reason in its place.
#pragma once

#include <QWidget>
#include <optional>

#include "pump_chart.h"

class PumpChartView : public QWidget {
  Q_OBJECT

 public:
  explicit PumpChartView(QWidget* parent);
  void Show(std::optional<PumpChart> chart);
  [[nodiscard]] const std::optional<PumpChart>& Chart() const { return chart_; }
  [[nodiscard]] QSize sizeHint() const override { return {420, 320}; }
  [[nodiscard]] QSize minimumSizeHint() const override { return {260, 200}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<PumpChart> chart_;
};
