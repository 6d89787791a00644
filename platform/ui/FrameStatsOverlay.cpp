/*
 * Shows a small panel with frame rate, time per stage, draw calls and memory, switched with F3.
 * Create builds the canvas, panel and label in the engine's persistent scene. While the panel is
 * shown, Update adds up each frame's times, and about twice a second Refresh turns the sums into
 * averages, has Describe format them and starts a new window. Swap times come in separately
 * through NoteSubmission, which adds to a file-wide total that Update drains.
 */
#include "platform/ui/FrameStatsOverlay.h"

#include <chrono>
#include <cstdio>

#include <unistd.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRenderer.h"

namespace platform {

REGISTER_COMPONENT(FrameStatsOverlay) {
  t.Field("panel", &FrameStatsOverlay::panel).Field("label", &FrameStatsOverlay::label).Method("Toggle", &FrameStatsOverlay::Toggle);
}

namespace {
// A steady clock, so that changes to the system time cannot bend the measured intervals.
double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }
double g_submission = 0;  // seconds of swaps since the overlay last read them
constexpr double kRefreshSeconds = 0.5;
}  // namespace

// The second number in statm is the resident size in pages: 25600 pages of 4096 bytes make
// 104857600 bytes. Returns -1 when the file cannot be opened or parsed, which Describe prints as
// "?".
long long ResidentBytes() {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return -1;
  long long size = 0, resident = 0;
  const int read = std::fscanf(f, "%lld %lld", &size, &resident);
  std::fclose(f);
  return read == 2 ? resident * static_cast<long long>(::sysconf(_SC_PAGESIZE)) : -1;
}

// Adds rather than assigns, so several swaps between two updates are all counted.
void FrameStatsOverlay::NoteSubmission(double seconds) { g_submission += seconds; }

// The renderer is kept as a plain pointer and read at each refresh, so it must outlive the
// overlay; null shows 0 UI draw calls.
FrameStatsOverlay* FrameStatsOverlay::Create(Engine& engine, const UiRenderer* ui) {
  Scene& kept = engine.persistentScene();
  GameObject* root = kept.CreateObject("FrameStats");
  auto* canvas = root->AddComponent<Canvas>();
  canvas->sortingOrder = 30000;  // above every scene's canvases
  canvas->scaleWithScreenSize = false;
  // The component sits on the root, not on the panel that Toggle hides, so Update can go on
  // watching for F3 while nothing is shown.
  auto* overlay = root->AddComponent<FrameStatsOverlay>();

  GameObject* panel = kept.CreateObject("Panel", &root->transform());
  auto* box = panel->AddComponent<RectTransform>();
  box->anchorMin = box->anchorMax = box->pivot = {0, 0};  // the bottom-left corner
  box->anchoredPosition = {8, 8};
  box->sizeDelta = {430, 104};
  auto* backdrop = panel->AddComponent<Image>();
  backdrop->color = Color{0, 0, 0, 0.6f};
  // Neither the backdrop nor the label is a raycast target, so the pointer reaches the widgets
  // underneath.
  backdrop->raycastTarget = false;

  GameObject* labelObject = kept.CreateObject("Label", &panel->transform());
  labelObject->AddComponent<RectTransform>()->Stretch();
  labelObject->GetComponent<RectTransform>()->sizeDelta = {-16, -12};
  auto* text = labelObject->AddComponent<Text>();
  text->fontSize = 15;
  text->color = Color::white();
  text->raycastTarget = false;
  text->supportRichText = false;

  overlay->ui_ = ui;
  overlay->panel = panel;
  overlay->label = text;
  panel->SetActive(false);
  return overlay;
}

bool FrameStatsOverlay::shown() const {
  GameObject* p = panel.get();
  return p && p->activeSelf();
}

// Clears the sums in both directions, so a newly shown panel starts with an empty window instead
// of the remains of the last one.
void FrameStatsOverlay::Toggle() {
  GameObject* p = panel.get();
  if (!p) return;
  p->SetActive(!p->activeSelf());
  frames_ = 0;
  wall_ = update_ = physics_ = render_ = submission_ = 0;
  g_submission = 0;
  lastUpdate_ = -1;
  if (Text* text = label.get()) text->text = "measuring...";
}

void FrameStatsOverlay::Update() {
  EventSystem* events = EventSystem::Find();
  const bool typing = events && events->wantsTextInput();
  if (!typing && Input::GetKeyDown(KeyCode::F3)) Toggle();
  if (!shown()) {
    // Swaps go on being noted while the panel is hidden; dropping them here keeps them out of the
    // first window.
    g_submission = 0;
    lastUpdate_ = -1;
    return;
  }
  // The engine's figures are the previous frame's, complete (this frame is still running).
  const FrameTimes& t = Engine::Current().lastFrameTimes();
  const double now = Now();
  // A negative value means no earlier update to measure from, so the first interval counts as zero
  // and hidden time never enters the wall clock sum.
  if (lastUpdate_ < 0) lastUpdate_ = now;
  ++frames_;
  wall_ += now - lastUpdate_;
  lastUpdate_ = now;
  update_ += t.update;
  physics_ += t.physics;
  render_ += t.render;
  submission_ += g_submission;
  g_submission = 0;
  if (wall_ >= kRefreshSeconds) Refresh();
}

void FrameStatsOverlay::Refresh() {
  Text* text = label.get();
  if (!text) return;
  RenderSystem* render = Engine::Current().FindModule<RenderSystem>();
  const RenderStats stats = render ? render->lastFrameStats() : RenderStats{};
  const UiRenderer* ui = ui_;
  const double n = frames_ > 0 ? frames_ : 1;
  // The sum of the measured stages, not the wall time between frames. 30 frames in 0.5 s read 60
  // fps, yet stages adding up to 0.3 s give a frame of 10 ms.
  const double frame = (update_ + physics_ + render_ + submission_) / n;
  text->text = Describe(wall_ > 0 ? frames_ / wall_ : 0, frame, update_ / n, physics_ / n, render_ / n,
                        submission_ / n, stats.drawCalls, ui ? ui->lastDrawCalls() : 0, stats.triangles,
                        ResidentBytes());
  // lastUpdate_ is left alone, so the next window carries on from this update without a gap.
  frames_ = 0;
  wall_ = update_ = physics_ = render_ = submission_ = 0;
}

// Takes times in seconds and prints milliseconds; the figure labelled GPU is the submission time.
// It uses only its arguments, and 104857600 resident bytes come out as "100.0 MB".
std::string FrameStatsOverlay::Describe(double fps, double frame, double update, double physics, double render,
                                        double submission, int drawCalls, int uiDrawCalls, long long triangles,
                                        long long residentBytes) {
  char memory[32] = "?";
  if (residentBytes >= 0) std::snprintf(memory, sizeof memory, "%.1f MB", residentBytes / (1024.0 * 1024.0));
  char out[512];
  std::snprintf(out, sizeof out,
                "%.1f fps   frame %.2f ms\n"
                "update %.2f  physics %.2f  render %.2f  GPU %.2f ms\n"
                "draw calls %d + %d UI   triangles %lld\n"
                "memory %s resident",
                fps, frame * 1000, update * 1000, physics * 1000, render * 1000, submission * 1000, drawCalls,
                uiDrawCalls, triangles, memory);
  return out;
}

}  // namespace platform
