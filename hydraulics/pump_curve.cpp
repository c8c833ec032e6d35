#include "pump_curve.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "hydraulic_limits.h"

std::optional<Problem> CheckPump(const Pump& pump) {
  const auto refused = [](Field field, Rule rule, std::optional<std::size_t> point = std::nullopt) {
    return Problem{field, rule, std::nullopt, point, {}, std::nullopt};
  };
  if (pump.source.empty()) {
    return refused(Field::PumpSource, Rule::Empty);
  }
  for (std::size_t i = 0; i < pump.points.size(); ++i) {
    const PumpPoint& point = pump.points[i];
    if (!(point.flow >= 0) || !std::isfinite(point.flow)) {
      return refused(Field::PumpFlow, Rule::Negative, i);
    }
    if (point.flow > kMostPumpFlow) {
      return refused(Field::PumpFlow, Rule::PumpFlowTooLarge, i);
    }
    if (!(point.head >= 0) || !std::isfinite(point.head)) {
      return refused(Field::PumpHead, Rule::Negative, i);
    }
    if (point.head > kMostPumpHead) {
      return refused(Field::PumpHead, Rule::PumpHeadTooLarge, i);
    }
    if (i > 0 && !(point.flow > pump.points[i - 1].flow)) {
      return refused(Field::PumpFlow, Rule::PumpFlowNotIncreasing, i);
    }
  }
  if (pump.points.size() < 3) {
    return refused(Field::PumpPoints, Rule::PumpTooFewPoints);
  }
  return std::nullopt;
}

PumpCurve FitPumpCurve(const std::vector<PumpPoint>& points) {
  // The normal equations of the least squares: sums of Q^k and Q^k·H.
  std::array<double, 5> q{};  // sums of Q^0 ... Q^4
  std::array<double, 3> h{};  // sums of H, Q·H, Q²·H
  for (const PumpPoint& point : points) {
    double power = 1;
    for (std::size_t k = 0; k < q.size(); ++k) {
      q[k] += power;
      if (k < h.size()) {
        h[k] += power * point.head;
      }
      power *= point.flow;
    }
  }
  std::array<std::array<double, 4>, 3> m{
      {{q[0], q[1], q[2], h[0]}, {q[1], q[2], q[3], h[1]}, {q[2], q[3], q[4], h[2]}}};
  // Gaussian elimination with the largest pivot of each column.
  for (std::size_t col = 0; col < 3; ++col) {
    std::size_t pivot = col;
    for (std::size_t row = col + 1; row < 3; ++row) {
      if (std::fabs(m[row][col]) > std::fabs(m[pivot][col])) {
        pivot = row;
      }
    }
    std::swap(m[col], m[pivot]);
    if (m[col][col] == 0) {
      return {};
    }
    for (std::size_t row = 0; row < 3; ++row) {
      if (row != col) {
        const double factor = m[row][col] / m[col][col];
        for (std::size_t k = col; k < 4; ++k) {
          m[row][k] -= factor * m[col][k];
        }
      }
    }
  }
  return {m[0][3] / m[0][0], m[1][3] / m[1][1], m[2][3] / m[2][2]};
}
