/*
 * Checks which points and rectangles a Rect contains or overlaps, with only its minimum edges
 * counted as inside, and how a negative size still yields ordered bounds.
 */
#include "platform/core/Rect.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(RectTest, ContainsIncludesMinEdgesOnly) {
  const Rect r{10, 20, 30, 40};
  EXPECT_EQ(r.xMax(), 40);
  EXPECT_EQ(r.yMax(), 60);
  EXPECT_EQ(r.center(), (Vector2{25, 40}));
  EXPECT_TRUE(r.Contains({10, 20}));
  EXPECT_TRUE(r.Contains({39.9f, 59.9f}));
  EXPECT_FALSE(r.Contains({40, 30}));
  EXPECT_FALSE(r.Contains({20, 60}));
  EXPECT_FALSE(r.Contains({9.9f, 30}));
  // Two tiles sharing an edge never both claim a point on it.
  const Rect next{40, 20, 30, 40};
  EXPECT_TRUE(next.Contains({40, 30}));
}

TEST(RectTest, NegativeSizeSpansBackwards) {
  // The size runs back from the origin: 10 - 4 = 6 and 10 - 2 = 8.
  const Rect r{10, 10, -4, -2};
  EXPECT_EQ(r.xMin(), 6);
  EXPECT_EQ(r.yMin(), 8);
  EXPECT_TRUE(r.Contains({7, 9}));
  EXPECT_EQ(Rect::MinMaxRect(1, 2, 5, 7), (Rect{1, 2, 4, 5}));
  EXPECT_TRUE(r.Overlaps({9, 9, 5, 5}));
  EXPECT_FALSE(r.Overlaps({10, 10, 5, 5}));
}

}  // namespace
}  // namespace platform
