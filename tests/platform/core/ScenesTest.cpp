/*
 * Follows an engine through scene changes: loads by name and by build position, objects kept
 * across them, and what happens when the build list or a request is bad. Controller publishes
 * itself in a run static and Music notes, at each load it hears of, whether that controller is
 * still alive. Later tests check the order of the load hook, that a new engine resets the run
 * statics, and that equal random seeds repeat. A load asked for with loadScene takes effect in the
 * next runFrame, so the tests run a frame before looking at its result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "HookRecorder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/RunStatic.h"
#include "platform/core/TypeRegistry.h"
#include "support/ScratchFolder.h"

using blz::Engine;
using blz::SceneObject;

namespace {

// Registers itself on creation, like a scene's controller.
class Controller : public blz::Behaviour {
 public:
  static inline blz::RunStatic<blz::Ref<Controller>> instance;
  static inline blz::RunStatic<int> created{0};
  void onCreate() override {
    // The latest controller created takes the place of the one before. A Ref turns false once its
    // object is destroyed, so nothing has to clear this by hand.
    instance = blz::Ref<Controller>(this);
    created = created + 1;
  }
};

// Kept across loads; on each load it looks for the new scene's controller.
class Music : public blz::Behaviour {
 public:
  std::vector<std::string> seen;
  void onSceneLoaded(const std::string& scene, int index) override {
    // False both when no controller was ever set and when the last one went away with its scene.
    const bool hasController = static_cast<bool>(Controller::instance.get());
    seen.push_back(scene + "#" + std::to_string(index) + (hasController ? "+controller" : ""));
  }
};

class ScenesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    blz::TypeRegistry::global().component<Controller>("Controller");
    blz::TypeRegistry::global().component<Music>("Music");
  }
  void SetUp() override { blz::Log::setEcho(false); }
  static blz::EngineConfig config() {
    blz::EngineConfig c;
    c.contentDir = std::string(BLZ_SOURCE_DIR) + "/tests/platform/core/fixtures/content";
    return c;
  }
};

TEST_F(ScenesTest, BuildListLoadsByNameAndPositionAtEndOfFrameKeepingKeptObjects) {
  Engine engine(config());
  // The position in this list is the scene's index: Depot is 0 and Yard is 1.
  ASSERT_EQ(engine.buildList(), (std::vector<std::string>{"Depot", "Yard"}));
  engine.loadSceneNow("Depot");
  EXPECT_EQ(engine.activeSceneName(), "Depot");
  EXPECT_EQ(engine.activeSceneIndex(), 0);

  SceneObject& musicObject = engine.createObject("Music");
  auto& music = musicObject.addComponent<Music>();
  engine.keepAcrossLoads(musicObject);
  SceneObject& controllerObject = *engine.find("DepotRoot");
  controllerObject.addComponent<Controller>();
  // Held only to see the object go: after the load this must be false, while a fresh reference to
  // the kept music object is still true.
  blz::Ref<SceneObject> oldRoot(controllerObject);

  engine.loadScene(1);
  EXPECT_EQ(engine.activeSceneName(), "Depot");  // carried out at the end of the frame
  engine.runFrame();
  EXPECT_EQ(engine.activeSceneName(), "Yard");
  EXPECT_FALSE(oldRoot);
  EXPECT_TRUE(blz::Ref<SceneObject>(musicObject));
  EXPECT_FALSE(Controller::instance.get()) << "the old scene's controller counts as none";
  // One entry, for Yard at index 1. It has no "+controller", so Depot's controller was already
  // gone when the hook ran.
  EXPECT_EQ(music.seen, (std::vector<std::string>{"Yard#1"}));

  engine.loadScene("Depot");
  engine.runFrame();
  EXPECT_EQ(engine.activeSceneIndex(), 0);
  engine.loadScene(7);
  // No frame has run since the request, so a position outside the list is reported by the call
  // itself.
  EXPECT_TRUE(blz::Log::contains("no scene at build position 7"));
  engine.loadScene("Nowhere");
  engine.runFrame();
  EXPECT_TRUE(blz::Log::contains("there is no scene named \"Nowhere\""));
  EXPECT_EQ(engine.activeSceneName(), "Depot");

  // A name asked for during the run comes from the content: a path out of content/scenes/ (or
  // any file's path) is refused, and the scene stays.
  const std::string outside = config().contentDir.string() + "/scenes/Yard.json";
  for (const std::string& path :
       {outside, std::string("../scenes/Yard"), std::string("Yard.json")}) {
    engine.loadScene(path);
    engine.runFrame();
    EXPECT_TRUE(blz::Log::contains("\"" + path +
                                   "\" is not the name of a scene in content/scenes/: only the "
                                   "program's own --scene FILE loads a scene from a file"))
        << path;
    EXPECT_EQ(engine.activeSceneName(), "Depot") << path;
  }
}

// A damaged build list stops the engine's creation with one message naming the file and entry.
TEST_F(ScenesTest, ADamagedBuildListNamesItsFileAndEntry) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"first": "Depot"})", "build.json: the build list must be a list"},
      {R"(["Depot", 7])", "build.json: [1]: expected a scene name, got 7"},
      {R"(["Depot", ""])", "build.json: [1]: expected a scene name, got \"\""},
      // An entry is a name inside content/scenes/, not a path out of it.
      {R"(["../../Depot"])",
       "build.json: [0]: expected a scene name, got \"../../Depot\": a scene"},
      {R"(["Depot", "/dev/zero"])", "build.json: [1]: expected a scene name, got \"/dev/zero\""},
      {R"(["Depot.json"])", "build.json: [0]: expected a scene name, got \"Depot.json\""},
  };
  const blz::test::ScratchFolder scratch("damaged-build-list");
  const std::filesystem::path& content = scratch.path();
  std::filesystem::create_directories(content / "scenes");
  for (const auto& [list, message] : cases) {
    // Opening the stream empties the file, so each case replaces the list of the one before, and
    // it is closed before the engine reads it.
    std::ofstream(content / "scenes" / "build.json") << list;
    blz::EngineConfig damaged;
    damaged.contentDir = content;
    try {
      Engine engine(damaged);
      ADD_FAILURE() << list << ": accepted";
    } catch (const blz::SceneLoadError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
}

TEST_F(ScenesTest, SceneLoadedRunsAfterCreationAndBeforeFirstFrames) {
  std::vector<std::string> hooks;  // outlives the engine, whose teardown still reports
  Engine engine(config());
  SceneObject& keeper = engine.createObject("Keeper");
  keeper.addComponent<HookRecorder>(&hooks);
  engine.keepAcrossLoads(keeper);
  engine.runFrame();
  // Drops what the recorder noted on creation and in the first frame, leaving only the hooks of
  // the load that follows.
  hooks.clear();
  engine.loadSceneNow("Depot");
  EXPECT_EQ(hooks, (std::vector<std::string>{"Keeper.loaded:Depot"}));
}

TEST_F(ScenesTest, NewEngineIsANewRunResettingRunStatics) {
  {
    // The inner scope ends the first run before the second engine is made. The count of 1 shows
    // there was something to reset.
    Engine engine(config());
    engine.createObject("C").addComponent<Controller>();
    EXPECT_EQ(Controller::created.get(), 1);
  }
  Engine second(config());
  EXPECT_EQ(Controller::created.get(), 0);
  EXPECT_FALSE(Controller::instance.get());
}

TEST_F(ScenesTest, SeededRandomRepeats) {
  blz::Random a(42), b(42);
  for (int i = 0; i < 100; ++i) {
    const int n = a.intInRange(3, 7);
    EXPECT_EQ(n, b.intInRange(3, 7));
    EXPECT_GE(n, 3);
    // The upper end is left out, so 3 to 7 gives 3, 4, 5 or 6. An empty range such as 5 to 5 gives
    // its lower end, as checked after the loop.
    EXPECT_LT(n, 7);
    const float f = a.floatInRange(-2, 2);
    EXPECT_EQ(f, b.floatInRange(-2, 2));
    EXPECT_LE(glm::length(a.pointInUnitSphere()), 1.0f);
    // Drawn and thrown away to keep b in step with a, which has just drawn a point. Without it the
    // two sequences would part in the next round.
    b.pointInUnitSphere();
  }
  EXPECT_EQ(a.intInRange(5, 5), 5);
}

}  // namespace
