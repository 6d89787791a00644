#pragma once
// Constants and small helpers that the parts of BulletWorld (BulletWorld*.cpp) share. Internal to
// platform/physics: nothing outside the BulletWorld sources includes it.
#include <cstring>

#include "platform/core/Matrix4x4.h"

class btRigidBody;

namespace platform::bullet {

inline constexpr float kTouching = 0.005f;    // contact distance (m) that still counts as touching
inline constexpr float kMinimumMass = 1e-7f;

inline bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b) { return std::memcmp(a.m, b.m, sizeof a.m) == 0; }

// Makes a body kinematic (moved by its transform, never by forces) and keeps it awake.
void SetKinematicFlags(btRigidBody& body);

}  // namespace platform::bullet
