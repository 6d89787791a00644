// The menu scene as the game ships it: first start, the panel graph and its back key, level
// buttons with their locks, the profile, the settings and the crazy-mode fill images.
#include <memory>

#include "flight/AeroplaneUserControl4Axis.h"
#include "platform/audio/AudioSource.h"
#include "platform/host/Analytics.h"
#include "platform/host/DesktopHost.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "progress/LocalizationText.h"
#include "tests/frontend/MenuTestScene.h"

namespace frontend {
namespace {

// Plays the menu the way a user does: a test seeds the key-value store, loads the scene, taps
// objects by their path and then checks what is visible, what was stored and which panel the back
// key will act on. Seeds go in before the scene is opened, so that its start-up code sees them.
// The store keeps its values when a test opens the scene again, so a second opening stands for a
// later start of the game. The back key's panel and the roll limit are static and outlive a scene
// as well, which is why some tests recheck or restore them.
constexpr const char* kMain = "Canvas/MainMenu";
constexpr const char* kEntry = "Canvas/PanelProfileEntry";
constexpr const char* kProfile = "Canvas/PanelProfile";
constexpr const char* kHangar = "Canvas/PanelHangar";
constexpr const char* kModes = "Canvas/PanelModes";
constexpr const char* kStory = "Canvas/PanelStory";
constexpr const char* kCrazy = "Canvas/PanelCrazy";
constexpr const char* kSettings = "Canvas/PanelSettings";
constexpr const char* kExit = "Canvas/PanelExit";
constexpr const char* kWheel = "Canvas/PanelWheel";

// Adds the routes and lookups that several tests share. Components are looked up on each call and
// not kept, because tests reopen the scene and would otherwise hold on to objects of the earlier
// one.
class MenuSceneTest : public test::MenuTestScene {
 protected:
  // A player who has been here before: the entry form and the privacy notice are done.
  void OpenReturning() {
    // The entry form's state: the first start leaves 1 here, and finishing the form by skip, save
    // or back key leaves 2. Without the 2 the menu would not come up as it does for a returning
    // player.
    store().SetInt("start", 2);
    store().SetInt("ShowPrivacyPanel", 1);
    // These three differ from the first-start defaults of 0.1, 0.15 and 0.2, so a menu that
    // wrongly wrote its defaults again would show up in the slider checks.
    store().SetFloat("sound", 0.5f);
    store().SetFloat("music", 0.2f);
    store().SetFloat("control", 0.6f);
    store().SetInt("ChooseControls", 1);
    OpenMenu();
  }
  MainMenu& menu() { return *Object("MenuController").GetComponent<MainMenu>(); }
  std::string Label(const std::string& path) { return Object(path).GetComponent<platform::Text>()->text; }
  platform::Slider& Slider(const std::string& name) {
    return *Object(std::string(kSettings) + "/" + name).GetComponent<platform::Slider>();
  }
  static bool Playing(platform::DesktopHost& host) {
    return host.overlay().state() == platform::RewardedVideoOverlay::State::Playing;
  }
  // Both locks up, whether or not the button's panel is shown.
  bool VideoLocked(const std::string& levelButton) {
    // True needs both objects active, so a false result means that at least one lock is gone, not
    // that both are. Active is used here in place of Shown because tests ask about levels on
    // panels that are closed.
    return Active(levelButton + "/ProgressLock") && Active(levelButton + "/ProgressLock/VideoLock");
  }
  // Through the main panel, the hangar and the mode selection to the panel holding the level.
  void GoToLevel(int level) {
    // Takes levels 1 to 38. The main panel must be up and, for levels above 10, the category must
    // already be unlocked, because Tap fails on a button that is not shown.
    Tap(std::string(kMain) + "/ButtonPlay");
    Tap("Canvas/PanelHangar/ButtonUse");
    if (level <= 10) {
      Tap("Canvas/PanelModes/CardStory");
      return;
    }
    Tap("Canvas/PanelModes/CardCrazy");
    static const char* kNames[] = {"Destroy", "Race", "Rescue", "Stunt", "Parking", "Calligraphy", "Balloon"};
    // Levels from 11 on come in groups of four, in the order of the names above. Level 12 gives
    // (12 - 11) / 4 = 0, Destroy; level 38 gives 27 / 4 = 6, Balloon. Level 39 would index past
    // the end of the array.
    Tap(std::string(kCrazy) + "/Category" + kNames[(level - 11) / 4]);
  }
};

// Separates the first opening, which finds no start key and writes the defaults, from the second,
// which finds 1 and must leave the player's values alone.
TEST_F(MenuSceneTest, FirstStartWritesTheDefaultsOnceAndOpensTheEntryForm) {
  OpenMenu();
  EXPECT_EQ(store().GetInt("start"), 1);
  EXPECT_FLOAT_EQ(store().GetFloat("sound"), 0.1f);
  EXPECT_FLOAT_EQ(store().GetFloat("music"), 0.15f);
  EXPECT_FLOAT_EQ(store().GetFloat("control"), 0.2f);
  EXPECT_EQ(store().GetInt("ChooseControls"), 2);
  EXPECT_TRUE(Shown(kEntry));
  EXPECT_EQ(Back(), "panelProfileDataEntry");
  // The sliders show the defaults, so the first visit is not silent.
  EXPECT_FLOAT_EQ(Slider("SoundSlider").value(), 0.1f);
  EXPECT_FLOAT_EQ(Object("MenuController").GetComponent<platform::AudioSource>()->volume, 0.15f);

  // The game was closed with the form still open: a later start neither shows it nor rewrites.
  store().SetFloat("sound", 0.7f);
  // Zero is a deliberate choice: a menu that took 0 to mean "not set" would put the default 2
  // back, and the check after reopening would catch it.
  store().SetInt("ChooseControls", 0);
  OpenMenu();
  EXPECT_EQ(store().GetInt("start"), 1);
  EXPECT_FLOAT_EQ(store().GetFloat("sound"), 0.7f);
  EXPECT_EQ(store().GetInt("ChooseControls"), 0);
  EXPECT_FALSE(Shown(kEntry));
}

// Each row: the buttons that bring a panel up, the back key's panel then, and after one press of
// the back key what is shown, what is hidden and the back key's next panel.
struct BackCase {
  const char* name;
  // Tapped in order from the main panel, with a frame run after each one. An empty list presses
  // the back key straight away.
  std::vector<std::string> taps;
  // Compared letter by letter with the menu's own panel name, so its spelling has to match the
  // menu's, as in "panelHanger".
  const char* panelBefore;
  std::vector<std::string> shownAfter;
  // Not limited to panels: the hangar's camera and the settings' control picture are listed too,
  // since they are separate objects that have to go away together with their panel.
  std::vector<std::string> hiddenAfter;
  const char* panelAfter;
};

// Runs all the cases in one test on one store, reopening the scene for each, so a case does not
// start from the panel where the last one ended.
TEST_F(MenuSceneTest, BackKeyClosesThePanelThatIsUp) {
  const std::string main = kMain;
  const std::vector<BackCase> cases = {
      {"main", {}, "panelMainMenu", {kExit}, {kMain}, "panelExit"},
      {"exit", {main + "/ButtonExit"}, "panelMainMenu", {kExit}, {kMain}, "panelExit"},
      {"hangar", {main + "/ButtonPlay"}, "panelHanger", {kMain}, {kHangar, "HangarCamera"}, "panelMainMenu"},
      {"modes", {main + "/ButtonHangar", "Canvas/PanelHangar/ButtonUse"}, "panelModes", {kHangar, "HangarCamera"},
       {kModes}, "panelHanger"},
      {"story", {main + "/ButtonPlay", "Canvas/PanelHangar/ButtonUse", "Canvas/PanelModes/CardStory"},
       "panelStoryMode", {kModes}, {kStory}, "panelModes"},
      {"crazy", {main + "/ButtonPlay", "Canvas/PanelHangar/ButtonUse", "Canvas/PanelModes/CardCrazy"},
       "panelCrazyMode", {kModes}, {kCrazy}, "panelModes"},
      {"settings", {main + "/ButtonSettings"}, "panelSettings", {kMain}, {kSettings, "Canvas/ImageArrowControl"},
       "panelMainMenu"},
      {"wheel", {main + "/ButtonWheel"}, "panelWheelSpin", {kMain}, {kWheel}, "panelMainMenu"},
      {"profile", {"Canvas/TopBar/ProfileButton"}, "panelShowProfile", {kMain}, {kProfile}, "panelMainMenu"},
  };
  for (const BackCase& c : cases) {
    SCOPED_TRACE(c.name);
    OpenReturning();
    // The back key's panel is static and still holds the last case's value here, such as
    // "panelExit" after the first one. This check shows that opening the menu sets it again;
    // without it, a stale name could make a later expectation pass or fail for the wrong reason.
    EXPECT_EQ(Back(), "panelMainMenu");
    for (const std::string& tap : c.taps) Tap(tap);
    // For the exit case this is still the main panel: the exit button shows the question without
    // moving the back key, so the first press leads to the same place as in the case without taps.
    EXPECT_EQ(Back(), c.panelBefore);
    Escape();
    for (const std::string& path : c.shownAfter) EXPECT_TRUE(Shown(path)) << path;
    for (const std::string& path : c.hiddenAfter) EXPECT_FALSE(Shown(path)) << path;
    EXPECT_EQ(Back(), c.panelAfter);
  }
}

// Shows that the back key counts as an answer to the form: start moves from 1 to 2, and the key is
// handed on to the main panel, so a second press does something different from the first.
TEST_F(MenuSceneTest, BackKeyOnTheEntryFormFinishesIt) {
  OpenMenu();
  Escape();
  EXPECT_FALSE(Shown(kEntry));
  EXPECT_EQ(store().GetInt("start"), 2);
  EXPECT_EQ(Back(), "panelMainMenu");
  Escape();  // now the main panel's entry: the exit question
  EXPECT_TRUE(Shown(kExit));
}

TEST_F(MenuSceneTest, CategoryPanelsOpenFromTheCrazyModeAndGoBackToIt) {
  store().SetInt("chap1LevelsLockImages", 10);  // every category open
  OpenReturning();
  Tap(std::string(kMain) + "/ButtonPlay");
  Tap("Canvas/PanelHangar/ButtonUse");
  Tap("Canvas/PanelModes/CardCrazy");
  // Covers both ways out of a category: the back key from Race here, then the panel's own button
  // from Balloon. Both must show the crazy-mode panel and give the back key to it again, or the
  // next press would act on a closed panel.
  Tap("Canvas/PanelCrazy/CategoryRace");
  EXPECT_TRUE(Shown("Canvas/PanelRace"));
  EXPECT_FALSE(Shown(kCrazy));
  EXPECT_EQ(Back(), "panelRace");
  Escape();
  EXPECT_FALSE(Shown("Canvas/PanelRace"));
  EXPECT_TRUE(Shown(kCrazy));
  Tap("Canvas/PanelCrazy/CategoryBalloon");
  Tap("Canvas/PanelBalloon/ButtonBack");
  EXPECT_TRUE(Shown(kCrazy));
  EXPECT_EQ(Back(), "panelCrazyMode");
}

TEST_F(MenuSceneTest, LockedCategoriesTakeNoTap) {
  store().SetInt("chap1LevelsLockImages", 2);  // destroy opens at 2, race at 3
  OpenReturning();
  Tap(std::string(kMain) + "/ButtonPlay");
  Tap("Canvas/PanelHangar/ButtonUse");
  Tap("Canvas/PanelModes/CardCrazy");
  EXPECT_FALSE(Shown("Canvas/PanelCrazy/CategoryDestroy/Lock"));
  EXPECT_TRUE(Shown("Canvas/PanelCrazy/CategoryRace/Lock"));
  // Tap asserts that the object has a Button, so the lock itself has to be one that takes the
  // press. Tapping the category instead would bypass the lock, because Tap presses a button
  // directly without looking at what covers it.
  Tap("Canvas/PanelCrazy/CategoryRace/Lock");  // the lock is what the finger meets
  EXPECT_TRUE(Shown(kCrazy));
  EXPECT_FALSE(Shown("Canvas/PanelRace"));
}

// Checks the locks first on an empty record and then after some progress. The panels themselves
// stay closed throughout, so this is about the state set when the menu opens, not when a panel
// does.
TEST_F(MenuSceneTest, ProgressAndVideoLocksAsTheMenuShowsThem) {
  OpenReturning();
  for (int level = 2; level <= 10; ++level) EXPECT_TRUE(VideoLocked("Canvas/PanelStory/Level" + std::to_string(level)));
  EXPECT_TRUE(VideoLocked("Canvas/PanelDestroy/Level12"));
  EXPECT_TRUE(Active("Canvas/PanelModes/CardFreeFlight/ProgressLock"));
  EXPECT_TRUE(Active("Canvas/PanelModes/CardCoinsGrab/ProgressLock"));

  // Story level 4 done; level 7's video lock lifted; destroy level 12 done.
  store().SetInt("chap1LevelsLockImages", 4);
  // The number is the lockable index, not the level: story levels start at 2, so level 7 has index
  // 7 - 2 = 5.
  store().SetInt("LevelNoOpen5", 1);
  store().SetInt("destroylevels", 2);
  OpenReturning();
  for (int level = 2; level <= 10; ++level) {
    SCOPED_TRACE(level);
    // A progress of 4 opens levels up to 4 + 1 = 5, and level 7 was opened on its own. That leaves
    // 6, 8, 9 and 10 locked, which also shows that a video for one level does not open its
    // neighbours.
    EXPECT_EQ(VideoLocked("Canvas/PanelStory/Level" + std::to_string(level)), level > 5 && level != 7);
  }
  EXPECT_FALSE(VideoLocked("Canvas/PanelDestroy/Level12"));
  // A category counts its own levels from 11: destroylevels at 2 opens up to 11 + 2 = 13, so the
  // finished level 12 and the next one are free and 14 stays locked.
  EXPECT_FALSE(VideoLocked("Canvas/PanelDestroy/Level13"));
  EXPECT_TRUE(VideoLocked("Canvas/PanelDestroy/Level14"));
  // The same progress of 4 is enough for this mode but not for free flight, so the two cards have
  // different thresholds.
  EXPECT_FALSE(Active("Canvas/PanelModes/CardCoinsGrab/ProgressLock"));
  EXPECT_TRUE(Active("Canvas/PanelModes/CardFreeFlight/ProgressLock"));
}

TEST_F(MenuSceneTest, ALockedLevelAsksForAVideoAndStartsOnlyAfterTheReward) {
  auto& host = UseHost(std::make_unique<platform::DesktopHost>());
  // One second keeps the test short; the later run of 1.5 seconds must stay longer than this, or
  // the reward would not have been paid when it is checked.
  host.videoSeconds = 1;
  // Level, its button, the lockable index.
  const std::vector<std::tuple<int, std::string, int>> cases = {
      {2, "Canvas/PanelStory/Level2", 0}, {12, "Canvas/PanelDestroy/Level12", 9}, {38, "Canvas/PanelBalloon/Level38", 29}};
  // The indices skip levels that have no lock. Story levels 2 to 10 take 0 to 8, so level 12 is
  // next with 9. From 12 to 38 there are 27 levels but the index rises by 20 only, which fits one
  // unlocked level at the head of each later group of four.
  for (const auto& [level, button, index] : cases) {
    SCOPED_TRACE(level);
    // The last case left its level number here. Clearing it lets the checks below tell "not
    // started yet" from an old value.
    store().SetInt("LevelNoOpen", 0);
    store().SetInt("chap1LevelsLockImages", level > 10 ? 10 : 0);  // the category itself is open
    OpenReturning();
    GoToLevel(level);
    Tap(button);
    EXPECT_TRUE(Playing(host));
    // While the video plays nothing may be given away yet: no level chosen, the locks still up and
    // no loading panel.
    EXPECT_EQ(store().GetInt("LevelNoOpen"), 0);
    EXPECT_TRUE(VideoLocked(button));
    EXPECT_FALSE(Shown("Canvas/PanelLoading"));

    Run(1.5f);  // the video plays to its end and pays
    const std::string key = "LevelNoOpen" + std::to_string(index);
    EXPECT_EQ(store().GetInt(key), 1);
    EXPECT_FALSE(VideoLocked(button));
    // The index of the level that was paid for. The fixture sets this to -1 before the test, so
    // even index 0 of the first case is a real change.
    EXPECT_EQ(GameDataManager::Instance().namber, index);
    // The reward opens the level but does not start it; the second tap below does that.
    EXPECT_EQ(store().GetInt("LevelNoOpen"), 0);

    Tap(button);
    EXPECT_EQ(store().GetInt("LevelNoOpen"), level);
    EXPECT_TRUE(Shown("Canvas/PanelLoading"));
    RunUntilScene("SceneGamePlayLevels");
    // The store outlives the case, so the bought level is locked again to leave the next one
    // nothing but its own reward.
    store().SetInt(key, 0);
  }
}

// The counterpart of the video test: a level opened by progress or by a stored unlock has to load
// from the first tap, with no video in between.
TEST_F(MenuSceneTest, OpenLevelsStartAtOnce) {
  auto& host = UseHost(std::make_unique<platform::DesktopHost>());
  // Progress 1 opens level 2, the lowest level that can be locked at all, so this tests the exact
  // edge of the rule.
  store().SetInt("chap1LevelsLockImages", 1);
  OpenReturning();
  Tap(std::string(kMain) + "/ButtonPlay");
  Tap("Canvas/PanelHangar/ButtonUse");
  Tap("Canvas/PanelModes/CardStory");
  EXPECT_EQ(store().GetInt("tutorial3"), 1);
  Tap("Canvas/PanelStory/Level2");  // open by progress: no video
  EXPECT_FALSE(Playing(host));
  EXPECT_EQ(store().GetInt("LevelNoOpen"), 2);
  EXPECT_FALSE(Shown(kStory));
  EXPECT_TRUE(Shown("Canvas/PanelLoading"));
  EXPECT_EQ(Label("Canvas/PanelLoading/LoadingText"), "0%");
  EXPECT_EQ(MainMenu::currentState, MainMenuState::PlayScreen);
  RunUntilScene("SceneGamePlayLevels");
  // RunUntilScene gives up silently after 600 frames, so the name is checked here to turn a scene
  // that never loads into a failure.
  EXPECT_EQ(engine.activeScene().name(), "SceneGamePlayLevels");

  // Level 1 also retires its hint; free flight starts from its own panel.
  platform::SceneManager::SetBuildScenes({"health", "SceneMenu", "SceneGamePlayLevels", "Loading_Start"});
  store().SetInt("ChapterLockImage3", 1);
  OpenReturning();
  GoToLevel(1);
  Tap("Canvas/PanelStory/Level1");
  EXPECT_EQ(store().GetInt("tutorial4"), 1);
  // An assertion that ends the test, because calling back() on an empty container is undefined
  // behaviour.
  ASSERT_FALSE(platform::Analytics::recent().empty());
  EXPECT_EQ(platform::Analytics::recent().back().name, "Level_NEW");
  EXPECT_EQ(platform::Analytics::recent().back().entries, (std::map<std::string, int>{{"1", 1}}));
  OpenReturning();
  Tap(std::string(kMain) + "/ButtonPlay");
  Tap("Canvas/PanelHangar/ButtonUse");
  EXPECT_FALSE(Shown("Canvas/PanelModes/CardFreeFlight/ProgressLock/VideoLock"));
  Tap("Canvas/PanelModes/CardFreeFlight");
  Tap("Canvas/PanelFreeFlight/Card/ButtonStart");
  // Free flight is stored under the same key as the numbered levels, with 39, the number right
  // after the last balloon level, 38.
  EXPECT_EQ(store().GetInt("LevelNoOpen"), 39);
  EXPECT_FALSE(Playing(host));
}

// Extra modes keep their unlocks under ChapterLockImage keys, 3 for free flight and 4 for coins
// grab, apart from the level keys. The test pays for one and checks that the other stays at 0.
TEST_F(MenuSceneTest, AnExtraModeOpensForAVideo) {
  auto& host = UseHost(std::make_unique<platform::DesktopHost>());
  host.videoSeconds = 1;
  OpenReturning();
  Tap(std::string(kMain) + "/ButtonPlay");
  Tap("Canvas/PanelHangar/ButtonUse");
  const std::string lock = "Canvas/PanelModes/CardCoinsGrab/ProgressLock/VideoLock";
  Tap(lock);
  EXPECT_TRUE(Playing(host));
  // Still up during the video: the lock goes with the reward, not with the tap.
  EXPECT_TRUE(Shown(lock));
  Run(1.5f);
  EXPECT_EQ(store().GetInt("ChapterLockImage4"), 1);
  EXPECT_FALSE(Shown(lock));
  EXPECT_EQ(store().GetInt("ChapterLockImage3"), 0);
  Tap("Canvas/PanelModes/CardCoinsGrab");
  EXPECT_TRUE(Shown("Canvas/PanelCoinsGrab"));
}

// Goes through the form twice on one store, first skipped and then filled in for the other gender,
// so that the second pass can show what it leaves untouched.
TEST_F(MenuSceneTest, SkipAndSaveOfTheProfile) {
  const std::string form = std::string(kEntry) + "/Form";
  OpenMenu();
  Tap(form + "/ButtonSkip");
  EXPECT_EQ(store().GetInt("start"), 2);
  EXPECT_EQ(store().GetString("_namemale"), "K.T.ORLO");
  EXPECT_EQ(store().GetInt("_age"), 20);
  EXPECT_FALSE(Shown(kEntry));
  EXPECT_EQ(Back(), "panelMainMenu");
  Tap("Canvas/TopBar/ProfileButton");
  EXPECT_TRUE(Shown(kProfile));
  EXPECT_EQ(Label(std::string(kProfile) + "/NameText"), "K.T.ORLO");
  EXPECT_EQ(Label(std::string(kProfile) + "/AgeText"), "20");
  EXPECT_EQ(Label(std::string(kProfile) + "/GenderText"), "Male");
  EXPECT_EQ(Object(std::string(kProfile) + "/Portrait").GetComponent<platform::Image>()->sprite->name, "pilot_male1");
  EXPECT_FLOAT_EQ(Object(std::string(kProfile) + "/ExperienceBar/Fill").GetComponent<platform::Image>()->fillAmount, 0);
  for (int i = 1; i <= 10; ++i) EXPECT_FALSE(Shown(std::string(kProfile) + "/Insignia/Insignia" + std::to_string(i)));
  Tap("Canvas/TopBar/ProfileButton");  // the picture again closes it
  EXPECT_FALSE(Shown(kProfile));

  // A new form: empty fields only show the hint for a moment; then a female pilot is saved.
  store().SetInt("start", 0);
  OpenMenu();
  Tap(form + "/ButtonSave");
  EXPECT_TRUE(Shown(kEntry));
  EXPECT_TRUE(Shown(form + "/FillOrSkip"));
  // The hint goes away on a timer, so frames have to run before it can be found hidden.
  Run(1.6f);
  EXPECT_FALSE(Shown(form + "/FillOrSkip"));
  Tap(form + "/ButtonFemale");
  EXPECT_TRUE(Shown(form + "/GirlName"));
  EXPECT_FALSE(Shown(form + "/BoyName"));
  EXPECT_EQ(Object(form + "/Portrait").GetComponent<platform::Image>()->sprite->name, "pilot_female1");
  // Set on the component directly, as no tap can type text.
  Object(form + "/NameField").GetComponent<platform::InputField>()->SetText("Ann");
  Object(form + "/AgeField").GetComponent<platform::InputField>()->SetText("30");
  store().SetInt("exp", 500);
  store().SetInt("rankonshoulder", 3);
  Tap(form + "/ButtonSave");
  EXPECT_FALSE(Shown(kEntry));
  EXPECT_EQ(store().GetString("_namefemale"), "Ann");
  // Each gender has its own name key. Saving the female pilot must not overwrite the male name
  // stored by the skip.
  EXPECT_EQ(store().GetString("_namemale"), "K.T.ORLO");
  Tap("Canvas/TopBar/ProfileButton");
  EXPECT_EQ(Label(std::string(kProfile) + "/NameText"), "Ann");
  EXPECT_EQ(Label(std::string(kProfile) + "/AgeText"), "30");
  EXPECT_EQ(Label(std::string(kProfile) + "/GenderText"), "Female");
  // An experience of 500 fills half the bar, which makes 1000 a full one.
  EXPECT_FLOAT_EQ(Object(std::string(kProfile) + "/ExperienceBar/Fill").GetComponent<platform::Image>()->fillAmount, 0.5f);
  EXPECT_TRUE(Shown(std::string(kProfile) + "/Insignia/Insignia3"));
}

TEST_F(MenuSceneTest, AnAgeThatIsNoNumberKeepsTheFormOpen) {
  OpenMenu();
  MainMenu& m = menu();
  m._nameInput->SetText("Bo");
  // The field's own filter and length limit are lifted so that the whole text reaches the save
  // code; otherwise the field could cut or reject it and the number check would never be tried.
  m._ageInput->contentType = platform::InputField::ContentType::Standard;
  m._ageInput->characterLimit = 0;
  m._ageInput->SetText("99999999999");  // no 32-bit integer
  // Called directly instead of through the button. The name is stored although the age is refused,
  // while start stays 1 and the back key stays on the form, so the player can correct the age and
  // save again.
  m.ProfileInfo("save");
  EXPECT_EQ(store().GetString("_namemale"), "Bo");
  EXPECT_EQ(store().GetInt("_age"), 0);
  EXPECT_TRUE(Shown(kEntry));
  EXPECT_EQ(store().GetInt("start"), 1);
  EXPECT_EQ(Back(), "panelProfileDataEntry");
}

TEST_F(MenuSceneTest, SlidersStoreTheirValues) {
  OpenReturning();
  Tap(std::string(kMain) + "/ButtonSettings");
  EXPECT_FLOAT_EQ(Slider("SoundSlider").value(), 0.5f);
  EXPECT_TRUE(Shown("Canvas/ImageArrowControl"));  // scheme 1
  auto& music = *Object("MenuController").GetComponent<platform::AudioSource>();
  // A reference to a static member, so it follows each change the slider makes and also carries
  // over into other tests, hence the reset at the end.
  float& roll = flight::AeroplaneUserControl4Axis::maxRollAngle;

  struct Case {
    float sensitivity, rollAfter;
  };
  roll = 80;
  // The order matters. 0.25 leaves the angle as it was, so it expects the 80 set just above; after
  // 0.2 it would have to expect 25. The others show 100 times the value, as 0.31 gives 31, with
  // 0.2 giving 25 and not 20.
  for (const Case c : {Case{0.25f, 80}, Case{0.2f, 25}, Case{1.0f, 100}, Case{0.31f, 31}}) {
    Slider("SensitivitySlider").SetValue(c.sensitivity);
    EXPECT_FLOAT_EQ(store().GetFloat("control"), c.sensitivity);
    EXPECT_FLOAT_EQ(roll, c.rollAfter) << c.sensitivity;
  }
  // The store gets the slider's raw value, but the volume does not follow it all the way: 0.1
  // plays at 0.05, while 0.2, 0.25 and 0.9 all play at 0.15.
  for (const auto& [value, volume] : {std::pair{0.1f, 0.05f}, {0.2f, 0.15f}, {0.25f, 0.15f}, {0.9f, 0.15f}}) {
    Slider("MusicSlider").SetValue(value);
    EXPECT_FLOAT_EQ(store().GetFloat("music"), value);
    EXPECT_NEAR(music.volume, volume, 1e-6f) << value;
  }
  Slider("SoundSlider").SetValue(0.35f);
  EXPECT_FLOAT_EQ(store().GetFloat("sound"), 0.35f);

  Tap(std::string(kSettings) + "/ButtonJoystick");
  EXPECT_EQ(store().GetInt("ChooseControls"), 2);
  EXPECT_EQ(store().GetInt("controlInfo"), 2);
  EXPECT_TRUE(Shown("Canvas/ImageJoyStickControl"));
  EXPECT_FALSE(Shown("Canvas/ImageArrowControl"));

  Tap(std::string(kSettings) + "/ButtonReset");
  // The reset has its own set of values, different from the first-start defaults, and it reaches
  // the live roll angle too: 0.5 gives 50.
  EXPECT_FLOAT_EQ(store().GetFloat("music"), 0.3f);
  EXPECT_FLOAT_EQ(store().GetFloat("sound"), 0.8f);
  EXPECT_FLOAT_EQ(store().GetFloat("control"), 0.5f);
  EXPECT_FLOAT_EQ(roll, 50);

  Tap(std::string(kSettings) + "/ButtonBack");
  EXPECT_FALSE(Shown("Canvas/ImageJoyStickControl"));
  EXPECT_TRUE(Shown(kMain));
  roll = 80;
  flight::AeroplaneUserControl4Axis::maxPitchAngle = 80;
}

TEST_F(MenuSceneTest, CategoryFillImagesShowTheCompletion) {
  const std::vector<std::pair<const char*, const char*>> categories = {
      {"destroycompletion", "Destroy"},   {"racecompletion", "Race"},           {"waterrescuecompletion", "Rescue"},
      {"stuntcompletion", "Stunt"},       {"parkingcompletion", "Parking"},     {"calligraphycompletion", "Calligraphy"},
      {"ballooncompletion", "Balloon"}};
  // The remainder walks through each possible completion, 0 to 4, and starts again: the seven
  // categories get 0, 1, 2, 3, 4, 0, 1. Neighbours always differ, so a fill wired to the category
  // next to it would be noticed.
  for (std::size_t i = 0; i < categories.size(); ++i) store().SetInt(categories[i].first, static_cast<int>(i % 5));
  OpenReturning();
  Tap(std::string(kMain) + "/ButtonPlay");
  Tap("Canvas/PanelHangar/ButtonUse");
  Tap("Canvas/PanelModes/CardCrazy");
  for (std::size_t i = 0; i < categories.size(); ++i) {
    const std::string fill = std::string(kCrazy) + "/Category" + categories[i].second + "/Completion/Fill";
    // Four steps make a full image, so 3 is expected as 0.75 and 4 as 1.
    EXPECT_FLOAT_EQ(Object(fill).GetComponent<platform::Image>()->fillAmount, (i % 5) * 0.25f) << fill;
  }
}

TEST_F(MenuSceneTest, ExitWheelAndBadges) {
  store().SetInt("fortunewheel", 3);
  // With all twelve craft owned the hangar button has nothing left to announce, so its badge must
  // be off.
  for (int k = 1; k <= 12; ++k) store().SetInt("BoughtCraft" + std::to_string(k), 1);
  store().SetInt("ChapterLockImage3", 1);
  OpenReturning();
  EXPECT_TRUE(Shown(std::string(kMain) + "/ButtonWheel/TurnsBadge"));
  EXPECT_EQ(Label(std::string(kMain) + "/ButtonWheel/TurnsBadge/Count"), "3");
  EXPECT_FALSE(Shown(std::string(kMain) + "/ButtonHangar/Fly"));
  EXPECT_TRUE(Shown(std::string(kMain) + "/ButtonPlay/Unlock"));  // one extra mode still locked
  EXPECT_FALSE(Shown(kWheel));

  Tap(std::string(kMain) + "/ButtonWheel");
  // Changed while the wheel is open, as if the turns had been used up. The badge can then be right
  // only if closing the wheel reads the count again.
  store().SetInt("fortunewheel", 0);
  Tap(std::string(kWheel) + "/ButtonClose");
  EXPECT_FALSE(Shown(std::string(kMain) + "/ButtonWheel/TurnsBadge"));
  EXPECT_TRUE(Shown(kMain));
  EXPECT_EQ(Back(), "panelMainMenu");

  Tap(std::string(kMain) + "/ButtonExit");
  EXPECT_EQ(Back(), "panelMainMenu");  // the button does not move the back key
  Tap(std::string(kExit) + "/Dialog/ButtonNo");
  EXPECT_TRUE(Shown(kMain));
  Tap(std::string(kMain) + "/ButtonExit");
  Tap(std::string(kExit) + "/Dialog/ButtonYes");
  EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace frontend

namespace frontend {
namespace {

// The second settings page: reached from the first and back, each widget storing its key the
// moment it changes and showing the stored value when the page opens; leaving the settings
// closes it, so they open on the first page again.
TEST_F(MenuSceneTest, TheSecondSettingsPageStoresEachSetting) {
  // Walks both tabs and each way out within one opening of the menu, so later steps depend on
  // earlier ones, such as which tab was left open.
  constexpr const char* kPage = "Canvas/PanelSettings2";
  store().SetInt("hudScale", 120);
  store().SetInt("frameCap", 30);
  OpenReturning();
  Tap(std::string(kMain) + "/ButtonSettings");
  EXPECT_FALSE(Shown(kPage));
  Tap(std::string(kSettings) + "/ButtonMore");
  EXPECT_TRUE(Shown(kPage));
  EXPECT_FALSE(Shown(std::string(kSettings) + "/SoundSlider"));
  EXPECT_TRUE(Shown(std::string(kPage) + "/TabControls"));
  EXPECT_FALSE(Shown(std::string(kPage) + "/TabDisplay"));

  const std::string controls = std::string(kPage) + "/TabControls/";
  auto slider = [&](const std::string& row) -> platform::Slider& {
    return *Object(row + "/Slider").GetComponent<platform::Slider>();
  };
  auto text = [&](const std::string& path) { return Object(path).GetComponent<platform::Text>()->text; };
  slider(controls + "PitchSensitivity").SetValue(1);
  EXPECT_FLOAT_EQ(store().GetFloat("pitchSensitivity"), 1);
  // The label shows what the setting means and not the stored number: slider 1 reads as a factor
  // of 2.0, and a dead zone of 0.25 as 25%.
  EXPECT_EQ(text(controls + "PitchSensitivity/Value"), "x2.0");
  slider(controls + "YawDeadZone").SetValue(0.25f);
  EXPECT_FLOAT_EQ(store().GetFloat("yawDeadZone"), 0.25f);
  EXPECT_EQ(text(controls + "YawDeadZone/Value"), "25%");
  Object(controls + "InvertPitch/Toggle").GetComponent<platform::Toggle>()->SetIsOn(true);
  EXPECT_EQ(store().GetInt("invertPitch"), 1);

  Tap(std::string(kPage) + "/TabButtonDisplay");
  const std::string display = std::string(kPage) + "/TabDisplay/";
  // Unlike the sliders of the first tab, this one works in whole percent, so the stored 120
  // appears unscaled.
  EXPECT_FLOAT_EQ(slider(display + "HudScale").value(), 120);  // as stored
  EXPECT_EQ(text(display + "HudScale/Value"), "120%");
  slider(display + "HudScale").SetValue(100);
  // Passes when the key is missing or holds 0; a stored 100 would fail.
  EXPECT_FALSE(store().HasKey("hudScale") && store().GetInt("hudScale") != 0);  // 100 % is stored as "default"
  EXPECT_EQ(text(display + "FrameCap/Choice/Value"), *progress::LocalizationText::TextFor("settings2_fps_30"));
  // Starts from the stored 30, so three taps go once round the choices and end where they began.
  for (int expected : {0, 60, 30}) {
    Tap(display + "FrameCap/Choice");
    EXPECT_EQ(store().GetInt("frameCap"), expected);
  }

  Tap(std::string(kPage) + "/ButtonBack");
  EXPECT_FALSE(Shown(kPage));
  EXPECT_TRUE(Shown(std::string(kSettings) + "/SoundSlider"));
  Tap(std::string(kSettings) + "/ButtonMore");
  EXPECT_TRUE(Shown(std::string(kPage) + "/TabControls"));  // the first tab again
  // Pressed from the second page on purpose: it has to close both pages at once, whereas the
  // page's own button goes back just one step.
  Escape();  // the back key leaves the settings from either page
  EXPECT_FALSE(Shown(kPage));
  EXPECT_FALSE(Shown(kSettings));
  Tap(std::string(kMain) + "/ButtonSettings");
  EXPECT_FALSE(Shown(kPage));
  EXPECT_TRUE(Shown(std::string(kSettings) + "/SoundSlider"));
}

}  // namespace
}  // namespace frontend
