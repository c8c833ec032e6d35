#include "size_preview.h"

#include "window_texts.h"

std::vector<SizePreview> PreviewSizes(const FluidCoefficients& fluid, int pipeType,
                                      std::span<const PipeSeries> series, Fixed4 temperature, double flow,
                                      std::string_view decimalSeparator) {
  std::vector<SizePreview> rows;
  const int count = SizeCountAt(series, pipeType).value_or(0);
  rows.reserve(static_cast<std::size_t>(count));
  for (int size = 0; size < count; ++size) {
    const PipeBore bore = *BoreAt(series, pipeType, size);
    CalcResults r =
        Calculate(CalcInputs{fluid, bore.innerDiameter, bore.smoothnessRatio, temperature, flow, Fixed4{}},
                  decimalSeparator);
    SizePreview row{std::move(r.texts.Velocity), std::move(r.texts.Gradient), r.band, {}};
    row.description = row.velocity + " m/s, " + row.gradient + " Pa/m, " + std::string(RatingWords(row.band));
    rows.push_back(std::move(row));
  }
  return rows;
}
