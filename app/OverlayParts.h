#pragma once
// Building blocks of the screens the desktop host draws over the game (the rewarded video, the
// house advert): children placed in their parent, filled with colour or a generated shape, and
// labels. Only what a screen marks as a raycast target takes the pointer.
#include <string>
#include <utility>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Vector2.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace contrail::overlay {

// Where a child sits in its parent (see RectTransform).
struct Box {
  platform::Vector2 anchor{0.5f, 0.5f};
  platform::Vector2 pivot{0.5f, 0.5f};
  platform::Vector2 size{100, 100};
  platform::Vector2 position{0, 0};
};

inline platform::GameObject* Child(platform::GameObject& parent, std::string name, const Box& box) {
  platform::GameObject* g = parent.scene()->CreateObject(std::move(name), &parent.transform());
  auto* rect = g->AddComponent<platform::RectTransform>();
  rect->anchorMin = rect->anchorMax = box.anchor;
  rect->pivot = box.pivot;
  rect->sizeDelta = box.size;
  rect->anchoredPosition = box.position;
  return g;
}

// Stretched over the parent, or along its bottom at a given height.
inline platform::GameObject* Fill(platform::GameObject& parent, std::string name, float bottomHeight = 0) {
  platform::GameObject* g = parent.scene()->CreateObject(std::move(name), &parent.transform());
  auto* rect = g->AddComponent<platform::RectTransform>();
  rect->Stretch();
  if (bottomHeight > 0) {
    rect->anchorMax = {1, 0};
    rect->pivot = {0.5f, 0};
    rect->sizeDelta = {0, bottomHeight};
  }
  return g;
}

inline platform::SpriteHandle Shape(const char* name) {
  std::string error;
  platform::SpriteHandle sprite = platform::Sprite::Load(name, error);
  if (!sprite) platform::Log::Warning("overlay screen: " + error);
  return sprite;
}

inline platform::Image* Paint(platform::GameObject& g, platform::Color color, const char* sprite = nullptr,
                              bool sliced = false) {
  auto* image = g.AddComponent<platform::Image>();
  image->color = color;
  image->raycastTarget = false;
  if (sprite) image->sprite = Shape(sprite);
  if (sliced) image->imageType = platform::Image::Type::Sliced;
  return image;
}

inline platform::Text* Label(platform::GameObject& g, int size, platform::TextAnchor alignment, bool bold) {
  auto* text = g.AddComponent<platform::Text>();
  text->fontSize = size;
  text->alignment = alignment;
  text->fontStyle = bold ? platform::Text::FontStyle::Bold : platform::Text::FontStyle::Normal;
  text->horizontalOverflow = platform::Text::HorizontalOverflow::Overflow;
  text->raycastTarget = false;
  return text;
}

}  // namespace contrail::overlay
