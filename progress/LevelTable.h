#pragma once
// The level table: one row per level (1..40) holding every per-level fact the components read:
// category, clock, briefing and hints, sky, set-up (start marker, props), contact targets and
// their counter, cooldown, goal and completion steps, coin payments, promo hand-over,
// experience award, end-panel star bounds and the behaviour of the level's actors.
//
// Adding a field: declare it in LevelRow with a default that means "nothing" for the levels that
// do not use it (designated initialisers must follow the declaration order, so add it where it
// belongs and keep rows in that order), fill it in the rows of progress/LevelTable.cpp that need
// it, and read it with LevelTable::Row(level) instead of comparing level numbers. Filling a row:
// name only the fields that differ from their defaults; shared rules (a category's targets) are
// constexpr arrays above the table that several rows point at. Tags named by `targets` are
// checked against the gameplay scene by tests/content (LevelsHoldTheTargetsTheirRowsName).
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "progress/HintStep.h"
#include "progress/LevelCategory.h"
#include "progress/PlayerTexts.h"
#include "progress/TimedHint.h"

namespace progress {

// The shared objects set-up switches on or off for a level (bits of LevelRow::propsOn / propsOff).
namespace props {
enum : unsigned {
  Countdown = 1 << 0,  // the 3-2-1 text and the panel over the throttle bar (race start)
  Missile = 1 << 1,    // the missile fire button
  Water = 1 << 2,      // the water-drop button
  Rain = 1 << 3,       // the three rain effects
  Smoke = 1 << 4,      // the coloured smoke trail
  Terrain = 1 << 5,    // TerrainLevel19
  Sea = 1 << 6,        // SeaCarrierEnv
  Parking = 1 << 7,    // parkingEnv
  Jump = 1 << 8,       // the jump button
  Fuel = 1 << 9,       // the fuel gauge
  CraftSets = 1 << 10, // one craft of each alternative set
  RaceCrafts = 1 << 11 // craft1 and craft2 at markers 9 and 10
};
}  // namespace props

// The shared level counters of the contact rules and the balloon counter of the catching levels.
enum class Counter { None, Circle, Stunt, Parachute, FireWater, MissileHit, Balloon };

// What a contact with a target's tag does.
enum class TargetAction {
  Take,           // take the target (reward text, clip, removal) and step the row's counter
  RaceFinishLine, // the story race: the first at the line while the opponent has not won
  RaceFinish,     // the race levels' finish while no opponent has finished
  ParkingFinish,  // the parking finish, once the rescues are done
  HeightRing,     // the secret-information rings judged by the craft's height
  Checkpoint,     // the endless chain of free-flight checkpoints
  Coin,           // a coin of the coin levels (counts up, goal tested at once)
  FuelCan,        // refills the fuel gauge
  Bird,           // stops the craft
};

// A message opened when the counter reaches `at` after a take.
struct CounterMessage {
  int at = 0;
  TextKey text{};
  float showAfter = 0;
  float hideAfter = 0;
  constexpr bool empty() const { return text.empty(); }
};

struct TargetRule {
  std::string_view tag;  // substring of the contacted object's tag
  TargetAction action = TargetAction::Take;
  TextKey reward{};           // floating text (style 0); none for clip and removal only
  bool waterClip = false;     // waterPickUp instead of circleSound
  bool destroyParent = false; // rings and cages: the parent of the trigger goes
  int step = 0;               // added to the row's counter per take
  bool hideMiniMapAtGoal = false;
  std::array<CounterMessage, 2> messages{};
  TextKey note{};       // written into the panel text without opening it, after every take
  TextKey doneNote{};   // the same once the goal holds
  // Objects placed under the level root with this tag (parents when destroyParent): an exact
  // number, kAtLeastOne, kCounterStart (as many as the row's counter starts at) or kNotPlaced
  // (created at run time, or optional).
  int placed = kAtLeastOne;
  static constexpr int kAtLeastOne = 0;
  static constexpr int kNotPlaced = -1;
  static constexpr int kCounterStart = -2;
};

// When the contact cooldown (TimeOptimizationForCircles) is scheduled after a contact.
enum class CooldownWhen { Never, Always, WhenBusy /* only while controlTrigger is set */, AfterTake };
struct Cooldown {
  CooldownWhen when = CooldownWhen::Never;
  float seconds = 0;
};

// When the goal is tested by the contact rules.
enum class GoalTest {
  Elsewhere,     // by the level's mission component (missiles, water, landing, jump, balloons)
  EveryContact,  // on every trigger contact of the level
  OnAction,      // inside the target action (finish lines, coins)
  Never,         // free flight
};
// The level's goal: a counter reaching a value, or (Counter::None) a contact with "Finish".
struct Goal {
  Counter counter = Counter::None;
  int reachedAt = 0;
  bool countsUp = false;       // reached at counter >= reachedAt, else at counter <= reachedAt
  bool needsFinished = false;  // also needs levelFinished (the landing has ended the level)
  GoalTest test = GoalTest::Elsewhere;
};

enum class StarSet { None, A, B };
enum class ProgressKind { None, Story, Race, Stunt, Parking, Calligraphy, Destroy, Rescue };
enum class Ending {
  Finish,          // finish at once
  FinishAfter2s,   // LevelFinishedTimeDelay after 2 s unless levelFailed
  FinishAfter4s,   // LevelFinishedTimeDelay after 4 s unless levelFailed (the parking finish)
  ClosingShow,     // the closing show: LevelSeventhSGSFinishedWait after 17 s
};
struct Completion {
  StarSet stars = StarSet::None;
  int starLevel = 0;  // the level whose "starl" key the rule writes
  ProgressKind progress = ProgressKind::None;
  int k = 0;          // story progress value or place in the category
  Ending ending = Ending::Finish;
  bool starsAtShowEnd = false;  // the star rule runs when the closing show ends
  int figure = -1;              // closing-show figure (0..3: infinity, star, A, heart)
  bool progressOnlyWhenFinished = false;  // no progress when the level has already failed
  bool starsOnlyWhenFinished = false;     // no stars either (the rescue levels' water hit)
};

// Coins per ring or stunt target by craft index.
struct RingCoins {
  int craftBelow = 0;
  int below = 0;
  int otherwise = 0;
  constexpr int For(int craft) const { return craft < craftBelow ? below : otherwise; }
};

// Experience and rank granted on the first completion.
struct Award {
  int experience = 0;
  int ranks = 0;
  bool sets = false;  // the values replace the stored ones instead of adding
};

// The end panel's displayed star count by time left.
struct StarBounds {
  float three = 60, twoFrom = 30, twoTo = 59, oneBelow = 30;
};

// How the level's computer-flown crafts move.
enum class OpponentKind { PathMover, StoryRace, Leader, CargoDrop };
// The intro cut-scene a level opens with, by the scene object that holds it.
enum class IntroCutScene { None, Stunt, Strike, Rescue, Calligraphy, Balloon, Parking };
// What the intro cut-scene launches.
enum class CutSceneLaunch { None, Missile, Water };

struct LevelRow {
  int number;
  LevelCategory category;
  // Start value of the level clock in seconds; none for free flight and coins grab.
  std::optional<float> timeLimit;
  // Task description of the briefing panel.
  TextKey briefing;
  // Times quoted by the briefing's 3-star and 2-star labels ("4:20").
  std::string_view threeStarTime;
  std::string_view twoStarTime;
  // The English labels end in " seconds" (level 3 only).
  bool secondsInEnglishLabels;
  // None in level 1, which runs the controls tour instead.
  std::optional<TimedHint> hint;
  std::span<const HintStep> extraHints;
  // Sky preset letter 'A'..'I'.
  char skyPreset;
  // The rain objects are switched off at level start; otherwise they stay as authored.
  bool rainOff;

  // Set-up: the index into `pos` and the shared objects switched on and off.
  int startMarker = 0;
  unsigned propsOn = 0;
  unsigned propsOff = 0;

  // Contact rules: the counter the level counts (set to `counterStart` at start unless None),
  // its targets in the order they are tried, the cooldown, the goal and the completion steps.
  Counter counter = Counter::None;
  int counterStart = 0;
  std::span<const TargetRule> targets{};
  Cooldown cooldown{};
  Goal goal{};
  Completion completion{};
  // Per-level rules of the craft besides its targets.
  bool emergencyLanding = false;  // engine-fault warnings after every contact, then the landing box
  bool balloonLoss = false;       // the level fails when the droppable items run out
  bool fuelBurns = false;         // the fuel gauge empties while the throttle is open
  bool showsFuelCan = false;      // the fuel can of the coin level is switched on at start
  bool checkpointChain = false;   // each checkpoint taken places the next one
  TextKey followUpMessage{};      // shown after a strike or a water drop asks for it

  // Coins.
  RingCoins ringCoins{};
  int completionBonus = 0;

  // Level end.
  int promoScene = -1;  // index into the promo scenes
  Award award{};
  StarBounds starBounds{};

  // Actors.
  bool arrowIgnoresStunts = false;  // the pick-ups tagged "stunt" are not what the arrow follows
  OpponentKind opponent = OpponentKind::PathMover;
  IntroCutScene introCutScene = IntroCutScene::None;  // none: the briefing panel opens at once
  CutSceneLaunch cutSceneLaunch = CutSceneLaunch::None;
  float cutSceneLaunchAfter = 0;
  bool controlsTour = false;   // the pointing tutorial of the first level
  bool ownHintSteps = false;   // the level runs its own hint steps instead of the common one
  bool keepsStars = true;      // has a "starl" key of its own
  // A strike sensor's or a water load's hit removes the parent of the object hit (boats and
  // burning boats) instead of the object itself (level 4's posts, level 5's flames).
  bool hitRemovesParent = false;

  // Race opponents (WayPointMovmentAI): which of their four waypoint lists the level flies
  // (1..4; 0: they stay put) and their speeds towards waypoints 0, 1, 2, 3 and 4 on, units/s.
  int racePath = 0;
  std::array<float, 5> raceSpeeds{};
  // Catching and coin modes: catches a balloon level needs (0: no balloons appear), how far
  // ahead of the craft the coin levels spawn (0: no spawning), how long a spawned item or effect
  // lives (DestroySelf) and whether its parent goes with it, and the parachutist's landing.
  int balloonCatches = 0;
  float spawnAhead = 0;
  float itemLifetime = 1.5f;
  bool itemRemovesParent = false;
  bool parachuteLanding = false;
  // Props' payments (TriggerEventResponder, CollisionEvenResponder): random coins from..to for a
  // fly-through and a missile hit (0: none), and the praise of a fly-through once the rings
  // are done.
  int flyThroughCoinsFrom = 0, flyThroughCoinsTo = 0;
  int missileHitCoinsFrom = 0, missileHitCoinsTo = 0;
  bool praiseAfterRings = false;

  bool timed() const { return timeLimit.has_value(); }
  bool raceStart() const { return (propsOn & props::Countdown) != 0; }
};

class LevelTable {
 public:
  static constexpr int kFirstLevel = 1;
  static constexpr int kLastLevel = 40;
  // The level's row, or null for a number outside 1..40 (0 before any level was chosen).
  static const LevelRow* Row(int level);
  static std::span<const LevelRow> Rows();
};

}  // namespace progress
