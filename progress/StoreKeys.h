#pragma once
// Every key of the save store, spelled exactly as it is stored; the spellings are part of the
// save format and are not to be corrected. Each constant is named after the key it holds. A
// missing key reads as the type's zero, which is every key's default. Families are a stem
// followed by a decimal number (platform::SaveStore::Key).
#include <string_view>

#include "platform/store/StoreValue.h"

namespace progress::keys {

// Level progress
inline constexpr std::string_view LevelNoOpen = "LevelNoOpen";                      // int: level chosen or being played, 1..40 (0 before the first choice); also the stem below
inline constexpr int LevelNoOpenFirstLock = 0, LevelNoOpenLastLock = 29;             // "LevelNoOpen" + i, int: 1 = the video lock of level button i is lifted
inline constexpr std::string_view chap1LevelsLockImages = "chap1LevelsLockImages";  // int: highest story level completed, 0..10
inline constexpr std::string_view destroylevels = "destroylevels";                  // int: destroy levels completed, 0..4
inline constexpr std::string_view racelevels = "racelevels";                        // int: race levels completed, 0..4
inline constexpr std::string_view waterrescue = "waterrescue";                      // int: rescue levels completed, 0..4 (no "levels" suffix)
inline constexpr std::string_view stuntlevels = "stuntlevels";                      // int: stunt levels completed, 0..4
inline constexpr std::string_view parkinglevels = "parkinglevels";                  // int: parking levels completed, 0..4
inline constexpr std::string_view calligraphylevels = "calligraphylevels";          // int: calligraphy levels completed, 0..4
inline constexpr std::string_view balloonlevels = "balloonlevels";                  // int: balloon levels completed, 0..4
inline constexpr std::string_view destroycompletion = "destroycompletion";          // int: destroy completion 0..4, bar filled to value x 0.25
inline constexpr std::string_view racecompletion = "racecompletion";                // int: race completion 0..4
inline constexpr std::string_view waterrescuecompletion = "waterrescuecompletion";  // int: rescue completion 0..4
inline constexpr std::string_view stuntcompletion = "stuntcompletion";              // int: stunt completion 0..4
inline constexpr std::string_view parkingcompletion = "parkingcompletion";          // int: parking completion 0..4
inline constexpr std::string_view calligraphycompletion = "calligraphycompletion";  // int: calligraphy completion 0..4
inline constexpr std::string_view ballooncompletion = "ballooncompletion";          // int: balloon completion 0..4
inline constexpr std::string_view chapUnlockcounter = "chapUnlockcounter";          // int: chapter counter, +1 per counted category completion (lower-case c)
inline constexpr std::string_view ChapterLockImage3 = "ChapterLockImage3";          // int: 1 = free-flight entry unlocked by a rewarded video
inline constexpr std::string_view ChapterLockImage4 = "ChapterLockImage4";          // int: 1 = coins-grab entry unlocked by a rewarded video
inline constexpr std::string_view justonce = "justonce";                            // int: mode notice shown: 0 none, 1 coins grab, 2 coins grab or free flight

// Stars, experience and rank
inline constexpr std::string_view starl = "starl";                                  // stem; "starl" + n, int: stars earned on level n, 0..3
inline constexpr int starlFirst = 1, starlLast = 38;                                 // levels 39 and 40 have no star key
inline constexpr std::string_view totalstars = "totalstars";                        // int: sum of stars earned
inline constexpr std::string_view starsforlevelprefs = "starsforlevelprefs";        // int: 0/1 flag of the star distribution
inline constexpr std::string_view exp = "exp";                                      // int: experience points, 0 upwards
inline constexpr std::string_view exptracker = "exptracker";                        // stem; "exptracker" + n, int: 1 = experience for level n granted
inline constexpr int exptrackerFirst = 1, exptrackerLast = 40;
inline constexpr std::string_view rank = "rank";                                    // int: pilot rank, 0 upwards
inline constexpr std::string_view rankonshoulder = "rankonshoulder";                // int: shoulder insignia, 0 none, 1..10 picture n
inline constexpr std::string_view pilotimage = "pilotimage";                        // int: pilot portrait stage 0..3

// Economy and crafts
inline constexpr std::string_view Coins = "Coins";                                  // int: coin balance
inline constexpr std::string_view BoughtCraft = "BoughtCraft";                      // stem; "BoughtCraft" + k, int: 1 = craft number k owned
inline constexpr int BoughtCraftFirst = 1, BoughtCraftLast = 12;                     // craft index i (0..11) is number i + 1
inline constexpr std::string_view PlaneInUse = "PlaneInUse";                        // int: index of the selected craft, 0..11
inline constexpr std::string_view fortunewheel = "fortunewheel";                    // int: fortune-wheel turns held
inline constexpr std::string_view LastFreeTurnTimeTicks = "LastFreeTurnTimeTicks";  // string: the wheel's time of its last free turn, in its own decimal ticks (too wide for an int)
inline constexpr std::string_view FortuneWheelFreeTurnReady = "FortuneWheelFreeTurnReady";  // int: 1 = the wheel's free turn is paid and not yet spun
inline constexpr std::string_view DailyRewardClaims = "DailyRewardClaims";          // int: claims of the daily-reward calendar so far
inline constexpr std::string_view DailyRewardLastDay = "DailyRewardLastDay";        // int: local calendar day (days since 1970-01-01) of the last claim
inline constexpr std::string_view DailyRewardLatestTime = "DailyRewardLatestTime";  // string: latest wall-clock ticks the calendar has seen

// Profile
inline constexpr std::string_view start = "start";                                  // int: 0 first run, 1 defaults written, 2 profile entry finished
inline constexpr std::string_view _malefemale = "_malefemale";                      // int: pilot gender, 0 male, 1 female
inline constexpr std::string_view _namemale = "_namemale";                          // string: name of the male pilot
inline constexpr std::string_view _namefemale = "_namefemale";                      // string: name of the female pilot
inline constexpr std::string_view _age = "_age";                                    // int: pilot age as entered

// Settings
inline constexpr std::string_view sound = "sound";                                  // float: effects and master volume 0..1, first run 0.1
inline constexpr std::string_view music = "music";                                  // float: music volume 0..1, first run 0.15
inline constexpr std::string_view control = "control";                              // float: steering sensitivity 0..1, first run 0.2
inline constexpr std::string_view ChooseControls = "ChooseControls";                // int: control scheme, 0 tilt, 1 sliding, 2 joystick (first run)
inline constexpr std::string_view controlInfo = "controlInfo";                      // int: copy of "ChooseControls"
inline constexpr std::string_view lang = "lang";                                    // string: text language, "zh" or "en"

// Comfort settings of the second settings page. Each reads 0 (or empty) for "as it always was".
inline constexpr std::string_view invertPitch = "invertPitch";                      // int: 1 = pulling back lowers the nose
inline constexpr std::string_view pitchSensitivity = "pitchSensitivity";            // float: -1..1, the axis is scaled by 2 to this power (0: x1)
inline constexpr std::string_view rollSensitivity = "rollSensitivity";              // float: -1..1, as pitchSensitivity
inline constexpr std::string_view yawSensitivity = "yawSensitivity";                // float: -1..1, as pitchSensitivity
inline constexpr std::string_view pitchDeadZone = "pitchDeadZone";                  // float: 0..0.5 of the axis' travel ignored around the centre
inline constexpr std::string_view rollDeadZone = "rollDeadZone";                    // float: 0..0.5, as pitchDeadZone
inline constexpr std::string_view yawDeadZone = "yawDeadZone";                      // float: 0..0.5, as pitchDeadZone
inline constexpr std::string_view keyBinding = "keyBinding";                        // stem; "keyBinding" + n, string: key name of bindable action n, empty = the default
inline constexpr std::string_view padBinding = "padBinding";                        // stem; "padBinding" + n, string: gamepad button of action n ("Gamepad A"), empty = the default
inline constexpr int bindingFirst = 1, bindingLast = 17;                             // the bindable actions (progress/BindableActions.h)
inline constexpr std::string_view tiltPreset = "tiltPreset";                        // int: tilt neutral, 0 the hold when steering starts, 1 sitting, 2 lying, 3 standing, 4 calibrated
inline constexpr std::string_view tiltNeutralX = "tiltNeutralX";                    // float: the calibrated neutral hold, gravity in screen axes (g), x
inline constexpr std::string_view tiltNeutralY = "tiltNeutralY";                    // float: y of the calibrated hold
inline constexpr std::string_view tiltNeutralZ = "tiltNeutralZ";                    // float: z of the calibrated hold
inline constexpr std::string_view hudScale = "hudScale";                            // int: size of the flight HUD in percent, 80..140 (0: 100)
inline constexpr std::string_view colorBlind = "colorBlind";                        // int: 1 = targets, rings and the arrow in the colour-blind-safe palette with shape cues
inline constexpr std::string_view frameCap = "frameCap";                            // int: frames per second at most, 30 or 60 (0: unlimited)
inline constexpr std::string_view fullscreen = "fullscreen";                        // int: 1 = the desktop window fills the screen (F11, Alt+Enter)
inline constexpr std::string_view playUnfocused = "playUnfocused";                  // int: 1 = the desktop game keeps playing when its window loses the focus

// Hints, notices and services
inline constexpr std::string_view tutorial = "tutorial";                            // stem; "tutorial" + n, int: 1 = menu hint n done
inline constexpr int tutorialFirst = 1, tutorialLast = 4;
inline constexpr std::string_view tutorial1 = "tutorial1";                          // int: 1 = the hangar has been opened
inline constexpr std::string_view tutorial2 = "tutorial2";                          // int: 1 = craft 1 has been put into use
inline constexpr std::string_view tutorial3 = "tutorial3";                          // int: 1 = story mode has been opened
inline constexpr std::string_view tutorial4 = "tutorial4";                          // int: 1 = level 1 has been started
inline constexpr std::string_view ShowPrivacyPanel = "ShowPrivacyPanel";            // int: 1 = privacy notice dismissed
inline constexpr std::string_view Unlock_Achievement = "Unlock_Achievement";        // int: count of achievement unlock requests
inline constexpr std::string_view MenuAdss = "MenuAdss";                            // int: 1 = the menu may request interstitials
inline constexpr std::string_view adss_clear = "adss_clear";                        // int: 1 = request an interstitial (pause, menu visits)
inline constexpr std::string_view adss_pause = "adss_pause";                        // int: 1 = request the pause advertisement
inline constexpr std::string_view adss_gameover = "adss_gameover";                  // int: 1 = request the game-over advertisement
inline constexpr std::string_view adss_rewardVideo = "adss_rewardVideo";            // int: 1 = request a rewarded video

// Replays
inline constexpr std::string_view replay = "replay";                                // stem; "replay" + n, string: the best finished run of level n, an input log (app/ReplayLog.h)
inline constexpr int replayFirst = 1, replayLast = 40;

// Read but never written, so they always read 0.
inline constexpr std::string_view levelcompletion = "levelcompletion";              // int: read by the briefings
inline constexpr std::string_view norepeatition = "norepeatition";                  // int: read by the briefings
inline constexpr std::string_view luggagecompletion = "luggagecompletion";          // int: read by the contact rules; rescue really uses "waterrescuecompletion"
inline constexpr std::string_view luggagelevels = "luggagelevels";                  // int: read by the contact rules; rescue really uses "waterrescue"
inline constexpr std::string_view wingsMovment = "wingsMovment";                    // int: read by the control input and the wing animation

// The vocabulary: every key above with the type it is stored as. A family (first <= last) is
// its stem followed by a decimal number from first to last. Imported saves are checked against
// it, so a key the game writes must be listed here (tests/progress checks that every constant
// above is).
struct KeyKind {
  std::string_view name;
  platform::StoreKind kind;
  int first = 1, last = 0;  // a single key unless first <= last
};
using platform::StoreKind;
inline constexpr KeyKind kVocabulary[] = {
    {LevelNoOpen, StoreKind::Int},
    {LevelNoOpen, StoreKind::Int, LevelNoOpenFirstLock, LevelNoOpenLastLock},
    {chap1LevelsLockImages, StoreKind::Int},
    {destroylevels, StoreKind::Int},
    {racelevels, StoreKind::Int},
    {waterrescue, StoreKind::Int},
    {stuntlevels, StoreKind::Int},
    {parkinglevels, StoreKind::Int},
    {calligraphylevels, StoreKind::Int},
    {balloonlevels, StoreKind::Int},
    {destroycompletion, StoreKind::Int},
    {racecompletion, StoreKind::Int},
    {waterrescuecompletion, StoreKind::Int},
    {stuntcompletion, StoreKind::Int},
    {parkingcompletion, StoreKind::Int},
    {calligraphycompletion, StoreKind::Int},
    {ballooncompletion, StoreKind::Int},
    {chapUnlockcounter, StoreKind::Int},
    {ChapterLockImage3, StoreKind::Int},
    {ChapterLockImage4, StoreKind::Int},
    {justonce, StoreKind::Int},
    {starl, StoreKind::Int, starlFirst, starlLast},
    {totalstars, StoreKind::Int},
    {starsforlevelprefs, StoreKind::Int},
    {exp, StoreKind::Int},
    {exptracker, StoreKind::Int, exptrackerFirst, exptrackerLast},
    {rank, StoreKind::Int},
    {rankonshoulder, StoreKind::Int},
    {pilotimage, StoreKind::Int},
    {Coins, StoreKind::Int},
    {BoughtCraft, StoreKind::Int, BoughtCraftFirst, BoughtCraftLast},
    {PlaneInUse, StoreKind::Int},
    {fortunewheel, StoreKind::Int},
    {LastFreeTurnTimeTicks, StoreKind::String},
    {FortuneWheelFreeTurnReady, StoreKind::Int},
    {DailyRewardClaims, StoreKind::Int},
    {DailyRewardLastDay, StoreKind::Int},
    {DailyRewardLatestTime, StoreKind::String},
    {start, StoreKind::Int},
    {_malefemale, StoreKind::Int},
    {_namemale, StoreKind::String},
    {_namefemale, StoreKind::String},
    {_age, StoreKind::Int},
    {sound, StoreKind::Float},
    {music, StoreKind::Float},
    {control, StoreKind::Float},
    {ChooseControls, StoreKind::Int},
    {controlInfo, StoreKind::Int},
    {lang, StoreKind::String},
    {invertPitch, StoreKind::Int},
    {pitchSensitivity, StoreKind::Float},
    {rollSensitivity, StoreKind::Float},
    {yawSensitivity, StoreKind::Float},
    {pitchDeadZone, StoreKind::Float},
    {rollDeadZone, StoreKind::Float},
    {yawDeadZone, StoreKind::Float},
    {keyBinding, StoreKind::String, bindingFirst, bindingLast},
    {padBinding, StoreKind::String, bindingFirst, bindingLast},
    {tiltPreset, StoreKind::Int},
    {tiltNeutralX, StoreKind::Float},
    {tiltNeutralY, StoreKind::Float},
    {tiltNeutralZ, StoreKind::Float},
    {hudScale, StoreKind::Int},
    {colorBlind, StoreKind::Int},
    {frameCap, StoreKind::Int},
    {fullscreen, StoreKind::Int},
    {playUnfocused, StoreKind::Int},
    {tutorial, StoreKind::Int, tutorialFirst, tutorialLast},
    {ShowPrivacyPanel, StoreKind::Int},
    {Unlock_Achievement, StoreKind::Int},
    {MenuAdss, StoreKind::Int},
    {adss_clear, StoreKind::Int},
    {adss_pause, StoreKind::Int},
    {adss_gameover, StoreKind::Int},
    {adss_rewardVideo, StoreKind::Int},
    {replay, StoreKind::String, replayFirst, replayLast},
    {levelcompletion, StoreKind::Int},
    {norepeatition, StoreKind::Int},
    {luggagecompletion, StoreKind::Int},
    {luggagelevels, StoreKind::Int},
    {wingsMovment, StoreKind::Int},
};

}  // namespace progress::keys
