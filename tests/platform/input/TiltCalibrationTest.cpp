#include "platform/input/TiltCalibration.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using platform::TiltCalibration;
using platform::Vector3;

constexpr float kRad2Deg = 57.29578f;
float Forward(Vector3 g) { return std::atan2(g.y, -g.z) * kRad2Deg; }
float Sideways(Vector3 g) { return std::atan2(g.x, std::sqrt(g.y * g.y + g.z * g.z)) * kRad2Deg; }
Vector3 Tilted(float forward, float sideways) {
  // Forward first, then sideways, as a hand tilts a held device.
  const float f = forward / kRad2Deg, s = sideways / kRad2Deg;
  return {std::sin(s), std::cos(s) * std::sin(f), -std::cos(s) * std::cos(f)};
}

// Angles count from the neutral hold: the hold itself reads as lying flat, and a tilt away from
// it reads as that tilt, whichever posture the player takes as neutral.
TEST(TiltCalibration, AnglesCountFromTheNeutralHold) {
  struct Case {
    const char* posture;
    Vector3 neutral;
    Vector3 reading;
    float forward, sideways;
  } cases[] = {
      {"none", {0, 0, 0}, Tilted(-25, 10), -25, 10},
      {"sitting", TiltCalibration::HoldAt(-30), TiltCalibration::HoldAt(-30), 0, 0},
      {"sitting, nose down", TiltCalibration::HoldAt(-30), TiltCalibration::HoldAt(-10), 20, 0},
      {"sitting, nose up", TiltCalibration::HoldAt(-30), TiltCalibration::HoldAt(-50), -20, 0},
      {"sitting, banked", TiltCalibration::HoldAt(-30), Tilted(-30, 15), 0, 15},
      {"standing", TiltCalibration::HoldAt(-55), TiltCalibration::HoldAt(-40), 15, 0},
      {"lying", TiltCalibration::HoldAt(160), TiltCalibration::HoldAt(170), 10, 0},
      {"lying, across the turn", TiltCalibration::HoldAt(160), TiltCalibration::HoldAt(-170), 30, 0},
      {"screen straight down", {0, 0, 1}, TiltCalibration::HoldAt(170), -10, 0},
      {"calibrated with a bank", Tilted(-40, 20), Tilted(-40, 20), 0, 0},
  };
  for (const Case& c : cases) {
    TiltCalibration calibration;
    calibration.SetNeutral(c.neutral);
    EXPECT_EQ(calibration.calibrated(), c.neutral.magnitude() > 0.5f) << c.posture;
    const Vector3 g = calibration.Apply(c.reading);
    EXPECT_NEAR(Forward(g), c.forward, 0.05f) << c.posture;
    EXPECT_NEAR(Sideways(g), c.sideways, 0.05f) << c.posture;
    EXPECT_NEAR(g.magnitude(), c.reading.magnitude(), 1e-4f) << c.posture;  // a turn, never a rescale
  }
}

TEST(TiltCalibration, TheNeutralIsTheReadingsDirectionAndClearsOnNothing) {
  TiltCalibration calibration;
  calibration.SetNeutral({0, -1.6f, -1.2f});  // a shaken reading: only its direction counts
  EXPECT_NEAR(calibration.neutral().y, -0.8f, 1e-5f);
  EXPECT_NEAR(calibration.neutral().z, -0.6f, 1e-5f);
  const Vector3 g = calibration.Apply({0, -0.8f, -0.6f});
  EXPECT_NEAR(g.z, -1, 1e-5f);
  calibration.SetNeutral({0, 0, 0});  // no accelerometer
  EXPECT_FALSE(calibration.calibrated());
  EXPECT_NEAR(calibration.Apply({0.3f, 0.1f, -0.9f}).x, 0.3f, 1e-6f);
}

}  // namespace
