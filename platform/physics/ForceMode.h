#pragma once

namespace platform {

// How a force or torque is applied by the next physics step.
//   Force           continuous, N:             dv = F / m * dt
//   Acceleration    continuous, m/s2:          dv = a * dt (mass ignored)
//   Impulse         instant, N*s:              dv = J / m
//   VelocityChange  instant, m/s:              dv = v (mass ignored)
enum class ForceMode { Force, Impulse, Acceleration, VelocityChange };

}  // namespace platform
