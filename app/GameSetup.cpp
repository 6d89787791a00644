#include "app/GameSetup.h"

#include <charconv>
#include <cstdio>

#include "app/GameFlags.h"
#include "app/GameScenes.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/host/Host.h"
#include "platform/host/LocalGameServices.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/store/SaveStore.h"
#include "progress/ChannelSource.h"
#include "progress/LocalizationManager.h"
#include "progress/StoreKeys.h"
#include "services/AchievementNames.h"
#include "services/Constant.h"
#include "services/LeaderboardNames.h"

#ifdef __ANDROID__
#include <SDL2/SDL_system.h>

#include "platform/host/JniGameServices.h"
#include "platform/host/JniHost.h"
#endif

namespace contrail {
namespace {

#ifdef __ANDROID__
// On the phone the host is the activity SDL runs the game in.
std::unique_ptr<platform::Host> ActivityHost() {
  auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
  auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
  JavaVM* vm = nullptr;
  if (!env || !activity || env->GetJavaVM(&vm) != JNI_OK) return nullptr;
  auto host = std::make_unique<platform::JniHost>(vm, activity);
  env->DeleteLocalRef(activity);
  return host;
}
#endif

// The phone keeps the store in the app's internal storage (SDL knows the path); desktop in the
// XDG data folder.
std::string DefaultStorePath() {
#ifdef __ANDROID__
  if (const char* internal = SDL_AndroidGetInternalStoragePath()) return std::string(internal) + "/save.db";
#endif
  return platform::SaveStore::DefaultPath();
}

}  // namespace

bool PrepareGame(const CommandLine& options) {
  if (options.quiet) platform::Log::SetMinimumLevel(platform::LogLevel::Warning);
  if (!options.content.empty()) platform::Resources::SetContentRoot(options.content);
  platform::SceneManager::SetBuildScenes(GameScenes());
  platform::Random::InitState(options.seed);
  // On the phone the activity reports the real insets once the window is up.
  platform::Screen::SetSafeInsets({options.safeArea[0], options.safeArea[1], options.safeArea[2], options.safeArea[3]});
  RegisterGameFlags();
  std::string hostError;
  std::unique_ptr<platform::Host> host = platform::Host::Create(options.host, hostError);
#ifdef __ANDROID__
  if (host && !host->available())
    if (auto activity = ActivityHost()) host = std::move(activity);
#endif
  if (!host) {
    std::fprintf(stderr, "contrail: %s\n", hostError.c_str());
    return false;
  }
  platform::Host::Install(std::move(host));
  // Texts start in the channel's language. The host bridge answers once its scene is up; the
  // start-up rule runs before any scene, so until then the installed host is asked the same way.
  progress::ChannelSource::SetProvider([] {
    if (services::Constant* bridge = services::Constant::instance.get()) return bridge->getChannel();
    platform::Host& current = platform::Host::Current();
    return current.available() ? current.CallString("getChannel") : std::string("none");
  });

  platform::SaveStore& store = platform::SaveStore::Get();
  if (options.memoryStore) {
    store.OpenMemory();
  } else {
    std::string path = options.store.empty() ? DefaultStorePath() : options.store;
    if (!store.OpenFile(path)) {
      std::fprintf(stderr, "contrail: cannot open the save store at %s\n", path.c_str());
      return false;
    }
  }
#ifdef __ANDROID__
  // A phone build whose activity has a game-services SDK behind it uses that platform.
  if (auto* activity = dynamic_cast<platform::JniHost*>(&platform::Host::Current());
      activity && activity->HasMethod("isSignedIn", "()Z")) {
    platform::GameServices::Install(std::make_unique<platform::JniGameServices>(*activity));
    return true;
  }
#endif
  // Achievements and scores stay on this machine, beside the progress.
  platform::GameServices::Install(
      std::make_unique<platform::LocalGameServices>(services::AllAchievementIds(), services::AllLeaderboardIds()));
  return true;
}

bool LoadFirstScene(platform::Engine& engine, const CommandLine& options) {
  // Every start takes the language from the channel, before the first scene writes any text, so
  // labels and briefings never start in different languages.
  progress::LocalizationManager::SetLangFromChannel();
  // Without options the game starts where the application does: the health notice (build index
  // 0), which goes on through the loader to the menu.
  std::string scene = options.scene.empty() ? GameScenes().front() : options.scene;
  if (options.level) {
    // Straight into a level, as the level buttons of the menu would do it.
    platform::SaveStore& store = platform::SaveStore::Get();
    store.SetInt(progress::keys::LevelNoOpen, *options.level);
    if (options.craft) store.SetInt(progress::keys::PlaneInUse, *options.craft);
    store.Commit();
    scene = "SceneGamePlayLevels";
  }
  int index = -1;
  auto [ptr, ec] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
  if (ec == std::errc() && ptr == scene.data() + scene.size()) {
    const auto& table = platform::SceneManager::BuildScenes();
    if (index < 0 || index >= static_cast<int>(table.size())) {
      std::fprintf(stderr, "contrail: no scene with build index %d (0..%zu)\n", index, table.size() - 1);
      return false;
    }
    scene = table[static_cast<size_t>(index)];
  }
  if (!engine.scenes().LoadNow(scene)) {
    std::fprintf(stderr, "contrail: scene '%s' could not be loaded\n", scene.c_str());
    return false;
  }
  return true;
}

}  // namespace contrail
