#include "pressure_loss.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "catalogue_inputs.h"
#include "number_text.h"

namespace {

// Inputs with the figures written as decimal texts, read as the window reads
// its fields.
CalcInputs Inputs(std::size_t fluid, std::size_t type, std::size_t size, const char* flow,
                  const char* temperature, const char* length) {
  return CatalogueInputs(fluid, type, size, *ReadNumber(flow, "."), *ReadFixed4(temperature, "."),
                         *ReadFixed4(length, "."));
}

// Texts in the order friction factor, density, mass flow, velocity, dynamic
// viscosity, kinematic viscosity, Reynolds number, gradient, loss, head.
std::string Joined(const ResultTexts& t) {
  std::string out;
  for (const std::string* s : {&t.Lambda, &t.Density, &t.MassFlow, &t.Velocity, &t.DynViscosity,
                               &t.KinViscosity, &t.Reynolds, &t.Gradient, &t.PressureLoss, &t.Head}) {
    out += (out.empty() ? "" : "; ") + *s;
  }
  return out;
}

struct WorkedCase {
  const char* name;
  CalcInputs in;
  int passes;
  const char* texts;
  RatingBand band;
  bool tooHigh;
};

void PrintTo(const WorkedCase& c, std::ostream* os) { *os << c.name; }

// A float's bits, to compare two floats (a NaN too) bit for bit.
std::uint32_t Bits(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

class WorkedCases : public testing::TestWithParam<WorkedCase> {};

TEST_P(WorkedCases, ComeOutDigitForDigit) {
  const WorkedCase& c = GetParam();
  const CalcResults r = Calculate(c.in, ",");
  EXPECT_EQ(Joined(r.texts), c.texts);
  EXPECT_EQ(r.Passes, c.passes);
  EXPECT_EQ(r.band, c.band);
  EXPECT_EQ(r.TooHigh, c.tooHigh);
  EXPECT_FALSE(r.LossOverflow);
  EXPECT_FALSE(r.OutOfDomain);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WorkedCases,
    testing::Values(WorkedCase{"StartUp", Inputs(4, 1, 2, "0.6", "40", "10"), 317,
                               "0,0865; 1021,92; 0,1703; 0,3315; 2,0817; 2,037; 4117; 192; 1921; 0,19",
                               RatingBand::Adequate, false},
                    WorkedCase{"StartUpNoLength", Inputs(4, 1, 2, "0.6", "40", "0"), 317,
                               "0,0865; 1021,92; 0,1703; 0,3315; 2,0817; 2,037; 4117; 192; 0; 0",
                               RatingBand::Adequate, false},
                    WorkedCase{"WaterCopper22", Inputs(0, 0, 3, "1.5", "60", "25"), 16,
                               "0,0206; 990,98; 0,4129; 1,3263; 0,4646; 0,4688; 56583; 898; 22449; 2,3",
                               RatingBand::High, false},
                    WorkedCase{"Laminar60Percent", Inputs(6, 0, 0, "0.05", "0", "1"), 0,
                               "0,911; 1055,45; 0,0147; 0,1768; 26,5631; 25,1675; 70; 1503; 1503; 0,14",
                               RatingBand::High, false},
                    WorkedCase{"TooHigh", Inputs(0, 0, 0, "1", "20", "10"), 6,
                               "0,023; 1000,57; 0,2779; 3,5368; 1,0082; 1,0076; 35101; -; 144424; 14,71",
                               RatingBand::High, true},
                    // Re exactly 2320 is laminar; a hair above it the relaxation runs.
                    WorkedCase{"ReynoldsAtLimit", Inputs(0, 0, 0, "0.065597", "20.302", "10"), 0,
                               "0,0275; 1000,55; 0,0182; 0,232; 1,0006; 1; 2320; 74; 743; 0,07",
                               RatingBand::Low, false},
                    WorkedCase{"ReynoldsAboveLimit", Inputs(0, 0, 0, "0.065597", "20.306", "10"), 79,
                               "0,0472; 1000,55; 0,0182; 0,232; 1,0005; 0,9999; 2320; 127; 1273; 0,12",
                               RatingBand::Adequate, false}),
    [](const testing::TestParamInfo<WorkedCase>& info) { return std::string(info.param.name); });

TEST(Calculate, StoresEveryQuantityRoundedToItsType) {
  const CalcResults r = Calculate(Inputs(4, 1, 2, "0.6", "40", "10"), ",");
  EXPECT_EQ(r.Density.Count(), 10219236);
  EXPECT_EQ(r.MassFlow.Count(), 1703);
  EXPECT_EQ(r.Velocity.Count(), 3315);
  EXPECT_EQ(r.DynViscosity.Count(), 20817);
  EXPECT_EQ(r.KinViscosity.Count(), 20370);
  EXPECT_EQ(r.Reynolds.Count(), 41173049);
  EXPECT_NEAR(r.Lambda, 0.0865474, 5e-8);
  EXPECT_EQ(FormatNumber(r.Gradient, "."), "192.083");
  EXPECT_EQ(r.PressureLoss, *Fixed4::FromDouble(10.0 * static_cast<double>(r.Gradient)));
}

TEST(Calculate, ReynoldsAtLimitIsLaminarAndStoredExactly) {
  const CalcResults r = Calculate(Inputs(0, 0, 0, "0.065597", "20.302", "10"), ",");
  EXPECT_EQ(r.Reynolds, Fixed4::FromWhole(2320));
  EXPECT_EQ(r.Velocity.Count(), 2320);
  EXPECT_EQ(r.KinViscosity, Fixed4::FromWhole(1));
  EXPECT_EQ(r.Lambda, static_cast<float>(64.0 / 2320.0));
}

TEST(Calculate, SmallestVelocityIsStoredBeforeUse) {
  // 0.01 m3/h in the largest pipe: 0.000327 m/s is stored as 0.0003.
  const CalcResults r = Calculate(Inputs(0, 2, 10, "0.01", "20", "1"), ",");
  EXPECT_EQ(r.Velocity.Count(), 3);
  const double expectedRe = 0.0003 * (104.0 / 1000.0) / (r.KinViscosity.ToDouble() / 1000000.0);
  EXPECT_EQ(r.Reynolds, *Fixed4::FromDouble(expectedRe));
  EXPECT_EQ(r.texts.Velocity, "0,0003");
}

TEST(Calculate, WritesTheCallersSeparator) {
  const CalcResults r = Calculate(Inputs(4, 1, 2, "0.6", "40", "10"), ".");
  EXPECT_EQ(Joined(r.texts), "0.0865; 1021.92; 0.1703; 0.3315; 2.0817; 2.037; 4117; 192; 1921; 0.19");
}

TEST(Calculate, LossBeyondFixed4IsReportedNotCrashed) {
  // 192.083 Pa/m over 10^13 m is about 1.9e15 Pa, beyond 922 337 203 685 477.
  CalcResults r = Calculate(Inputs(4, 1, 2, "0.6", "40", "10000000000000"), ",");
  EXPECT_TRUE(r.LossOverflow);
  EXPECT_FALSE(r.OutOfDomain);
  EXPECT_EQ(Joined(r.texts), "0,0865; 1021,92; 0,1703; 0,3315; 2,0817; 2,037; 4117; 192; -; -");
  EXPECT_EQ(r.band, RatingBand::Adequate);

  // The largest length at all.
  CalcInputs in = Inputs(4, 1, 2, "0.6", "40", "1");
  in.PipeLength = Fixed4::Max();
  r = Calculate(in, ",");
  EXPECT_TRUE(r.LossOverflow);
  EXPECT_EQ(r.texts.Gradient, "192");

  // A loss that fits but whose half-up rounding for the text does not: the
  // product lands on the largest double below 2^63 ten-thousandths.
  in.PipeLength = *ReadFixed4("4801763644735.3413", ".");
  r = Calculate(in, ",");
  ASSERT_TRUE(Fixed4::FromDouble(in.PipeLength.ToDouble() * static_cast<double>(r.Gradient)).has_value());
  EXPECT_TRUE(r.LossOverflow);
  EXPECT_EQ(r.texts.PressureLoss, "-");

  // Lengths up to the one the documentation promises never overflow.
  in = Inputs(6, 0, 0, "100", "0", "7800000");
  r = Calculate(in, ",");
  EXPECT_FALSE(r.LossOverflow);
  EXPECT_TRUE(r.TooHigh);
}

TEST(Calculate, InputsFarOutsideTheAdmittedRangesGiveDashesNotAHang) {
  CalcInputs in = Inputs(0, 0, 0, "1", "20", "1");
  for (const double flow : {1e300, 0.0, std::numeric_limits<double>::quiet_NaN()}) {
    in.FlowRate = flow;
    const CalcResults r = Calculate(in, ",");
    EXPECT_TRUE(r.OutOfDomain) << flow;
    EXPECT_EQ(r.texts.Reynolds, "-") << flow;
  }
}

TEST(Calculate, AnyFixed4InputGivesAResultNotUndefinedBehaviour) {
  CalcInputs in = Inputs(0, 0, 0, "1", "20", "1");
  for (const Fixed4 extreme : {Fixed4::Min(), Fixed4::Max()}) {
    in.Temperature = extreme;
    EXPECT_TRUE(Calculate(in, ",").OutOfDomain) << extreme.Count();
  }
  in = Inputs(0, 0, 0, "1", "20", "1");
  in.InnerDiameter = Fixed4::Min();
  EXPECT_TRUE(Calculate(in, ",").OutOfDomain);
}

// The figures alone are Calculate's, bit for bit, with every flag and band:
// an ordinary run, a laminar one, a too-high gradient, a loss beyond the
// Fixed4 range and inputs out of the domain.
TEST(CalculateFigures, AreCalculatesWithoutTheTexts) {
  CalcInputs overflow = Inputs(4, 1, 2, "0.6", "40", "1");
  overflow.PipeLength = Fixed4::Max();
  CalcInputs outside = Inputs(0, 0, 0, "1", "20", "1");
  outside.FlowRate = 1e300;
  for (const CalcInputs& in : {Inputs(4, 1, 2, "0.6", "40", "10"), Inputs(0, 0, 0, "0.01", "90", "3"),
                               Inputs(6, 0, 0, "100", "0", "7800000"), overflow, outside}) {
    const CalcResults full = Calculate(in, ",");
    const CalcResults figures = CalculateFigures(in);
    EXPECT_EQ(figures.Density, full.Density);
    EXPECT_EQ(figures.MassFlow, full.MassFlow);
    EXPECT_EQ(figures.Velocity, full.Velocity);
    EXPECT_EQ(figures.DynViscosity, full.DynViscosity);
    EXPECT_EQ(figures.KinViscosity, full.KinViscosity);
    EXPECT_EQ(figures.Reynolds, full.Reynolds);
    EXPECT_EQ(Bits(figures.Lambda), Bits(full.Lambda));
    EXPECT_EQ(Bits(figures.Gradient), Bits(full.Gradient));
    EXPECT_EQ(figures.PressureLoss, full.PressureLoss);
    EXPECT_EQ(figures.band, full.band);
    EXPECT_EQ(figures.TooHigh, full.TooHigh);
    EXPECT_EQ(figures.LossOverflow, full.LossOverflow);
    EXPECT_EQ(figures.OutOfDomain, full.OutOfDomain);
    EXPECT_EQ(figures.Passes, full.Passes);
    EXPECT_EQ(Joined(figures.texts), "");  // no text written
  }
}

TEST(RatingBand, EdgesAndGradientText) {
  struct Case {
    float gradient;
    RatingBand band;
    const char* text;
  };
  const Case cases[] = {
      {99.55F, RatingBand::Low, "100"},
      {100.002F, RatingBand::Adequate, "100"},
      {399.55F, RatingBand::Adequate, "400"},
      {400.0F, RatingBand::SlightlyHigh, "400"},
      {749.55F, RatingBand::SlightlyHigh, "750"},
      {750.0F, RatingBand::High, "750"},
      {9999.6F, RatingBand::High, "10000"},
      {9999.7F, RatingBand::High, "10000"},
      {10000.0F, RatingBand::High, "-"},
      {10000.3F, RatingBand::High, "-"},
      {0.0F, RatingBand::Low, "0"},
      {1.17e8F, RatingBand::High, "-"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RatingBandOf(c.gradient), c.band) << c.gradient;
    EXPECT_EQ(GradientText(c.gradient, ","), c.text) << c.gradient;
  }
}

}  // namespace
