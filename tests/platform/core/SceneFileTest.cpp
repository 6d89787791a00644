/*
 * Drives the scene loader end to end: JSON given as text or written to a temporary content folder
 * is loaded through the engine, and the resulting objects, the log and the shared journal are then
 * checked. The fixture points Resources at that folder and puts the old root back afterwards, so
 * tests must write their files before loading what refers to them. Clicker supplies a field for
 * each kind of value, and Recorder turns callbacks and scene actions into journal entries. Further
 * tests cover error messages, nesting limits, deferred and sliced scene changes, and the rules for
 * content paths.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Recorder.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneAction.h"
#include "platform/core/SceneFile.h"

using namespace platform;
using coretest::EntriesOf;
using coretest::Journal;
using coretest::Recorder;

namespace {

// A button-like component: a list of scene-bound actions and the usual value types.
class Clicker : public Component {
  COMPONENT(Clicker)
 public:
  // Run in file order by Click, so an earlier action's effect is in place before the next one
  // starts.
  std::vector<SceneAction> onClick;
  float speed = 0;
  int count = 0;
  bool flag = false;
  Vector3 offset;
  Color tint;
  std::vector<Ref<Transform>> points;
  Ref<GameObject> templ;
  // The 0.25 reaches just those actions that have no "arg" of their own: SetLevel without one
  // notes "level:25", while HitWith with "play" notes "hit:play".
  void Click() { InvokeAll(onClick, 0.25f); }
};
REGISTER_COMPONENT(Clicker) {
  // These strings are the keys a scene file uses. A key that is not registered is reported instead
  // of ignored, as the 'sped' case below shows, so a new member needs a line here before a file
  // can set it.
  t.Field("onClick", &Clicker::onClick)
      .Field("speed", &Clicker::speed)
      .Field("count", &Clicker::count)
      .Field("flag", &Clicker::flag)
      .Field("offset", &Clicker::offset)
      .Field("tint", &Clicker::tint)
      .Field("points", &Clicker::points)
      .Field("templ", &Clicker::templ);
}

// A throwaway content folder with a scene and a prefab.
class SceneFiles : public ::testing::Test {
 protected:
  // The journal outlives each test, so it is emptied first. The old root must be read before
  // SetContentRoot replaces it, or TearDown would have nothing to go back to. The process id keeps
  // test processes that run side by side out of each other's folders.
  void SetUp() override {
    Journal().clear();
    previousRoot_ = Resources::ContentRoot();
    root_ = std::filesystem::temp_directory_path() / ("contrail-scenes-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "scenes");
    std::filesystem::create_directories(root_ / "prefabs");
    Resources::SetContentRoot(root_.string());
  }
  // Tests in one process share the same folder name, so removing the folder here keeps one test's
  // files from being found by the next.
  void TearDown() override {
    Resources::SetContentRoot(previousRoot_);
    std::filesystem::remove_all(root_);
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // caller goes on to load it. The folder must already exist: SetUp makes just scenes and prefabs
  // under the root.
  void Write(const std::string& path, const std::string& text) { std::ofstream(root_ / path) << text; }

  std::filesystem::path root_;
  std::string previousRoot_;
  Engine engine;
};

// References are paths from a root object, such as "Canvas/PlayButton", and the button may name
// itself. The first action carries its own argument and the second leaves it out, which lets one
// click test both ways of passing a value.
const char* kMenu = R"({"objects": [
  {"name": "Menu", "components": [{"type": "Recorder", "label": "menu"}]},
  {"name": "Canvas", "children": [
    {"name": "PlayButton", "position": [1, 2, 3], "rotation": [0, 90, 0], "components": [
      {"type": "Clicker", "speed": 2.5, "count": 3, "flag": true, "offset": [0, 1, 0], "tint": "#ff0000",
       "points": ["Canvas/PlayButton", "Menu"], "templ": "prefab:Spark",
       "onClick": [{"target": "Menu", "component": "Recorder", "method": "HitWith", "arg": "play"},
                   {"target": "Menu", "method": "SetLevel"}]}]}]}
]})";

TEST_F(SceneFiles, FieldsReferencesPrefabsAndSceneActionsLoad) {
  Write("prefabs/Spark.json", R"({"name": "Spark", "tag": "effect", "children": [{"name": "Glow"}],
                                  "components": [{"type": "Recorder", "label": "spark", "partner": "Glow"}]})");
  LogCapture log;
  ASSERT_TRUE(engine.scenes().LoadNowFromText(kMenu, "menu.json"));
  // The load's result alone is not enough: it is true even when faulty parts were skipped. An
  // empty log shows that nothing was.
  EXPECT_EQ(log.Text(), "");
  GameObject* button = GameObject::Find("Canvas/PlayButton");
  ASSERT_NE(button, nullptr);
  auto* c = button->GetComponent<Clicker>();
  ASSERT_NE(c, nullptr);
  EXPECT_FLOAT_EQ(c->speed, 2.5f);
  EXPECT_EQ(c->count, 3);
  EXPECT_TRUE(c->flag);
  EXPECT_FLOAT_EQ(c->tint.r, 1);
  EXPECT_FLOAT_EQ(c->tint.g, 0);
  ASSERT_EQ(c->points.size(), 2u);
  EXPECT_EQ(c->points[1].get(), &GameObject::Find("Menu")->transform());
  // The file's rotation is in degrees: 90 about y turns forward on to +x. Read as radians, x would
  // come out near 0.89.
  EXPECT_NEAR(button->transform().forward().x, 1, 1e-5);
  // The prefab is a hidden template: not findable, never awake, copies wake.
  ASSERT_TRUE(c->templ);
  EXPECT_EQ(GameObject::FindWithTag("effect"), nullptr);
  EXPECT_TRUE(EntriesOf("spark").empty());
  GameObject* spark = Instantiate(*c->templ.get(), nullptr);
  // The prefab's "partner" path is resolved inside the prefab, and copying must redirect it: the
  // copy refers to its own Glow, not the template's.
  EXPECT_EQ(spark->GetComponent<Recorder>()->partner.get(), &spark->transform().GetChild(0)->gameObject());
  EXPECT_EQ(EntriesOf("spark").front(), "awake");

  c->Click();
  EXPECT_EQ(EntriesOf("menu").back(), "level:25");  // no own arg: the caller's value
  // The actions ran in file order, so "hit:play" sits just before the last entry.
  EXPECT_EQ(EntriesOf("menu")[EntriesOf("menu").size() - 2], "hit:play");
}

// The second action deactivates the very object whose component is running the list. Both effects
// must still hold afterwards, and the button is merely inactive, so the pointer to it stays good.
TEST_F(SceneFiles, AnActionShowsOrHidesItsTargetObject) {
  LogCapture log;
  ASSERT_TRUE(engine.scenes().LoadNowFromText(R"({"objects": [
    {"name": "Dialog", "active": false},
    {"name": "Button", "components": [{"type": "Clicker", "onClick": [
      {"target": "Dialog", "component": "GameObject", "method": "SetActive", "arg": true},
      {"target": "Button", "component": "GameObject", "method": "SetActive", "arg": false}]}]}]})",
                                              "dialog.json"));
  EXPECT_EQ(log.Text(), "");
  GameObject* button = GameObject::Find("Button");
  button->GetComponent<Clicker>()->Click();
  EXPECT_TRUE(engine.activeScene().FindPath("Dialog")->activeSelf());
  EXPECT_FALSE(button->activeSelf());
}

struct BadCase {
  // Becomes the test's name suffix, so it must be unique and made of letters, digits or
  // underscores, as GoogleTest requires.
  const char* name;
  const char* text;
  const char* expected;  // part of the message
};

// SceneFiles is already a Test, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second Test base.
class SceneFileErrors : public SceneFiles, public ::testing::WithParamInterface<BadCase> {};

// Just the message is checked, not the load's result, since a load with a faulty part can still
// succeed.
TEST_P(SceneFileErrors, AreReportedWithFileObjectPathAndField) {
  LogCapture log;
  engine.scenes().LoadNowFromText(GetParam().text, "level.json");
  EXPECT_NE(log.Text().find(GetParam().expected), std::string::npos) << log.Text();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneFileErrors,
    ::testing::Values(
        BadCase{"Malformed", "{\"objects\": [\n  {\"name\": \"A\",, }\n]}", "level.json: line 2, column 16: malformed JSON"},
        BadCase{"UnknownType", R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})",
                "level.json: A/B: unknown component type 'Nope'"},
        BadCase{"UnknownField", R"({"objects": [{"name": "A", "components": [{"type": "Clicker", "sped": 1}]}]})",
                "level.json: A: field 'sped': unknown field of Clicker"},
        BadCase{"WrongValueType", R"({"objects": [{"name": "A", "components": [{"type": "Clicker", "count": "three"}]}]})",
                "level.json: A: field 'count': expected an integer, got a string"},
        BadCase{"WrongVectorShape", R"({"objects": [{"name": "A", "position": [1, 2]}]})",
                "level.json: A: field 'position': expected [x, y, z], got an array"},
        BadCase{"DanglingReference", R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "partner": "Canvas/Gone"}]}]})",
                "level.json: A: field 'partner': dangling reference 'Canvas/Gone'"},
        BadCase{"WrongComponentAtPath", R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "partnerRecorder": "B"}]}, {"name": "B"}]})",
                "no component of the field's type"},
        BadCase{"ActionWithoutMethod", R"({"objects": [{"name": "A", "components": [{"type": "Clicker", "onClick": [{"target": "A", "method": "Fly"}]}]}]})",
                "level.json: A: field 'onClick': object 'A' has no component with a scene-callable method 'Fly'"},
        BadCase{"ObjectMethodOtherThanSetActive", R"({"objects": [{"name": "A", "components": [{"type": "Clicker", "onClick": [{"target": "A", "component": "GameObject", "method": "Destroy"}]}]}]})",
                "level.json: A: field 'onClick': a scene action on the object itself can only call SetActive"},
        BadCase{"UnknownPrefab", R"({"objects": [{"prefab": "Ghost"}]})", "content/prefabs/Ghost.json: prefab file not found"},
        BadCase{"NotASceneFile", R"([1, 2, 3])", "level.json: a scene file is an object with an \"objects\" array"},
        BadCase{"NumberBeyondDouble", "{\"objects\": [\n {\"name\": \"A\", \"position\": [1e400, 0, 0]}]}",
                "level.json: line 2, column 29: malformed JSON: number overflow parsing '1e400'"},
        BadCase{"NumberBeyondFloat", R"({"objects": [{"name": "A", "position": [0, 1e39, 0]}]})",
                "level.json: A: field 'position': the number 1e+39 is beyond the range of a float"},
        BadCase{"FieldBeyondFloat", R"({"objects": [{"name": "A", "components": [{"type": "Clicker", "speed": -4e38}]}]})",
                "level.json: A: field 'speed': the number -4e+38 is beyond the range of a float"},
        BadCase{"ScaleBeyondFloat", R"({"objects": [{"name": "A", "scale": 1e300}]})",
                "level.json: A: field 'scale': the number 1e+300 is beyond the range of a float"}),
    [](const ::testing::TestParamInfo<BadCase>& p) { return std::string(p.param.name); });

// The unknown component is dropped whole, but a bad value costs just its own field: count keeps
// its default of 0, and speed, which comes after it, is still read.
TEST_F(SceneFiles, AFaultyPartIsSkippedAndTheRestLoads) {
  LogCapture log;
  ASSERT_TRUE(engine.scenes().LoadNowFromText(
      R"({"objects": [{"name": "A", "components": [{"type": "Nope"}, {"type": "Clicker", "count": "x", "speed": 4}]},
                      {"name": "B"}]})",
      "level.json"));
  auto* c = GameObject::Find("A")->GetComponent<Clicker>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->count, 0);
  EXPECT_FLOAT_EQ(c->speed, 4);
  EXPECT_NE(GameObject::Find("B"), nullptr);
}

// Of four children, three are no objects and one is, so exactly one remains. A child without a
// name appears in the message's path as "GameObject".
TEST_F(SceneFiles, APrefabChildThatIsNoObjectIsSkipped) {
  Write("prefabs/Odd.json", R"({"name": "Odd", "children": [42, {"name": "Fine"}, [1], "text"]})");
  LogCapture log;
  ASSERT_TRUE(engine.scenes().LoadNowFromText(R"({"objects": [{"prefab": "Odd"}]})", "level.json"));
  EXPECT_NE(log.Text().find("content/prefabs/Odd.json: Odd/GameObject: an object must be a JSON object, got an integer"),
            std::string::npos) << log.Text();
  EXPECT_NE(log.Text().find("got an array"), std::string::npos) << log.Text();
  GameObject* odd = GameObject::Find("Odd");
  ASSERT_NE(odd, nullptr);
  ASSERT_EQ(odd->transform().childCount(), 1);
  EXPECT_EQ(odd->transform().GetChild(0)->gameObject().name(), "Fine");
}

TEST_F(SceneFiles, NestingBeyondTheLimitIsRefusedNotOverflowed) {
  // Far deeper than any stack would take with one frame per level.
  constexpr int kDepth = 50000;
  // Builds one chain of 50000 objects, each the sole child of the one before, followed by a second
  // root that shows whether loading goes on after the refusal.
  std::string text = R"({"objects": [)";
  for (int i = 0; i < kDepth; ++i) text += R"({"name": "N", "children": [)";
  for (int i = 0; i < kDepth; ++i) text += "]}";
  text += R"(, {"name": "After"}]})";
  for (const char* where : {"scene", "prefab"}) {
    SCOPED_TRACE(where);
    // A new capture for each round, so the scene's message cannot satisfy the prefab's check.
    LogCapture log;
    if (std::string(where) == "scene") {
      ASSERT_TRUE(engine.scenes().LoadNowFromText(text, "deep.json"));
      EXPECT_NE(GameObject::Find("After"), nullptr) << "the rest of the file loads";
    } else {
      // Cuts off the 13 characters of the opening {"objects": [ and the 21 of the tail from the
      // comma before "After" to the end, which leaves the outermost N object. Changing either
      // literal means changing these numbers.
      Write("prefabs/Deep.json", text.substr(13, text.size() - 13 - 21));  // the first root as a prefab
      ASSERT_TRUE(engine.scenes().LoadNowFromText(R"({"objects": [{"prefab": "Deep"}]})", "level.json"));
    }
    EXPECT_NE(log.Text().find("children nested deeper than " + std::to_string(SceneBuilder::kMaxDepth) + " levels"),
              std::string::npos) << log.Text().substr(0, 300);
    int depth = 0;
    // Walks down the first children and counts the root as 1, so the limit is the number of
    // objects kept in the chain, not the number of steps between them.
    for (const Transform* t = &GameObject::Find("N")->transform(); t; t = t->childCount() ? t->GetChild(0) : nullptr) ++depth;
    EXPECT_EQ(depth, SceneBuilder::kMaxDepth);
  }
}

TEST_F(SceneFiles, LoadByNameAndIndexReplacesTheSceneAtTheEndOfTheFrame) {
  Write("scenes/First.json", R"({"objects": [{"name": "One", "components": [{"type": "Recorder", "label": "one"}]}]})");
  Write("scenes/Second.json", R"({"objects": [{"name": "Two"}]})");
  // A scene's build index is its position in this list: First is 0 and Second is 1.
  SceneManager::SetBuildScenes({"First", "Second"});
  ASSERT_TRUE(engine.scenes().LoadNow("First"));
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
  SceneManager::LoadScene(1);
  EXPECT_NE(GameObject::Find("One"), nullptr);  // until the frame ends
  engine.RunFrame(0.016f);
  EXPECT_EQ(GameObject::Find("One"), nullptr);
  EXPECT_NE(GameObject::Find("Two"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
  EXPECT_EQ(EntriesOf("one").back(), "destroy");

  LogCapture log;
  // The request itself reports nothing to the caller; the load is tried when the frame runs, so
  // the log is checked after RunFrame.
  SceneManager::LoadScene("Missing");
  engine.RunFrame(0.016f);
  EXPECT_NE(GameObject::Find("Two"), nullptr);  // a failed load leaves the scene as it was
  EXPECT_TRUE(log.Contains("content/scenes/Missing.json: scene file not found"));
}

TEST_F(SceneFiles, AsyncLoadProgressMovesFrameByFrameAndStaticsSurvive) {
  std::string big = R"({"objects": [)";
  const int objects = SceneManager::kObjectsPerSlice * 4;
  // The raw string ends inside the name, and the number and closing quote are added after it,
  // giving {"name": "O0"}, then ,{"name": "O1"} and so on. The comma is left out before the first
  // entry.
  for (int i = 0; i < objects; ++i) big += std::string(i ? "," : "") + R"({"name": "O)" + std::to_string(i) + "\"}";
  big += "]}";
  Write("scenes/Big.json", big);
  // "Start" has no file here; it just takes index 0 so that Big is loaded by index 1.
  SceneManager::SetBuildScenes({"Start", "Big"});
  static int survivor = 0;
  // Assigned apart from the initialiser, which runs once per process, so a repeated run starts
  // from 42 as well.
  survivor = 42;
  auto op = SceneManager::LoadSceneAsync(1);
  std::vector<float> seen;
  // The bound of 20 frames turns a load that never finishes into a failed check instead of an
  // endless loop.
  for (int frame = 0; frame < 20 && !op->isDone(); ++frame) {
    engine.RunFrame(0.016f);
    seen.push_back(op->progress());
  }
  ASSERT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(seen.back(), 1.0f);
  EXPECT_GE(seen.size(), 5u);  // parse, four slices, activation
  // Strictly greater: a frame that made no progress would fail too.
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
  EXPECT_EQ(SceneManager::GetActiveScene().objectCount(), static_cast<size_t>(objects));
  EXPECT_EQ(survivor, 42);
}

TEST_F(SceneFiles, ContentPathsThatLeaveTheFolderAreRefused) {
  Write("lang.txt", "k\tv\n");
  std::string text;
  // The name is given without its extension; ReadText finds lang.txt.
  EXPECT_TRUE(Resources::ReadText("lang", text));
  EXPECT_EQ(text, "k\tv\n");
  LogCapture log;
  // A climb at the start, an absolute path, a climb hidden in the middle that ends above the root,
  // and a backslash.
  for (const char* bad : {"../etc/passwd", "/etc/passwd", "scenes/../../x", "a\\b"}) {
    EXPECT_FALSE(Resources::Resolve(bad).has_value()) << bad;
    EXPECT_FALSE(Resources::ReadText(bad, text)) << bad;
  }
  EXPECT_TRUE(log.Contains("refused path"));
}

// Content is read through SDL's file streams, as the phone reads the APK's assets: whole binary
// files, a content root relative to the working folder (the phone's is empty), and folders that
// are not files.
TEST_F(SceneFiles, ContentFilesAreReadWholeThroughFileStreams) {
  std::string binary(70000, '\0');
  // The pattern repeats every 251 bytes, which does not divide the usual power-of-two block sizes,
  // so a lost or doubled block shows up: 4096 bytes would shift it by 80. It also places a NUL at
  // every 251st byte.
  for (size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>(i * 7 % 251);
  std::ofstream(root_ / "scenes" / "blob.bin", std::ios::binary) << binary;
  // Named like a scene file, so that a look-up which adds the extension does reach it and must
  // notice that it is a folder.
  std::filesystem::create_directories(root_ / "scenes" / "folder.json");

  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(Resources::ReadBytes("scenes/blob.bin", bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), binary) << "longer than one read, NUL bytes kept";
  EXPECT_FALSE(Resources::ReadBytes("scenes/missing.bin", bytes));
  EXPECT_FALSE(Resources::Exists("scenes/folder")) << "a folder is not a file";
  std::string text;
  EXPECT_FALSE(Resources::ReadText("scenes/folder", text));

  // The working folder belongs to the whole process. It has to be restored before TearDown deletes
  // root_, and the checks in between are EXPECTs, which do not leave the test early and skip that
  // step.
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(root_);
  Resources::SetContentRoot("");
  EXPECT_TRUE(Resources::Exists("scenes/blob.bin"));
  EXPECT_TRUE(Resources::ReadBytes("scenes/blob.bin", bytes));
  EXPECT_EQ(bytes.size(), binary.size());
  EXPECT_FALSE(Resources::Resolve("/scenes/blob.bin").has_value()) << "still no absolute paths";
  std::filesystem::current_path(previous);
}

}  // namespace
