// The pump's curve from its maker: its name, source and points of flow and
// head, beside the chart of its curve, the system's and the operating
// point, drawn again as the points are typed. OK takes the points only as
// the behaviour's checks accept them; the curve may also be taken away
// (the pump then holds the circuit's loss).
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "presetting_inputs.h"
#include "pump_chart.h"

class QLabel;
class QLineEdit;
class FormRows;
class PumpChartView;

class PumpDialog : public QDialog {
  Q_OBJECT

 public:
  // The chart a pump would give the circuit (none: no chart).
  using Preview = std::function<std::optional<PumpChart>(const Pump&)>;
  PumpDialog(const std::optional<Pump>& pump, std::string decimalSeparator, Preview preview, QWidget* parent);

  // The pump as taken by OK; none where its curve was taken away.
  [[nodiscard]] const std::optional<Pump>& Taken() const { return pump_; }

  void accept() override;

 private:
  void Redraw();

  std::string separator_;
  Preview preview_;
  std::optional<Pump> pump_;
  QLineEdit* name_ = nullptr;
  QLineEdit* source_ = nullptr;
  FormRows* rows_ = nullptr;
  PumpChartView* chart_ = nullptr;
  QLabel* operating_ = nullptr;
};
