#include "catalogue.h"

#include <array>
#include <cmath>

namespace {

// A catalogue figure given to four decimals, e.g. Mm(16, 4000) is 16.4.
constexpr Fixed4 Mm(std::int64_t whole, std::int64_t tenThousandths = 0) {
  return Fixed4::FromCount(whole * Fixed4::kScale + tenThousandths);
}

// A, B, C, D, E, F, G, H as in FluidCoefficients.
constexpr std::array<FluidCoefficients, 7> kFluids{{
    {"Víz", 0.001, -1.19155e-7, 4.51198e-9, 0.08364, 0.96737, 20.60166, 0.72757, 75.42065},
    {"10%-os propylénglikol-víz keverék", 0.000987692, 1.92707e-7, 2.99184e-9, 0.13173, 1.30585, 51.34495,
     1.3909, 15.31173},
    {"20%-os propylénglikol-víz keverék", 0.000975577, 2.83286e-7, 2.74985e-9, 0.15178, 1.98584, 45.22866,
     2.08568, 13.81633},
    {"30%-os propylénglikol-víz keverék", 0.000965535, 3.62331e-7, 2.53222e-9, 0.20381, 4.10619, 33.66631,
     2.10186, 10.4159},
    {"40%-os propylénglikol-víz keverék", 0.00095772, 4.27281e-7, 2.33467e-9, 0.19049, 5.08423, 11.77648,
     5.06319, 37.06716},
    {"50%-os propylénglikol-víz keverék", 0.000951542, 4.89314e-7, 2.10835e-9, 0.39109, 3.19447, 8.20943,
     12.70191, 23.61302},
    {"60%-os propylénglikol-víz keverék", 0.000947461, 5.47687e-7, 1.86766e-9, 0.51297, 21.10738, 21.26302,
     4.94279, 7.68952},
}};

// Copper tube: drawn copper, smooth (absolute roughness about 1.5 micrometres).
constexpr std::array<PipeSize, 12> kCopper{{
    {"12 x 1 mm", Mm(10), Mm(6700)},
    {"15 x 1 mm", Mm(13), Mm(9000)},
    {"18 x 1 mm", Mm(16), Mm(11000)},
    {"22 x 1 mm", Mm(20), Mm(13500)},
    {"28 x 1 mm", Mm(26), Mm(17000)},
    {"35 x 1 mm", Mm(33), Mm(22000)},
    {"42 x 1 mm", Mm(40), Mm(26000)},
    {"54 x 1 mm", Mm(52), Mm(37000)},
    {"28 x 1,5 mm", Mm(25), Mm(17000)},
    {"35 x 1,5 mm", Mm(32), Mm(22000)},
    {"42 x 1,5 mm", Mm(39), Mm(26000)},
    {"54 x 1,5 mm", Mm(51), Mm(37000)},
}};

// Corrugated stainless steel pipe: the corrugations make it rough, k 10 to 32.
constexpr std::array<PipeSize, 5> kCorrugated{{
    {"DN16", Mm(16, 4000), Mm(10)},
    {"DN20", Mm(20, 4000), Mm(10, 6000)},
    {"DN25", Mm(25, 3000), Mm(15)},
    {"DN32", Mm(34, 4000), Mm(32)},
    {"DN40", Mm(40, 8000), Mm(27)},
}};

// Smooth-walled steel pipe, galvanised outside (absolute roughness about 12
// micrometres).
constexpr std::array<PipeSize, 11> kGalvanised{{
    {"15 x 1,2 mm", Mm(12, 6000), Mm(1000)},
    {"18 x 1,2 mm", Mm(15, 6000), Mm(1200)},
    {"22 x 1,5 mm", Mm(19), Mm(1450)},
    {"28 x 1,5 mm", Mm(25), Mm(1950)},
    {"35 x 1,5 mm", Mm(32), Mm(2500)},
    {"42 x 1,5 mm", Mm(39), Mm(3100)},
    {"54 x 1,5 mm", Mm(51), Mm(4250)},
    {"64 x 2 mm", Mm(60), Mm(5100)},
    {"76,1 x 2 mm", Mm(72, 1000), Mm(6000)},
    {"88,9 x 2 mm", Mm(84, 9000), Mm(7000)},
    {"108 x 2 mm", Mm(104), Mm(9100)},
}};

constexpr std::array<PipeType, 3> kPipeTypes{{
    {"Vörösrézcső", kCopper, 3, PipePicture::Copper},
    {"Sorvane rozsdamentes acél hullámcső", kCorrugated, 2, PipePicture::Corrugated},
    {"Kívül horganyzott simafalú acélcső", kGalvanised, 2, PipePicture::Galvanised},
}};

}  // namespace

std::span<const FluidCoefficients> Fluids() { return kFluids; }

std::span<const PipeType> PipeTypes() { return kPipeTypes; }

double Density(const FluidCoefficients& fluid, Fixed4 T) {
  const double t = T.ToDouble();
  return 1.0 / ((fluid.B * t + fluid.A) + t * (fluid.C * t));
}

double DynamicViscosity(const FluidCoefficients& fluid, Fixed4 T) {
  // -T as a double: the same value as the negated Fixed4 converted (negation
  // and the conversion are exact and symmetric), and defined for every
  // Fixed4, the most negative one included.
  const double minusT = -T.ToDouble();
  return (fluid.E * std::exp(minusT / fluid.F) + fluid.G * std::exp(minusT / fluid.H)) + fluid.D;
}
