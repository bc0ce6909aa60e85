/*
 * Loads JSON scenes and templates through an Engine and checks both the objects that come out and
 * the messages of loads that fail. The fixture registers Siren, Stage and Station once in the
 * global type registry, which gives the loader the names to match against the JSON. Scenes come
 * from the fixtures' content folder or from text that write() puts in a scratch folder and hands
 * back as a path. Failures of loadSceneNow and copyTemplate arrive as SceneLoadError, while a
 * scene asked for with loadScene fails during runFrame and is only logged.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Binding.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Template.h"
#include "platform/core/TypeRegistry.h"
#include "support/ScratchFolder.h"

using blz::Engine;
using blz::SceneObject;

namespace {

enum class Siren { Off, Wail, Yelp };

// A record held by value in a list. Its marker makes the loader resolve a reference inside a list
// element, so an error there has to name the index as well as the field, as in "stages: [1]:
// marker".
struct Stage {
  float seconds = 0;
  std::string title;
  blz::Ref<SceneObject> marker;
};

// Carries a field of each kind the tests load: plain values, an enum, references to an object and
// to a component, lists, a template name and a binding. The members rang and dispatched are not
// registered as fields; they record what the bindings called.
class Station : public blz::Behaviour {
 public:
  bool open = false;
  int trucks = 0;
  float water = 0;
  std::string motto;
  glm::vec3 gate{0};
  // glm's constructor takes w first, so this is the identity rotation.
  glm::quat facing{1, 0, 0, 0};
  blz::Color paint;
  Siren siren = Siren::Off;
  blz::Ref<SceneObject> yard;
  blz::Ref<Station> twin;
  std::vector<Stage> stages;
  std::vector<blz::Ref<SceneObject>> bays;
  blz::AssetRef<blz::Template> effect;  // copied during play, as a fire's steam is
  blz::Binding onAlarm;
  int rang = 0;
  SceneObject* dispatched = nullptr;
  // The three operations take a number, nothing and an object, so a binding's argument can be
  // checked against what its operation accepts: Ring given an object is refused at load.
  void Ring(int times) { rang += times; }
  void Sound() { ++rang; }
  void Dispatch(SceneObject& truck) { dispatched = &truck; }
};

class SceneLoaderTest : public ::testing::Test {
 protected:
  // Runs once, before the first test's fixture and its engine are built, so the types are known by
  // the time a scene is loaded.
  static void SetUpTestSuite() {
    auto& r = blz::TypeRegistry::global();
    r.enumeration<Siren>("Siren",
                         {{"Off", Siren::Off}, {"Wail", Siren::Wail}, {"Yelp", Siren::Yelp}});
    r.record<Stage>("Stage")
        .field("seconds", &Stage::seconds)
        .field("title", &Stage::title)
        .field("marker", &Stage::marker);
    // The order of these fields shows in the unknown-field message, which lists them from open to
    // onAlarm. The tests compare that text, so a field added, moved or renamed here changes the
    // expected messages below.
    r.component<Station>("Station")
        .field("open", &Station::open)
        .field("trucks", &Station::trucks)
        .field("water", &Station::water)
        .field("motto", &Station::motto)
        .field("gate", &Station::gate)
        .field("facing", &Station::facing)
        .field("paint", &Station::paint)
        .field("siren", &Station::siren)
        .field("yard", &Station::yard)
        .field("twin", &Station::twin)
        .field("stages", &Station::stages)
        .field("bays", &Station::bays)
        .field("effect", &Station::effect)
        .field("onAlarm", &Station::onAlarm)
        .op("Ring", &Station::Ring)
        .op("Sound", &Station::Sound)
        .op("Dispatch", &Station::Dispatch);
  }
  void SetUp() override { blz::Log::setEcho(false); }

  static std::string dir() {
    return std::string(BLZ_SOURCE_DIR) + "/tests/platform/core/fixtures/";
  }
  blz::test::ScratchFolder scratch{"scenes"};
  // config() is static, so it can be called while the members are still being initialised. The
  // scratch folder is declared first and therefore outlives the engine.
  Engine engine{config()};
  static blz::EngineConfig config() {
    blz::EngineConfig c;
    c.contentDir = dir() + "content";
    return c;
  }

  // Returns the full path, which loadSceneNow takes in place of a scene name. A name with a folder
  // in it needs that folder to exist already, because an ofstream does not create one and the
  // failure would go unnoticed here.
  std::string write(const std::string& name, const std::string& text) {
    const std::string file = (scratch / name).string();
    // The temporary stream closes at the end of the statement, so the text is on file before the
    // caller loads it.
    std::ofstream(file) << text;
    return file;
  }
};

TEST_F(SceneLoaderTest, LoadsEveryFieldKindTemplatesAndReferences) {
  engine.loadSceneNow(dir() + "content/scenes/Station.json");
  SceneObject* main = engine.find("Main");
  ASSERT_NE(main, nullptr);
  // The pointer is checked with ASSERT because the lines after it go through it; a plain EXPECT
  // would carry on into a null dereference.
  auto* s = main->component<Station>();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->open);
  EXPECT_EQ(s->trucks, 2);
  EXPECT_FLOAT_EQ(s->water, 7.5f);
  EXPECT_EQ(s->motto, "Brave");
  EXPECT_EQ(s->gate, glm::vec3(1, 2, 3));
  // The angle is worked back out of a quaternion, so it is compared within a tolerance.
  EXPECT_NEAR(blz::eulerFromQuat(s->facing).y, 90, 1e-3);
  EXPECT_EQ(s->paint, blz::Color(1, 0, 0, 1));
  EXPECT_EQ(s->siren, Siren::Yelp);
  EXPECT_EQ(blz::name(s->siren), "Yelp");
  EXPECT_EQ(s->yard.get(), engine.find("Main/Yard"));
  ASSERT_TRUE(s->twin);
  // A reference to a component leads back to the object that carries it, here North, the template
  // instance examined below.
  EXPECT_EQ(s->twin->object().name(), "North");
  ASSERT_EQ(s->stages.size(), 2u);
  EXPECT_EQ(s->stages[1].title, "Hose");
  EXPECT_EQ(s->stages[1].marker.get(), engine.find("Main/Yard"));
  ASSERT_EQ(s->bays.size(), 2u);

  // The template instance: overrides applied, its own references relative to its root.
  SceneObject* north = engine.find("North");
  ASSERT_NE(north, nullptr);
  EXPECT_EQ(north->localPosition(), glm::vec3(0, 0, 50));
  auto* ns = north->component<Station>();
  EXPECT_EQ(ns->trucks, 9);
  // The instance's yard must be the Garage under North itself. Looking below north rather than
  // through the whole scene shows that the template's path was resolved from the instance's root.
  EXPECT_EQ(ns->yard.get(), north->findChild("Garage"));
  EXPECT_FALSE(north->findChild("Garage")->activeFlag());

  // The alarm belongs to Main but the count rises on North's Station, so the binding has reached a
  // component of another object.
  s->onAlarm.invoke();
  EXPECT_EQ(ns->rang, 3);
}

TEST_F(SceneLoaderTest, ABindingPassesAnObjectOfTheScene) {
  // The binding's target is written as an object path, a colon and a component type, and its
  // argument as an object path of its own. Truck stands beside A rather than below it, so both
  // paths start at the scene's top level.
  engine.loadSceneNow(write("dispatch.json", R"({"objects": [{"name": "Truck"}, {"name": "A",
      "components": [{"type": "Station", "onAlarm": {"target": "A:Station", "op": "Dispatch",
                                                      "arg": {"object": "Truck"}}}]}]})"));
  auto* station = engine.find("A")->component<Station>();
  EXPECT_TRUE(station->onAlarm.invoke());
  EXPECT_EQ(station->dispatched, engine.find("Truck"));
}

TEST_F(SceneLoaderTest, TemplateCopiedAtRunTimeAtAPose) {
  SceneObject& copy = engine.copyTemplate("Firehouse", {5, 0, 0}, blz::quatFromEuler({0, 180, 0}));
  EXPECT_EQ(copy.position(), glm::vec3(5, 0, 0));
  EXPECT_TRUE(copy.activeInScene());
  // The copy's reference must lead to its own Garage, as with an instance placed by a scene file.
  EXPECT_EQ(copy.component<Station>()->yard.get(), copy.findChild("Garage"));
}

// One damaged scene and a piece of the message it must give. The piece may stop early: the
// unknown-field case ends at "motto", though the full message goes on through the remaining
// fields.
struct BrokenCase {
  const char* label;
  const char* json;
  const char* message;      // the text after the file name
  bool inTemplate = false;  // then the message names the template's file instead
};

TEST_F(SceneLoaderTest, BrokenScenesGiveOneClearMessage) {
  // Positions in the messages can be checked by hand: in the malformed scene the first comma after
  // "A" is character 27 and the second, which the parser rejects, is character 28. The numbers
  // fail at different stages. 3000000000 is above the int limit of 2147483647, and 1e300 is a
  // valid double but too large for a float, so both are refused with the field's name; 1e400 does
  // not fit a double either, so the JSON parser itself reports it and no field is named.
  const BrokenCase cases[] = {
      {"malformed", "{\"objects\": [ {\"name\": \"A\",, } ]}", "parse error at line 1, column 28"},
      {"unknown component", R"({"objects": [{"name": "A", "components": [{"type": "Hydrant"}]}]})",
       "A: unknown component type \"Hydrant\""},
      {"unknown field",
       R"({"objects": [{"name": "A", "components": [{"type": "Station", "hoses": 3}]}]})",
       "A: Station: unknown field \"hoses\" (its fields: open, trucks, water, motto"},
      {"wrong type",
       R"({"objects": [{"name": "A", "components": [{"type": "Station", "trucks": "two"}]}]})",
       "A: Station.trucks: expected a whole number, got \"two\""},
      {"bad enum",
       R"({"objects": [{"name": "A", "components": [{"type": "Station", "siren": "Honk"}]}]})",
       "A: Station.siren: unknown enum member \"Honk\" of Siren"},
      {"unresolved",
       R"({"objects": [{"name": "A", "components": [{"type": "Station", "yard": "A/Nowhere"}]}]})",
       "A: Station.yard: unresolved reference \"A/Nowhere\""},
      {"unknown template", R"({"objects": [{"template": "Barn", "name": "B"}]})",
       "B: unknown template \"Barn\""},
      {"duplicate names",
       R"({"objects": [{"name": "A", "children": [{"name": "X"}, {"name": "X"}],
           "components": [{"type": "Station", "yard": "A/X"}]}]})",
       "A: Station.yard: the path is ambiguous: two objects are named \"X\""},
      {"template cycle", R"({"objects": [{"template": "LoopA", "name": "L"}]})",
       "templates/LoopB.json: LoopA/LoopB/A: template cycle: LoopA -> LoopB -> LoopA", true},
      {"missing operation",
       R"({"objects": [{"name": "A", "components": [{"type": "Station", "onAlarm": {"target": "A:Station", "op": "Explode"}}]}]})",
       "A: Station.onAlarm: no operation \"Explode\" on Station of A"},
      {"unresolved object argument",
       R"({"objects": [{"name": "A", "components": [{"type": "Station", "onAlarm": {"target": "A:Station", "op": "Dispatch", "arg": {"object": "A/Gone"}}}]}]})",
       "A: Station.onAlarm: unresolved reference \"A/Gone\""},
      {"object argument to a number",
       R"({"objects": [{"name": "A", "components": [{"type": "Station", "onAlarm": {"target": "A:Station", "op": "Ring", "arg": {"object": "A"}}}]}]})",
       "A: Station.onAlarm: operation \"Ring\" of Station cannot take"},
      {"unresolved in a list of records",
       R"({"objects": [{"name": "A", "components": [{"type": "Station", "stages": [{}, {"marker": "A/Gone"}]}]}]})",
       "A: Station.stages: [1]: marker: unresolved reference \"A/Gone\""},
      {"stage field",
       R"({"objects": [{"name": "A", "components": [{"type": "Station", "stages": [{"seconds": true}]}]}]})",
       "A: Station.stages: [0]: seconds: expected a number, got true"},
      {"instance name not a text", R"({"objects": [{"template": "Firehouse", "name": 3}]})",
       "?: \"name\" must be a text"},
      {"override not an object",
       R"({"objects": [{"template": "Firehouse", "name": "F", "overrides": {"": {"Station": 5}}}]})",
       "F: Station: overrides: a component's values must be a JSON object"},
      {"whole number out of range",
       R"({"objects": [{"name": "A", "components": [{"type": "Station", "trucks": 3000000000}]}]})",
       "A: Station.trucks: expected a whole number from -2147483648 to 2147483647"},
      {"number out of range",
       R"({"objects": [{"name": "A", "components": [{"type": "Station", "water": 1e300}]}]})",
       "A: Station.water: expected a number within the range of a float"},
      {"scale out of range", R"({"objects": [{"name": "A", "scale": -1e100}]})",
       "A: scale: expected a number within the range of a float"},
      {"number too large to read", R"({"objects": [{"name": "A", "scale": 1e400}]})",
       "number overflow parsing '1e400'"},
      {"settings not an object", R"({"settings": [1, 2], "objects": []})",
       "\"settings\" must be a JSON object"},
      {"template outside its folder",
       R"({"objects": [{"template": "../scenes/Station", "name": "T"}]})",
       "T: unknown template \"../scenes/Station\""},
      {"template by absolute path", R"({"objects": [{"template": "/etc/hostname", "name": "T"}]})",
       "T: unknown template \"/etc/hostname\""},
  };
  for (const BrokenCase& c : cases) {
    const std::string file =
        write(std::string("broken-") + std::to_string(&c - cases) + ".json", c.json);
    try {
      engine.loadSceneNow(file);
      ADD_FAILURE() << c.label << ": loaded without error";
    } catch (const blz::SceneLoadError& e) {
      const std::string what = e.what();
      if (!c.inTemplate) {
        // rfind with position 0 can match only at the start, so this asks that the message begin
        // with the scene's path.
        EXPECT_EQ(what.rfind(file, 0), 0u) << c.label << ": " << what;
      }
      EXPECT_NE(what.find(c.message), std::string::npos) << c.label << ": " << what;
    }
  }
  // The cases share one engine, so an object left over from an earlier failure would still be
  // among the roots here.
  EXPECT_TRUE(engine.roots().empty()) << "a failed load must leave nothing behind";
}

// Damage that would overflow the stack or a file-system call ends in a message, not a crash.
TEST_F(SceneLoaderTest, DeepNestingAndLongNamesGiveAMessage) {
  std::string nested = R"({"objects": [)";
  // Each round opens an object and a list, so 5000 rounds give about 10000 open levels, far beyond
  // the limit of 256. The second loop closes them in the reverse order, which keeps the text well
  // formed: the depth alone is at fault.
  for (int i = 0; i < 5000; ++i) nested += R"({"name": "N", "children": [)";
  for (int i = 0; i < 5000; ++i) nested += "]}";
  nested += "]}";
  // Longer than the 255 bytes Linux file systems commonly allow for one name and than its
  // 4096-byte path limit, so a file-system call given this name would itself fail.
  const std::string longName(5000, 'x');
  struct Case {
    const char* label;
    // The load is stored and not run yet, so that it happens inside the try below. The lambdas
    // refer to nested and longName, which stay alive until the loop has ended.
    std::function<void()> load;
    std::string message;
  };
  const Case cases[] = {
      {"nested thousands deep", [&] { engine.loadSceneNow(write("deep.json", nested)); },
       "values are nested more than 256 deep"},
      {"long scene name", [&] { engine.loadSceneNow(longName); }, "there is no scene named"},
      {"long template name",
       [&] {
         engine.loadSceneNow(write("long-template.json", R"({"objects": [{"template": ")" +
                                                             longName + R"(", "name": "T"}]})"));
       },
       "T: unknown template"},
  };
  for (const Case& c : cases) {
    try {
      c.load();
      ADD_FAILURE() << c.label << ": loaded without error";
    } catch (const blz::SceneLoadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << c.label << ": " << e.what();
    }
  }
  // Copying during play looks the name up without a scene file, so the long name is tried on that
  // way in too.
  EXPECT_THROW(engine.copyTemplate(longName, {}, {}), blz::SceneLoadError);
}

// The limit itself: a value inside 256 lists reads, inside 257 it does not.
TEST_F(SceneLoaderTest, NestingIsCappedAt256OpenListsAroundAValue) {
  // Wraps the inner text in that many lists: a depth of 2 around 1 gives [[1]].
  auto lists = [](int depth, const std::string& inner) {
    return std::string(depth, '[') + inner + std::string(depth, ']');
  };
  const nlohmann::json read = blz::SceneLoader::parseFile(write("d256.json", lists(256, "1")));
  const nlohmann::json* inner = &read;
  // Goes down one list at a time. at() throws when there is no such element, so a document read
  // with fewer levels fails here instead of comparing the wrong value.
  for (int i = 0; i < 256; ++i) inner = &inner->at(0);
  EXPECT_EQ(*inner, 1);
  try {
    blz::SceneLoader::parseFile(write("d257.json", lists(257, "1")));
    ADD_FAILURE() << "257 deep read";
  } catch (const blz::SceneLoadError& e) {
    EXPECT_NE(std::string(e.what()).find("d257.json: values are nested more than 256 deep"),
              std::string::npos)
        << e.what();
  }
}

// An override replaces the template's value whole, references and all: a longer list of bays
// than the template's, from the scope the placement stands in.
TEST_F(SceneLoaderTest, AnOverrideReplacesATemplatesListOfReferences) {
  // write() needs the folder to be there before the template goes into it.
  std::filesystem::create_directories(scratch / "templates");
  write("templates/Depot.json", R"({"name": "Depot", "children": [{"name": "Garage"}],
      "components": [{"type": "Station", "bays": ["Garage"], "yard": "Garage"}]})");
  blz::EngineConfig content;
  // The fixture's engine reads the shared content folder, so a second engine is pointed at the
  // scratch folder to find the templates written here.
  content.contentDir = scratch.path();
  Engine own(content);
  own.loadSceneNow(write("depot.json", R"({"objects": [{"name": "A"}, {"name": "B"}, {"name": "C"},
      {"template": "Depot", "name": "D",
       "overrides": {"": {"Station": {"bays": ["A", "B", "C"], "yard": "B"}}}}]})"));
  const auto* station = own.find("D")->component<Station>();
  // Must hold before the loop indexes the list. The template has one bay and the override three,
  // so a merge by position or a list kept at its old length would show.
  ASSERT_EQ(station->bays.size(), 3u);
  // Index 0 stands for "A", 1 for "B" and 2 for "C", so the order of the references is checked as
  // well as their targets.
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(station->bays[i].get(), own.find(std::string(1, static_cast<char>('A' + i))));
  EXPECT_EQ(station->yard.get(), own.find("B"));
}

// A template a field names is only copied during play; it is checked with the scene that names
// it, as are the templates it names in turn, and a bad one fails the load naming its file.
TEST_F(SceneLoaderTest, TemplatesThatFieldsNameAreCheckedWithTheScene) {
  // Only BadPuff is damaged in itself. Flare is sound but names BadPuff in a field, and Spreads
  // names itself, which would send a check that did not remember its visited templates round
  // without end.
  std::filesystem::create_directories(scratch / "templates");
  write("templates/Puff.json", R"({"name": "Puff", "components": [{"type": "Station"}]})");
  write("templates/BadPuff.json",
        R"({"name": "BadPuff", "components": [{"type": "Station", "hoses": 3}]})");
  write("templates/Flare.json",
        R"({"name": "Flare", "components": [{"type": "Station", "effect": "BadPuff"}]})");
  write("templates/Spreads.json",
        R"({"name": "Spreads", "components": [{"type": "Station", "effect": "Spreads"}]})");
  blz::EngineConfig content;
  content.contentDir = scratch.path();
  Engine own(content);
  // The file name depends only on the effect, so a second call with the same effect rewrites the
  // same text and returns the same path. The cases below rely on that when they use
  // naming("BadPuff") both as the scene to load and as part of the expected message.
  const auto naming = [&](const std::string& effect) {
    return write("names-" + effect + ".json",
                 R"({"objects": [{"name": "A", "components": [{"type": "Station", "effect": ")" +
                     effect + R"("}]}]})");
  };
  // The part the three failures share: the template's file, then the object, component and field
  // at fault, with the full list of fields.
  const std::string badPuff =
      (scratch / "templates/BadPuff.json").string() +
      ": BadPuff: Station: unknown field \"hoses\" (its fields: open, trucks, water, motto, gate, "
      "facing, paint, siren, yard, twin, stages, bays, effect, onAlarm)";
  // The bad template is reached in three ways: named by a field of the scene, named by a field of
  // a template that the scene's field names, and named by a field of a template the scene places.
  // In the first two the message must also tell where the name stood, and for Flare that is
  // Flare's file and not the scene's.
  const std::pair<std::string, std::string> cases[] = {
      {naming("BadPuff"), badPuff + " (the template \"BadPuff\" named at " + naming("BadPuff") +
                              ": A: Station.effect)"},
      {naming("Flare"), badPuff + " (the template \"BadPuff\" named at " +
                            (scratch / "templates/Flare.json").string() +
                            ": Flare: Station.effect)"},
      {write("places-flare.json", R"({"objects": [{"template": "Flare", "name": "F"}]})"), badPuff},
  };
  for (const auto& [scene, message] : cases) {
    try {
      own.loadSceneNow(scene);
      ADD_FAILURE() << scene << ": loaded";
    } catch (const blz::SceneLoadError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
  own.loadSceneNow(naming("Puff"));
  own.loadSceneNow(naming("Spreads"));  // a template may name itself: a fire that spreads
  EXPECT_EQ(own.find("A")->component<Station>()->effect.name, "Spreads");
}

// Content is read only from regular files: a device or a pipe in a scene's place is refused at
// once with the file's name, never read without end.
TEST_F(SceneLoaderTest, AnythingButARegularFileIsRefused) {
  const std::string fifo = (scratch / "pipe.json").string();
  // Stops the test if the pipe cannot be made, since the loop would otherwise try a path that does
  // not exist. Opening a pipe for reading waits for a writer, and there is none here, so a loader
  // that opened it in the ordinary blocking way would hang.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // A device that never ends, a pipe and a folder: three things that exist under their path but
  // are not regular files.
  for (const std::string& file : {std::string("/dev/zero"), fifo, scratch.path().string()}) {
    try {
      engine.loadSceneNow(file);
      ADD_FAILURE() << file << ": loaded";
    } catch (const blz::SceneLoadError& e) {
      // The whole message is compared, so nothing may be added before the path or after the
      // reason.
      EXPECT_EQ(std::string(e.what()), file + ": not a regular file");
    }
  }
}

// Uses both ways of loading. loadSceneNow puts Good in place at once, while loadScene only asks
// for Bad; the request is carried out by runFrame, which must not throw but log the error and
// leave Good running.
TEST_F(SceneLoaderTest, FailedLoadDuringRunKeepsCurrentScene) {
  std::filesystem::create_directories(scratch / "scenes");
  write("scenes/Good.json", R"({"objects": [{"name": "Main"}]})");
  write("scenes/Bad.json", R"({"objects": [{"name": 3}]})");
  blz::EngineConfig content;
  content.contentDir = scratch.path();
  Engine running(content);
  running.loadSceneNow("Good");
  running.loadScene("Bad");
  running.runFrame();
  EXPECT_EQ(running.activeSceneName(), "Good");
  EXPECT_NE(running.find("Main"), nullptr);
  // The place between the two colons, where other messages name the object, is empty because this
  // object's name could not be read.
  EXPECT_TRUE(blz::Log::contains((scratch / "scenes/Bad.json").string() +
                                 ": : every object needs a \"name\" text"));
}

}  // namespace
