#include "catalogue.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fixed4.h"

TEST(Catalogue, ListsInOrderWithDefaults) {
  ASSERT_EQ(Fluids().size(), 7U);
  EXPECT_EQ(Fluids()[0].name, "Víz");
  EXPECT_EQ(Fluids()[kStartupFluid].name, "40%-os propylénglikol-víz keverék");
  EXPECT_EQ(Fluids()[6].name, "60%-os propylénglikol-víz keverék");
  EXPECT_LT(Fluids()[0].B, 0.0);
  for (std::size_t i = 1; i < Fluids().size(); ++i) {
    EXPECT_GT(Fluids()[i].B, 0.0) << i;
  }

  const auto types = PipeTypes();
  ASSERT_EQ(types.size(), 3U);
  EXPECT_EQ(types[0].name, "Vörösrézcső");
  EXPECT_EQ(types[kStartupPipeType].name, "Sorvane rozsdamentes acél hullámcső");
  EXPECT_EQ(types[2].name, "Kívül horganyzott simafalú acélcső");
  EXPECT_EQ(types[0].sizes.size(), 12U);
  EXPECT_EQ(types[1].sizes.size(), 5U);
  EXPECT_EQ(types[2].sizes.size(), 11U);
  EXPECT_EQ(types[0].sizes[static_cast<std::size_t>(types[0].defaultSize)].text, "22 x 1 mm");
  EXPECT_EQ(types[1].sizes[static_cast<std::size_t>(types[1].defaultSize)].text, "DN25");
  EXPECT_EQ(types[2].sizes[static_cast<std::size_t>(types[2].defaultSize)].text, "22 x 1,5 mm");
  EXPECT_EQ(types[0].picture, PipePicture::Copper);
  EXPECT_EQ(types[1].picture, PipePicture::Corrugated);
  EXPECT_EQ(types[2].picture, PipePicture::Galvanised);
  for (const PipeType& type : types) {
    for (const PipeSize& size : type.sizes) {
      EXPECT_GT(size.InnerDiameter.Count(), 0) << size.text;
      EXPECT_GT(size.SmoothnessRatio.Count(), 0) << size.text;
    }
  }
}

TEST(Catalogue, SizeFigures) {
  struct Case {
    int type;
    int size;
    const char* text;
    std::int64_t diameter;  // counts of ten-thousandths
    std::int64_t ratio;
  };
  const Case cases[] = {
      {0, 0, "12 x 1 mm", 100000, 67000000},
      {0, 8, "28 x 1,5 mm", 250000, 170000000},
      {0, 11, "54 x 1,5 mm", 510000, 370000000},
      {1, 0, "DN16", 164000, 100000},
      {1, 1, "DN20", 204000, 106000},
      {1, 2, "DN25", 253000, 150000},
      {1, 3, "DN32", 344000, 320000},
      {1, 4, "DN40", 408000, 270000},
      {2, 0, "15 x 1,2 mm", 126000, 10000000},
      {2, 8, "76,1 x 2 mm", 721000, 60000000},
      {2, 9, "88,9 x 2 mm", 849000, 70000000},
      {2, 10, "108 x 2 mm", 1040000, 91000000},
  };
  for (const Case& c : cases) {
    const PipeSize& s = PipeTypes()[static_cast<std::size_t>(c.type)].sizes[static_cast<std::size_t>(c.size)];
    EXPECT_EQ(s.text, c.text);
    EXPECT_EQ(s.InnerDiameter.Count(), c.diameter) << c.text;
    EXPECT_EQ(s.SmoothnessRatio.Count(), c.ratio) << c.text;
  }
}

TEST(Catalogue, GalvanisedDiametersAreOuterLessTwoWalls) {
  // outer diameter and wall of each size text but "64 x 2 mm" and "108 x 2 mm"
  const double figures[][2] = {{15, 1.2}, {18, 1.2}, {22, 1.5}, {28, 1.5}, {35, 1.5},
                               {42, 1.5}, {54, 1.5}, {76.1, 2}, {88.9, 2}};
  const int positions[] = {0, 1, 2, 3, 4, 5, 6, 8, 9};
  for (std::size_t i = 0; i < std::size(positions); ++i) {
    const auto derived = Fixed4::FromDouble(figures[i][0] - 2 * figures[i][1]);
    EXPECT_EQ(derived, PipeTypes()[2].sizes[static_cast<std::size_t>(positions[i])].InnerDiameter) << i;
  }
}

TEST(Catalogue, FluidProperties) {
  const FluidCoefficients& water = Fluids()[0];
  EXPECT_EQ(Density(water, Fixed4::FromWhole(0)), 1000.0);
  EXPECT_EQ(DynamicViscosity(water, Fixed4::FromWhole(0)), (0.96737 + 0.72757) + 0.08364);
  const FluidCoefficients& mix40 = Fluids()[4];
  EXPECT_EQ(Fixed4::FromDouble(Density(mix40, Fixed4::FromWhole(40)))->Count(), 10219236);
  EXPECT_EQ(Fixed4::FromDouble(DynamicViscosity(mix40, Fixed4::FromWhole(40)))->Count(), 20817);
}
