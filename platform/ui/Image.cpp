/*
 * Turns an image into textured quads or triangles on a UiMesh. Populate works out the colour,
 * stops if it is fully transparent, and picks one of four paths: a plain quad, a nine-part grid, a
 * cropped quad or a triangle fan. Shapes are computed in local units and sent through toScreen
 * corner by corner, while texture positions are fractions of the sprite that UvAt converts.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ui/TextureAtlas.h"

namespace platform {

REGISTER_COMPONENT(Image) {
  t.Base<Graphic>()
      .Field("sprite", &Image::sprite)
      .Field("imageType", &Image::imageType)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillAmount", &Image::fillAmount)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("fillCenter", &Image::fillCenter)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier);
}

UiTexture* Image::texture() const {
  return sprite && sprite->texture ? sprite->texture : TextureAtlas::Shared().white().texture;
}

Vector2 Image::UvAt(Vector2 n) const { return sprite ? sprite->UvAt(n) : TextureAtlas::Shared().whiteUv(); }

Rect Image::DrawRect(const Rect& rect) const {
  if (!preserveAspect || !sprite || imageType == Type::Sliced || rect.width <= 0 || rect.height <= 0) return rect;
  const float want = sprite->aspect();
  const float have = rect.width / rect.height;
  // The longer side is cut and the result centred. A square sprite in a 200 by 100 rectangle has
  // want 1 and have 2, so it is drawn 100 wide, 50 in from the left.
  if (have > want) {
    const float w = rect.height * want;
    return {rect.x + (rect.width - w) / 2, rect.y, w, rect.height};
  }
  const float h = rect.width / want;
  return {rect.x, rect.y + (rect.height - h) / 2, rect.width, h};
}

// Corners run bottom left, top left, top right, bottom right, and positions and texture points
// must keep the same order. Empty rectangles are dropped here, so Sliced may pass cells of zero
// width or height.
void Image::Quad(UiMesh& mesh, const Affine2D& m, Rect local, Rect uvBox, Color c) const {
  if (local.width == 0 || local.height == 0) return;
  const Vector2 p[4] = {m.Apply({local.xMin(), local.yMin()}), m.Apply({local.xMin(), local.yMax()}),
                        m.Apply({local.xMax(), local.yMax()}), m.Apply({local.xMax(), local.yMin()})};
  const Vector2 uv[4] = {UvAt({uvBox.xMin(), uvBox.yMin()}), UvAt({uvBox.xMin(), uvBox.yMax()}),
                         UvAt({uvBox.xMax(), uvBox.yMax()}), UvAt({uvBox.xMax(), uvBox.yMin()})};
  mesh.AddQuad(texture(), p, uv, c);
}

void Image::Populate(UiMesh& mesh, const RectGeometry& g, float alpha) {
  const Color c = DrawColor(alpha);
  if (c.a <= 0) return;
  // A Sliced image without a sprite or with no border falls through to the plain quad below.
  if (imageType == Type::Sliced && sprite && (sprite->border.x > 0 || sprite->border.y > 0 || sprite->border.z > 0 || sprite->border.w > 0)) {
    Sliced(mesh, g, c);
    return;
  }
  const Rect r = DrawRect(g.rect);
  if (imageType != Type::Filled) {
    Quad(mesh, g.toScreen, r, {0, 0, 1, 1}, c);
    return;
  }
  if (fillMethod == FillMethod::Radial360)
    FilledRadial(mesh, g, r, c);
  else
    FilledLinear(mesh, g, r, c);
}

void Image::Sliced(UiMesh& mesh, const RectGeometry& g, Color c) const {
  const Rect& r = g.rect;
  const float k = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.0f;
  // The border holds left, bottom, right and top in sprite pixels. With a multiplier of 2, a 20
  // pixel border is drawn 10 units wide.
  float l = sprite->border.x / k, b = sprite->border.y / k, rt = sprite->border.z / k, t = sprite->border.w / k;
  // Borders that do not fit shrink together.
  if (l + rt > r.width && l + rt > 0) {
    // Two borders of 20 in a width of 30 give s = 0.75, so each becomes 15 and the middle column
    // has no width.
    const float s = r.width / (l + rt);
    l *= s;
    rt *= s;
  }
  if (b + t > r.height && b + t > 0) {
    const float s = r.height / (b + t);
    b *= s;
    t *= s;
  }
  const float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - rt, r.xMax()};
  const float ys[4] = {r.yMin(), r.yMin() + b, r.yMax() - t, r.yMax()};
  const float w = static_cast<float>(std::max(1, sprite->width)), h = static_cast<float>(std::max(1, sprite->height));
  // Texture cuts come from the unscaled borders, so a shrunken border still shows its whole part
  // of the sprite.
  const float us[4] = {0, sprite->border.x / w, 1 - sprite->border.z / w, 1};
  const float vs[4] = {0, sprite->border.y / h, 1 - sprite->border.w / h, 1};
  for (int iy = 0; iy < 3; ++iy)
    for (int ix = 0; ix < 3; ++ix) {
      if (ix == 1 && iy == 1 && !fillCenter) continue;
      Quad(mesh, g.toScreen, Rect::MinMaxRect(xs[ix], ys[iy], xs[ix + 1], ys[iy + 1]),
           Rect::MinMaxRect(us[ix], vs[iy], us[ix + 1], vs[iy + 1]), c);
    }
}

// Rectangle and texture are cropped by the same share, so the picture is uncovered rather than
// squeezed.
void Image::FilledLinear(UiMesh& mesh, const RectGeometry& g, Rect r, Color c) const {
  const float amount = Mathf::Clamp01(fillAmount);
  if (amount <= 0) return;
  Rect part = r;
  Rect uv{0, 0, 1, 1};
  if (fillMethod == FillMethod::Horizontal) {
    part.width = r.width * amount;
    uv.width = amount;
    // Filling from the far side shifts both crops. At 0.25 of a width of 200, the part starts 150
    // in and the texture runs from 0.75 to 1. Any origin other than 1 fills from the near side.
    if (fillOrigin == 1) {
      part.x = r.xMax() - part.width;
      uv.x = 1 - amount;
    }
  } else {
    part.height = r.height * amount;
    uv.height = amount;
    if (fillOrigin == 1) {
      part.y = r.yMax() - part.height;
      uv.y = 1 - amount;
    }
  }
  Quad(mesh, g.toScreen, part, uv, c);
}

// Draws a fan of triangles around the centre. The outline points are the start, each rectangle
// corner the sweep passes, and the end; without the corners, a triangle edge would cut across
// them.
void Image::FilledRadial(UiMesh& mesh, const RectGeometry& g, Rect r, Color c) const {
  const float amount = Mathf::Clamp01(fillAmount);
  if (amount <= 0 || r.width == 0 || r.height == 0) return;
  const float startDeg[4] = {-90, 0, 90, 180};  // bottom, right, top, left
  const float start = startDeg[std::clamp(fillOrigin, 0, 3)];
  const float sweep = 360.0f * amount;
  const float dir = fillClockwise ? -1.0f : 1.0f;  // y up: clockwise turns towards smaller angles
  const Vector2 centre = r.center();
  const float hx = r.width / 2, hy = r.height / 2;

  // Finds where a ray from the centre leaves the rectangle: the nearer of the vertical and
  // horizontal edges. A ray almost parallel to an edge skips that division; sine and cosine are
  // never both near zero, so t is always set.
  auto perimeter = [&](float deg) {
    const float a = deg * Mathf::Deg2Rad;
    const float cs = std::cos(a), sn = std::sin(a);
    float t = 1e30f;
    if (std::fabs(cs) > 1e-6f) t = std::min(t, hx / std::fabs(cs));
    if (std::fabs(sn) > 1e-6f) t = std::min(t, hy / std::fabs(sn));
    return Vector2{centre.x + cs * t, centre.y + sn * t};
  };
  // Sweep offsets of the points on the outline: start, corners passed, end.
  std::vector<float> offsets{0};
  const Vector2 corners[4] = {{hx, hy}, {-hx, hy}, {-hx, -hy}, {hx, -hy}};
  for (const Vector2& k : corners) {
    const float deg = std::atan2(k.y, k.x) * Mathf::Rad2Deg;
    // Measures the turn from the start to the corner in the fill direction, brought into 0 to 360.
    // In a square filled clockwise from the bottom, the lower left corner at -135 degrees gives
    // (-135 + 90) * -1 = 45. A quarter fill sweeps 90, so it passes that corner and draws two
    // triangles.
    float d = std::fmod((deg - start) * dir, 360.0f);
    if (d < 0) d += 360.0f;
    if (d > 0 && d < sweep) offsets.push_back(d);
  }
  offsets.push_back(sweep);
  // Corners were added in a fixed order, but the fan joins neighbouring points, so they must
  // follow the sweep.
  std::sort(offsets.begin(), offsets.end());

  auto local = [&](float offset) { return perimeter(start + dir * offset); };
  const Vector2 uvCentre = UvAt({0.5f, 0.5f});
  auto uvOf = [&](Vector2 p) { return UvAt({(p.x - r.x) / r.width, (p.y - r.y) / r.height}); };
  for (size_t i = 0; i + 1 < offsets.size(); ++i) {
    const Vector2 a = local(offsets[i]), b = local(offsets[i + 1]);
    const Vector2 p[3] = {g.toScreen.Apply(centre), g.toScreen.Apply(a), g.toScreen.Apply(b)};
    const Vector2 uv[3] = {uvCentre, uvOf(a), uvOf(b)};
    mesh.AddTriangle(texture(), p, uv, c);
  }
}

}  // namespace platform
