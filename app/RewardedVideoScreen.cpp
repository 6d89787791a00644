/*
 * Draws the desktop host's rewarded video as a small animated scene built once from UI parts and
 * then shown or hidden. The host's overlay owns the state and the progress; LateUpdate polls it
 * each frame, matches visibility to it and, while it plays, passes it to Animate. Position along
 * the flight and the progress bar come from the host's progress, while bobbing, propeller and
 * clouds run on this screen's own clock, which restarts at every showing.
 */
#include "app/RewardedVideoScreen.h"

#include "app/OverlayParts.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/host/DesktopHost.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/StoreKeys.h"

namespace contrail {

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RewardedVideoOverlay;
using platform::Text;
using platform::Vector2;
using overlay::Box;
using overlay::Child;
using overlay::Fill;
using overlay::Label;
using overlay::Paint;

namespace {

constexpr Vector2 kPanelSize{760, 560};
constexpr Vector2 kVideoSize{680, 300};
// With a picture 680 wide the plane's centre travels from -250 to 250, since 340 - 90 = 250.
constexpr float kPlaneMargin = 90;  // the plane's half length and a little air

platform::RewardedVideoOverlay* HostVideo() {
  // The cast gives null for any other host. It is made anew at each call, so a host installed
  // later is picked up.
  auto* host = dynamic_cast<platform::DesktopHost*>(&platform::Host::Current());
  return host ? &host->overlay() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(RewardedVideoScreen) { t.Method("Close", &RewardedVideoScreen::Close); }

RewardedVideoScreen* RewardedVideoScreen::Create(platform::Engine& engine) {
  GameObject* root = engine.persistentScene().CreateObject(kObjectName);
  auto* canvas = root->AddComponent<platform::Canvas>();
  canvas->sortingOrder = kSortingOrder;
  auto* screen = root->AddComponent<RewardedVideoScreen>();
  screen->Build();
  return screen;
}

void RewardedVideoScreen::Build() {
  GameObject& root = gameObject();
  GameObject* screen = Fill(root, "Screen");
  // The backdrop is a raycast target with no handler: taps on it go no further.
  Paint(*screen, Color{0, 0, 0, 0.78f})->raycastTarget = true;
  // Only this child is switched on and off. The root that carries the component is left active, so
  // LateUpdate can go on polling and bring the screen back.
  screen_ = screen;

  GameObject* panel = Child(*screen, "Panel", {.size = kPanelSize});
  Paint(*panel, Color::FromBytes(28, 36, 52), "generated:rounded", true);

  title_ = Label(*Child(*panel, "Title", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .size = {700, 56}, .position = {0, -22}}),
                 34, platform::TextAnchor::MiddleCenter, true);

  GameObject* video = Child(*panel, "Video", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .size = kVideoSize, .position = {0, -90}});
  Paint(*video, Color::FromBytes(86, 156, 226));
  Paint(*Fill(*video, "Horizon", 120), Color::FromBytes(150, 200, 240));
  Paint(*Child(*video, "Sun", {.anchor = {1, 1}, .size = {64, 64}, .position = {-70, -60}}), Color::FromBytes(255, 226, 120),
        "generated:circle");
  const struct {
    // Start and speed are fractions of the cloud's travel, and y is the height above the picture's
    // centre.
    float start, speed, y;
    Vector2 size;
  } clouds[] = {{0.15f, 0.05f, 95, {130, 40}}, {0.55f, 0.035f, 60, {90, 30}}, {0.85f, 0.06f, 20, {150, 44}}};
  for (const auto& c : clouds) {
    GameObject* cloud = Child(*video, "Cloud", {.size = c.size, .position = {0, c.y}});
    clouds_.push_back({Paint(*cloud, Color::white(), "generated:rounded", true), c.start, c.speed});
  }
  Paint(*Fill(*video, "Ground", 46), Color::FromBytes(88, 150, 70));

  // A side view of a small propeller plane.
  GameObject* plane = Child(*video, "Plane", {.size = {160, 70}});
  plane_ = plane;
  const Color body = Color::FromBytes(232, 76, 61);
  Paint(*Child(*plane, "Tail", {.size = {24, 48}, .position = {-64, 18}}), body, "generated:rounded", true);
  Paint(*Child(*plane, "Fuselage", {.size = {150, 32}}), body, "generated:rounded", true);
  Paint(*Child(*plane, "Canopy", {.size = {36, 22}, .position = {24, 14}}), Color::FromBytes(190, 230, 255), "generated:circle");
  Paint(*Child(*plane, "Wing", {.size = {72, 14}, .position = {6, -4}}), Color::FromBytes(170, 40, 35), "generated:rounded",
        true);
  GameObject* propeller = Child(*plane, "Propeller", {.size = {8, 54}, .position = {79, 0}});
  Paint(*propeller, Color::FromBytes(60, 60, 60), "generated:rounded", true);
  propeller_ = propeller;

  // The bar is 540 wide and centred at -40, so it spans -310 to 230; the seconds label starts at
  // 250, leaving a gap of 20.
  GameObject* bar = Child(*panel, "Progress", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .size = {540, 22}, .position = {-40, -414}});
  Paint(*bar, Color::FromBytes(60, 70, 90));
  progressFill_ = Paint(*Fill(*bar, "Fill"), Color::FromBytes(255, 196, 40));
  progressFill_->imageType = Image::Type::Filled;
  progressFill_->fillMethod = Image::FillMethod::Horizontal;
  progressFill_->fillAmount = 0;
  secondsLeft_ = Label(*Child(*panel, "SecondsLeft", {.anchor = {0.5f, 1}, .pivot = {0, 1}, .size = {100, 30}, .position = {250, -410}}),
                       24, platform::TextAnchor::MiddleLeft, false);

  GameObject* close = Child(*panel, "Close", {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .size = {220, 64}, .position = {0, 26}});
  Paint(*close, Color::FromBytes(245, 245, 245), "generated:rounded", true)->raycastTarget = true;
  close->AddComponent<platform::Button>()->AddListener([this] { Close(); });
  closeLabel_ = Label(*Fill(*close, "Label"), 28, platform::TextAnchor::MiddleCenter, true);
  closeLabel_->color = Color::FromBytes(28, 36, 52);

  screen->SetActive(false);
}

// An unbuilt or destroyed screen counts as hidden.
bool RewardedVideoScreen::shown() const { return screen_ && screen_->activeSelf(); }

void RewardedVideoScreen::Close() {
  // The host's video is closed before hiding; if it were still playing, the next LateUpdate would
  // show the screen again.
  if (RewardedVideoOverlay* video = HostVideo()) video->Close();
  Show(false);
}

// Late in the frame, so a video asked for by any button or update this frame is drawn at once.
void RewardedVideoScreen::LateUpdate() {
  RewardedVideoOverlay* video = HostVideo();
  // The reward is paid as the video ends; there is no end card to keep up.
  if (video && video->state() == RewardedVideoOverlay::State::Finished) video->Close();
  // The state is read again after the close above, so a video that finished this frame hides the
  // screen in the same frame.
  const bool playing = video && video->state() == RewardedVideoOverlay::State::Playing;
  if (playing != shown()) Show(playing);
  if (!playing) return;
  clock_ += platform::Time::unscaledDeltaTime();
  Animate(*video);
}

void RewardedVideoScreen::Show(bool show) {
  // Asking for the present state does nothing, so a repeated call cannot restart the clock in the
  // middle of a video.
  if (!screen_ || show == shown()) return;
  if (show) {
    clock_ = 0;
    ApplyLanguage();
    // Everything is put in place for clock 0 before the screen becomes active, so no leftovers of
    // the last video are seen.
    if (RewardedVideoOverlay* video = HostVideo()) Animate(*video);
  }
  screen_->SetActive(show);
}

void RewardedVideoScreen::ApplyLanguage() {
  // Read at every showing: the player may have switched languages since the last video.
  chinese_ = platform::SaveStore::Get().GetString(progress::keys::lang) == "zh";
  title_->text = chinese_ ? "奖励视频" : "Rewarded video";
  closeLabel_->text = chinese_ ? "关闭" : "Close";
}

void RewardedVideoScreen::Animate(const RewardedVideoOverlay& video) {
  const float progress = platform::Mathf::Clamp01(video.progress());
  progressFill_->fillAmount = progress;
  // Whole seconds, counting 5, 4, ... 1; the small margin keeps float drift from showing an
  // extra second.
  const int seconds = platform::Mathf::Max(0, platform::Mathf::CeilToInt(video.secondsLeft() - 1e-4f));
  secondsLeft_->text = std::to_string(seconds) + (chinese_ ? " 秒" : " s");

  // The plane crosses the picture as the video plays, bobbing, its propeller spinning.
  const float halfWidth = kVideoSize.x / 2 - kPlaneMargin;
  auto* planeRect = plane_->GetComponent<platform::RectTransform>();
  // Progress 0, 0.5 and 1 put the plane at x = -250, 0 and 250. The height swings by 14 around 10,
  // from -4 to 24.
  planeRect->anchoredPosition = {platform::Mathf::Lerp(-halfWidth, halfWidth, progress),
                                 10 + 14 * platform::Mathf::Sin(clock_ * 1.7f)};
  // The cosine is the rate of change of the sine above, so the tilt is greatest, 5 degrees, midway
  // through a climb or descent and zero at the top and bottom.
  plane_->transform().SetLocalEulerAngles({0, 0, 5 * platform::Mathf::Cos(clock_ * 1.7f)});
  // Squeezing the blade's height between 0.2 and 1 of its 54 units looks like a propeller turning
  // seen from the side.
  propeller_->transform().SetLocalScale({1, 0.2f + 0.8f * platform::Mathf::Abs(platform::Mathf::Cos(clock_ * 40)), 1});

  // Clouds drift right to left and fade at the picture's edges, where they wrap round.
  for (Cloud& cloud : clouds_) {
    if (!cloud.image) continue;
    // Repeat keeps the result from 0 up to 1. The first cloud starts at 0.15 with speed 0.05, so
    // it reaches the left edge after 3 seconds and comes back in at the right.
    const float across = platform::Mathf::Repeat(cloud.start - cloud.speed * clock_, 1.0f);
    auto* rect = cloud.image->GetComponent<platform::RectTransform>();
    // The cloud's own width is taken off the travel so it stays inside the picture: one 130 wide
    // moves between -275 and 275.
    rect->anchoredPosition.x = (across - 0.5f) * (kVideoSize.x - rect->sizeDelta.x);
    // Opacity rises over the outer 12 percent at either side: 0 at the edge, a half at 0.06 and
    // full from 0.12 to 0.88. The jump at the wrap therefore happens while the cloud is invisible.
    cloud.image->color.a = platform::Mathf::Clamp01(platform::Mathf::Min(across, 1 - across) / 0.12f);
  }
}

}  // namespace contrail
