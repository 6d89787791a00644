/*
 * Draws the desktop host's advert state as a panel that is built once, hidden, and then switched
 * on and off. The host's advert object decides when an advert runs and when it may be skipped;
 * every LateUpdate compares that with what is on screen, calls Show on a change and Refresh while
 * an advert is up. Show picks the picture and texts, Refresh updates the skip button and the
 * flying plane. Build has to run before any of this, since it creates the objects they write to.
 */
#include "app/HouseAdvertScreen.h"

#include <string>

#include "app/OverlayParts.h"
#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"
#include "platform/host/DesktopHost.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "progress/PlayerTexts.h"
#include "progress/StoreKeys.h"

namespace contrail {

using overlay::Box;
using overlay::Child;
using overlay::Fill;
using overlay::Label;
using overlay::Paint;
using platform::Color;
using platform::GameObject;
using platform::Vector2;

namespace {

// The panel is laid out by hand from its top edge: the picture starts at 74 and ends at 394, the
// headline begins at 410 and the subline ends at 498. The skip button's top is at 518, so a taller
// picture means moving everything below it.
constexpr Vector2 kPanelSize{860, 600};
constexpr Vector2 kPictureSize{780, 320};

struct Advert {
  const char* headline;  // text keys
  const char* subline;
  Color sky, plane;
};

// Indexed by advert_, as is pictures_, so the rows must keep the order in which Build pushes the
// pictures.
const Advert kLooks[HouseAdvertScreen::kAdverts] = {
    {"advert_hangar", "advert_hangar_more", Color::FromBytes(110, 180, 235), Color::FromBytes(232, 76, 61)},
    {"advert_race", "advert_race_more", Color::FromBytes(236, 168, 118), Color::FromBytes(52, 110, 210)},
    {"advert_fire", "advert_fire_more", Color::FromBytes(150, 176, 196), Color::FromBytes(250, 200, 40)},
};

// Null when another kind of host is installed, so callers test the result before use.
platform::DesktopHost* Desktop() { return dynamic_cast<platform::DesktopHost*>(&platform::Host::Current()); }

std::string Text(const char* key, bool chinese) {
  return std::string(progress::PlayerTexts::Get(key).Pick(chinese ? "zh" : "en"));
}

// A side view of a small plane, nose right.
GameObject* Plane(GameObject& parent, Color body, float scale) {
  // The parts are placed for a plane of 160 by 70, and scaling their parent resizes them together.
  GameObject* plane = Child(parent, "Plane", {.size = {160, 70}});
  plane->transform().SetLocalScale({scale, scale, 1});
  Paint(*Child(*plane, "Tail", {.size = {24, 48}, .position = {-64, 18}}), body, "generated:rounded", true);
  Paint(*Child(*plane, "Fuselage", {.size = {150, 32}}), body, "generated:rounded", true);
  Paint(*Child(*plane, "Canopy", {.size = {36, 22}, .position = {24, 14}}), Color::FromBytes(190, 230, 255),
        "generated:circle");
  // The wing takes the body colour at three quarters strength, so a red of 0.8 becomes 0.6 and the
  // wing stands out from the fuselage.
  Paint(*Child(*plane, "Wing", {.size = {72, 14}, .position = {6, -4}}), Color{body.r * 0.75f, body.g * 0.75f, body.b * 0.75f, 1}, "generated:rounded", true);
  Paint(*Child(*plane, "Propeller", {.size = {8, 54}, .position = {79, 0}}), Color::FromBytes(60, 60, 60),
        "generated:rounded", true);
  return plane;
}

}  // namespace

REGISTER_COMPONENT(HouseAdvertScreen) { t.Method("Skip", &HouseAdvertScreen::Skip); }

HouseAdvertScreen* HouseAdvertScreen::Create(platform::Engine& engine) {
  GameObject* root = engine.persistentScene().CreateObject(kObjectName);
  root->AddComponent<platform::Canvas>()->sortingOrder = kSortingOrder;
  auto* screen = root->AddComponent<HouseAdvertScreen>();
  screen->Build();
  return screen;
}

void HouseAdvertScreen::Build() {
  // Only this child is switched on and off. The component's own object stays active, so LateUpdate
  // keeps running and can notice the next advert.
  GameObject* screen = Fill(gameObject(), "Screen");
  // The backdrop is a raycast target with no handler: taps on it go no further.
  Paint(*screen, Color{0, 0, 0, 0.8f})->raycastTarget = true;
  screen_ = screen;

  GameObject* panel = Child(*screen, "Panel", {.size = kPanelSize});
  Paint(*panel, Color::FromBytes(28, 36, 52), "generated:rounded", true);
  GameObject* tag = Child(*panel, "Tag", {.anchor = {0, 1}, .pivot = {0, 1}, .size = {110, 34}, .position = {24, -22}});
  Paint(*tag, Color::FromBytes(255, 196, 40), "generated:rounded", true);
  tag_ = Label(*Fill(*tag, "Label"), 20, platform::TextAnchor::MiddleCenter, true);
  tag_->color = Color::FromBytes(28, 36, 52);
  game_ = Label(*Child(*panel, "Game", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .size = {400, 40}, .position = {0, -20}}),
                30, platform::TextAnchor::MiddleCenter, true);

  GameObject* picture =
      Child(*panel, "Picture", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .size = kPictureSize, .position = {0, -74}});
  // One sky and one ground serve all three pictures; Show recolours the sky for the advert it
  // picks.
  sky_ = Paint(*picture, kLooks[0].sky);
  Paint(*Child(*picture, "Sun", {.anchor = {1, 1}, .size = {70, 70}, .position = {-80, -60}}),
        Color::FromBytes(255, 230, 130), "generated:circle");
  Paint(*Fill(*picture, "Ground", 60), Color::FromBytes(88, 150, 70));

  // The hangar: a big plane over a row of coins.
  GameObject* hangar = Fill(*picture, "Hangar");
  // Seven coins run from x -240 to 240 in a wave around y -70: the first sits at -70, the third at
  // about -49.
  for (int i = 0; i < 7; ++i) {
    const float x = -240.0f + 80.0f * static_cast<float>(i);
    Paint(*Child(*hangar, "Coin", {.size = {38, 38}, .position = {x, -70 + 22 * platform::Mathf::Sin(0.9f * i)}}),
          Color::FromBytes(255, 208, 60), "generated:circle");
  }
  pictures_.push_back({hangar, Plane(*hangar, kLooks[0].plane, 1.4f)});

  // The races: rings to fly through and a rival behind.
  GameObject* race = Fill(*picture, "Race");
  // The rings shrink from 150 to 72 high while moving right, and are 0.55 times as wide as high,
  // which makes them look like a row leading away.
  for (int i = 0; i < 4; ++i) {
    const float size = 150.0f - 26.0f * static_cast<float>(i);
    Paint(*Child(*race, "Ring", {.size = {size * 0.55f, size}, .position = {-150.0f + 120.0f * i, 10}}),
          Color::FromBytes(255, 226, 60), "generated:ring");
  }
  // The rival is left out of pictures_, so Refresh never moves it and it stays at the left while
  // the advertised plane flies.
  Plane(*race, Color::FromBytes(90, 90, 100), 0.6f)->GetComponent<platform::RectTransform>()->anchoredPosition = {-300, 70};
  pictures_.push_back({race, Plane(*race, kLooks[1].plane, 1.0f)});

  // The fire fighting: flames on the ground and water falling from the plane.
  GameObject* fire = Fill(*picture, "Fire");
  for (int i = 0; i < 6; ++i) {
    const float x = -200.0f + 80.0f * static_cast<float>(i);
    // Abs keeps each flame between 60 and 90 high: the first is 60, the second about 90, the third
    // about 68.
    const float h = 60.0f + 30.0f * platform::Mathf::Abs(platform::Mathf::Sin(1.7f * i));
    Paint(*Child(*fire, "Flame", {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .size = {56, h}, .position = {x, 40}}),
          Color::FromBytes(240, 96, 30), "generated:circle");
    Paint(*Child(*fire, "Core", {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .size = {30, h * 0.6f}, .position = {x, 44}}),
          Color::FromBytes(255, 210, 70), "generated:circle");
  }
  GameObject* waterBomber = Plane(*fire, kLooks[2].plane, 1.0f);
  // The water falls from under the plane and trails behind it as it flies on.
  for (int i = 0; i < 5; ++i) {
    // The drops are children of the plane, so they travel with it when Refresh moves it.
    Paint(*Child(*waterBomber, "Water", {.size = {18, 26}, .position = {10.0f - 16.0f * i, -40.0f - 26.0f * i}}),
          Color::FromBytes(120, 190, 255, 220), "generated:circle");
  }
  pictures_.push_back({fire, waterBomber});

  headline_ = Label(*Child(*panel, "Headline", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .size = {800, 48}, .position = {0, -410}}),
                    36, platform::TextAnchor::MiddleCenter, true);
  subline_ = Label(*Child(*panel, "Subline", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .size = {800, 36}, .position = {0, -462}}),
                   24, platform::TextAnchor::MiddleCenter, false);
  subline_->color = Color::FromBytes(200, 212, 230);

  GameObject* skip = Child(*panel, "Skip", {.anchor = {1, 0}, .pivot = {1, 0}, .size = {260, 60}, .position = {-24, 22}});
  skipFace_ = Paint(*skip, Color::FromBytes(245, 245, 245), "generated:rounded", true);
  // Paint turns raycastTarget off, so the button's face needs it set again to receive taps.
  skipFace_->raycastTarget = true;
  skip->AddComponent<platform::Button>()->AddListener([this] { Skip(); });
  skipLabel_ = Label(*Fill(*skip, "Label"), 24, platform::TextAnchor::MiddleCenter, true);
  skipLabel_->color = Color::FromBytes(28, 36, 52);

  screen->SetActive(false);
}

bool HouseAdvertScreen::shown() const { return screen_ && screen_->activeSelf(); }

// The host is asked first, and the panel closes at once only if it agrees; a refused tap leaves
// the countdown running.
void HouseAdvertScreen::Skip() {
  platform::DesktopHost* host = Desktop();
  if (host && host->advert().Skip()) Show(false, nullptr);
}

// Following the host's state also closes the panel when the advert was skipped by key or gamepad,
// which HouseAdvertLayer does without calling this class.
void HouseAdvertScreen::LateUpdate() {
  platform::DesktopHost* host = Desktop();
  const bool up = host && host->advert().showing();
  if (up != shown()) Show(up, up ? &host->advert() : nullptr);
  if (up) Refresh(host->advert());
}

void HouseAdvertScreen::Show(bool show, const platform::HouseAdvert* advert) {
  if (!screen_ || show == shown()) return;
  if (show && advert) {
    // Read at every showing: the player may have switched languages since the last advert.
    chinese_ = platform::SaveStore::Get().GetString(progress::keys::lang) == "zh";
    // The count must already include the advert being shown: 1 gives picture 0, 3 gives picture 2,
    // and 4 starts again at 0.
    advert_ = (advert->shownCount() - 1) % kAdverts;
    for (int i = 0; i < kAdverts; ++i) pictures_[static_cast<size_t>(i)].root->SetActive(i == advert_);
    sky_->color = kLooks[advert_].sky;
    tag_->text = Text("advert_tag", chinese_);
    game_->text = Text("advert_game", chinese_);
    headline_->text = Text(kLooks[advert_].headline, chinese_);
    subline_->text = Text(kLooks[advert_].subline, chinese_);
    // Sets the button and the plane before the panel becomes active, so it doesn't appear with the
    // previous advert's state.
    Refresh(*advert);
  }
  screen_->SetActive(show);
}

void HouseAdvertScreen::Refresh(const platform::HouseAdvert& advert) {
  if (advert.canSkip()) {
    skipLabel_->text = Text("advert_skip", chinese_);
    skipFace_->color = Color::FromBytes(255, 196, 40);
  } else {
    std::string wait = Text("advert_skip_in", chinese_);
    // Rounds up, so 2.3 seconds left reads 3; the small subtraction keeps 3.00005 from reading 4.
    const std::string seconds = std::to_string(platform::Mathf::CeilToInt(advert.secondsToSkip() - 1e-4f));
    // A text without the placeholder is shown as it is.
    if (const size_t at = wait.find("{0}"); at != std::string::npos) wait.replace(at, 3, seconds);
    skipLabel_->text = wait;
    skipFace_->color = Color::FromBytes(150, 156, 168);
  }
  // The plane crosses the picture while the advert runs, bobbing gently.
  const float t = advert.elapsed();
  // The floor of 0.1 avoids dividing by a zero length. With a length of 10, an elapsed time of 2.5
  // gives 0.25 and puts the plane at x -125.
  const float across = platform::Mathf::Clamp01(t / platform::Mathf::Max(0.1f, advert.length));
  if (GameObject* plane = pictures_[static_cast<size_t>(advert_)].plane) {
    plane->GetComponent<platform::RectTransform>()->anchoredPosition = {platform::Mathf::Lerp(-250, 250, across),
                                                                        50 + 12 * platform::Mathf::Sin(t * 1.8f)};
  }
}

}  // namespace contrail
