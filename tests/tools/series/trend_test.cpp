// The robust trend on synthetic series of known velocity: with and without seasonal terms,
// with planted outliers, and the series it refuses.
#include "trend.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace dovra::series {
namespace {

constexpr std::int64_t FIRST_DAY = 60000;                            // MJD 2023-02-25
constexpr std::array<double, 3> VELOCITY = {0.003, -0.002, 0.0015};  // m/yr

struct Truth {
  std::array<double, 3> velocity{};  // m/yr
  double annual = 0.0;               // m, cosine amplitude in every component
  double semiannual = 0.0;           // m, sine amplitude
  double noise = 0.0;                // m, standard deviation of white noise
};

struct Series {
  std::vector<std::int64_t> mjd;
  std::vector<std::array<double, 3>> values;
};

// Daily positions over `days` days, every `every`th day, from the truth and seeded noise.
Series synthetic(const Truth& truth, int days, int every = 1) {
  Series series;
  std::mt19937 random(12345);
  std::normal_distribution<double> noise(0.0, truth.noise);
  const double omega = 2.0 * std::numbers::pi / DAYS_PER_YEAR;
  for (int d = 0; d < days; d += every) {
    series.mjd.push_back(FIRST_DAY + d);
    std::array<double, 3> value{};
    for (int c = 0; c < 3; ++c) {
      value[c] = 0.1 * c + truth.velocity[c] * d / DAYS_PER_YEAR +
                 truth.annual * std::cos(omega * d) + truth.semiannual * std::sin(2 * omega * d) +
                 (truth.noise > 0.0 ? noise(random) : 0.0);
    }
    series.values.push_back(value);
  }
  return series;
}

TEST(TrendFit, RecoversKnownVelocityWithinItsUncertainty) {
  struct Case {
    const char* name;
    Truth truth;
    bool seasonal;
  };
  const Case cases[] = {
      {"line, 2 mm noise", {VELOCITY, 0.0, 0.0, 0.002}, false},
      {"line and seasons, 2 mm noise", {VELOCITY, 0.004, 0.0015, 0.002}, true},
      {"line fitted with seasons", {VELOCITY, 0.0, 0.0, 0.002}, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const Series series = synthetic(test.truth, 730);
    std::string why;
    const auto trend = fit_trend(series.mjd, series.values, test.seasonal, why);
    ASSERT_TRUE(trend) << why;
    EXPECT_TRUE(trend->converged);
    for (int c = 0; c < 3; ++c) {
      const ComponentFit& fit = trend->components[c];
      // White noise of 2 mm over 730 days: sigma of the velocity about 0.13 mm/yr.
      EXPECT_GT(fit.velocity_sigma, 0.0001);
      EXPECT_LT(fit.velocity_sigma, 0.0003);
      EXPECT_NEAR(fit.parameters[1], test.truth.velocity[c], 3.0 * fit.velocity_sigma);
      EXPECT_NEAR(fit.rms, 0.002, 0.0003);
      if (test.seasonal) {
        EXPECT_NEAR(fit.annual_amplitude, test.truth.annual, 0.0005);
        EXPECT_NEAR(fit.semiannual_amplitude, test.truth.semiannual, 0.0005);
      }
    }
    // Three scaled MADs of normal noise leave out about 0.3 % of the days.
    EXPECT_GE(trend->used_days, 715);
  }
}

TEST(TrendFit, ExactSeriesIsFittedToRoundingWithoutOutliers) {
  // Every third day over two years, without noise: the MAD is zero and the floor of the
  // threshold keeps every day.
  for (const bool seasonal : {false, true}) {
    SCOPED_TRACE(seasonal ? "seasonal" : "line");
    const Series series =
        synthetic({VELOCITY, seasonal ? 0.004 : 0.0, seasonal ? 0.001 : 0.0, 0.0}, 731, 3);
    std::string why;
    const auto trend = fit_trend(series.mjd, series.values, seasonal, why);
    ASSERT_TRUE(trend) << why;
    EXPECT_EQ(trend->iterations, 1);
    EXPECT_EQ(trend->used_days, static_cast<int>(series.mjd.size()));
    for (int c = 0; c < 3; ++c) {
      EXPECT_NEAR(trend->components[c].parameters[0], 0.1 * c, 1e-12);
      EXPECT_NEAR(trend->components[c].parameters[1], VELOCITY[c], 1e-12);
      EXPECT_EQ(trend->components[c].outlier_threshold, OUTLIER_THRESHOLD_FLOOR);
      EXPECT_NEAR(trend_value(*trend, c, static_cast<double>(series.mjd[5])), series.values[5][c],
                  1e-12);
    }
  }
  // Two days: a line through both, without an uncertainty.
  std::string why;
  const std::vector<std::int64_t> mjd = {FIRST_DAY, FIRST_DAY + 365};
  const std::vector<std::array<double, 3>> values = {{0, 0, 0}, {0.001, 0.002, -0.003}};
  const auto trend = fit_trend(mjd, values, false, why);
  ASSERT_TRUE(trend) << why;
  EXPECT_NEAR(trend->components[2].parameters[1], -0.003 * DAYS_PER_YEAR / 365.0, 1e-15);
  EXPECT_TRUE(std::isnan(trend->components[2].velocity_sigma));
}

TEST(TrendFit, PlantedOutliersAreFlaggedAndLeftOut) {
  for (const bool seasonal : {false, true}) {
    SCOPED_TRACE(seasonal ? "seasonal" : "line");
    Series series = synthetic({VELOCITY, seasonal ? 0.004 : 0.0, 0.0, 0.001}, 730);
    // Up 5 cm high on five days, north 2 cm low on one more: far beyond 3 scaled MADs of 1 mm.
    const std::vector<std::size_t> planted = {10, 200, 201, 450, 700, 333};
    for (std::size_t i = 0; i < 5; ++i) series.values[planted[i]][2] += 0.05;
    series.values[333][0] -= 0.02;
    std::string why;
    const auto trend = fit_trend(series.mjd, series.values, seasonal, why);
    ASSERT_TRUE(trend) << why;
    EXPECT_TRUE(trend->converged);
    EXPECT_GE(trend->iterations, 2);
    for (const std::size_t day : planted) EXPECT_TRUE(trend->outlier[day]) << day;
    // Beyond the planted days only the noise's own tail of about 0.3 %.
    const auto flagged = std::count(trend->outlier.begin(), trend->outlier.end(), true);
    EXPECT_LE(flagged, 6 + 12);
    EXPECT_EQ(trend->used_days, 730 - flagged);
    for (int c = 0; c < 3; ++c) {
      const ComponentFit& fit = trend->components[c];
      EXPECT_NEAR(fit.parameters[1], VELOCITY[c], 3.0 * fit.velocity_sigma);
      EXPECT_NEAR(fit.outlier_threshold, OUTLIER_LIMIT * 0.001, 0.0005);
    }
    EXPECT_NEAR(trend->residuals[200][2], 0.05, 0.005);
  }
}

TEST(TrendFit, RefusesSeriesThatCannotDetermineIt) {
  struct Case {
    const char* name;
    int days;
    int every;
    bool seasonal;
    const char* why;
  };
  const Case cases[] = {
      {"no day", 0, 1, false, "a trend needs at least two days"},
      {"one day", 1, 1, false, "a trend needs at least two days"},
      {"six days, seasonal", 366, 61, true,
       "a trend with annual and semi-annual terms needs at least seven days"},
      {"under a year, seasonal", 365, 1, true,
       "a trend with annual and semi-annual terms needs days spanning at least a year"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const Series series = synthetic({{0.003, 0.0, 0.0}, 0.0, 0.0, 0.0}, test.days, test.every);
    std::string why;
    EXPECT_FALSE(fit_trend(series.mjd, series.values, test.seasonal, why));
    EXPECT_EQ(why, test.why);
  }
}

}  // namespace
}  // namespace dovra::series
