#include "size_preview.h"

#include "window_texts.h"

std::vector<SizePreview> PreviewSizes(const FluidCoefficients& fluid, const PipeType& type,
                                      Fixed4 temperature, double flow, std::string_view decimalSeparator) {
  std::vector<SizePreview> rows;
  rows.reserve(type.sizes.size());
  for (const PipeSize& size : type.sizes) {
    CalcResults r =
        Calculate(CalcInputs{fluid, size.InnerDiameter, size.SmoothnessRatio, temperature, flow, Fixed4{}},
                  decimalSeparator);
    SizePreview row{std::move(r.texts.Velocity), std::move(r.texts.Gradient), r.band, {}};
    row.description = row.velocity + " m/s, " + row.gradient + " Pa/m, " + std::string(RatingWords(row.band));
    rows.push_back(std::move(row));
  }
  return rows;
}
