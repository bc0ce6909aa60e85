/*
 * Runs the tutorial prompts, the direction arrow and the text typer inside a MissionRig and checks
 * what they leave in scene objects, stored preferences and the log. Each test builds its objects
 * first, then steps the rig's engine by frames or by seconds, and then looks, because the
 * components do their work while the engine runs. Both first-play prompts go through one shared
 * templated check, and the arrow tests share a small setup holding a task chain for the arrow to
 * fall back on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "common/PreferenceKeys.h"
#include "missions/MissionRig.h"
#include "missions/TaskComplete.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/register_render.h"
#include "platform/ui/Text.h"
#include "tutorial/ArrowFocus.h"
#include "tutorial/CarTutorial.h"
#include "tutorial/RobotTutorial.h"
#include "tutorial/TextTyper.h"

namespace game::testing {
namespace {

using blz::SceneObject;

template <class Prompt>
Prompt& addPrompt(MissionRig& rig) {
  auto& prompt = rig.object("PromptHolder").addComponent<Prompt>();
  // Starts inactive, so finding it active after the first frame proves that the component showed
  // it.
  prompt.Tutorial = &rig.object("Prompt", false);
  return prompt;
}

template <class Prompt>
void checkShownOnceForTenSeconds(std::string_view key) {
  {
    MissionRig rig;
    Prompt& prompt = addPrompt<Prompt>(rig);
    rig.engine.runFrame();
    EXPECT_TRUE(prompt.Tutorial->activeFlag()) << key;
    rig.engine.time().setScale(0);  // a pause stretches the showing
    rig.engine.runFrames(120);
    rig.engine.time().setScale(1);
    // The 120 frames at scale 0 add no play time. This brings the total to just over 9.9 seconds,
    // and the 0.2 below carries it past ten, so the two checks bracket the moment of hiding. The
    // preference has to stay 0 until then.
    rig.engine.runFor(9.9);
    EXPECT_TRUE(prompt.Tutorial->activeFlag()) << key;
    EXPECT_EQ(rig.prefs.readInt(key), 0);
    rig.engine.runFor(0.2);
    EXPECT_FALSE(prompt.Tutorial->activeFlag()) << key;
    EXPECT_EQ(rig.prefs.readInt(key), 1);
  }
  MissionRig next;  // the next start of the scene
  next.prefs.writeInt(key, 1);
  Prompt& prompt = addPrompt<Prompt>(next);
  // Switched on by hand because addPrompt leaves it inactive; otherwise the check below would pass
  // even if the component did nothing.
  prompt.Tutorial->setActive(true);
  next.engine.runFrame();
  EXPECT_FALSE(prompt.Tutorial->activeFlag()) << key;
}

TEST(Tutorial, FirstPlayPromptsShowOnceForTenSecondsOfPlay) {
  checkShownOnceForTenSeconds<CarTutorial>(game::keys::kCarTutorial);
  checkShownOnceForTenSeconds<RobotTutorial>(game::keys::kRobotTutorial);
}

// An arrow, and a task chain whose current task has a destination marker.
struct Arrow {
  explicit Arrow(MissionRig& rig) {
    SceneObject& tasks = rig.object("Tasks");
    SceneObject& task = rig.object("Level 1", true, &tasks);
    destination = &rig.object("Destination", true, &task);
    destination->setPosition({0, 0, 50});
    tasks.addComponent<TaskComplete>().Levels.push_back(&task);
    arrow = &rig.object("Arrow").addComponent<ArrowFocus>();
  }
  // Where the arrow points, seen from above.
  glm::vec3 heading() const {
    // The arrow also tips downward, so height is dropped and the rest brought back to unit length.
    // A forward that is exactly vertical would leave nothing to normalise.
    glm::vec3 f = arrow->object().forward();
    f.y = 0;
    return glm::normalize(f);
  }

  // Both point at objects made through the rig, so use them only while that rig lives.
  SceneObject* destination;
  ArrowFocus* arrow;
};

TEST(Tutorial, ArrowPointsAtTheLevelsIncidentThenAtTheTaskDestination) {
  MissionRig rig(1);
  Arrow arrow(rig);
  SceneObject& incident = rig.object("Incident 1");
  incident.setPosition({30, 0, 0});
  // The rig is built with level 1, which picks the second entry; the first is a decoy.
  arrow.arrow->Incident = {&rig.object("Incident 0"), &incident};
  rig.engine.runFrames(2);
  EXPECT_EQ(arrow.arrow->target.get(), &incident);
  EXPECT_NEAR(arrow.heading().x, 1, 1e-4);

  rig.engine.destroy(incident);  // gone: the next frame asks the task chain
  rig.engine.runFrames(2);
  EXPECT_EQ(arrow.arrow->target.get(), arrow.destination);
  EXPECT_TRUE(blz::Log::contains("Destination Is Missing"));
  // The heading is checked one frame after the new target is confirmed. The destination lies at z
  // = 50, hence a heading of z = 1.
  rig.engine.runFrame();
  EXPECT_NEAR(arrow.heading().z, 1, 1e-4);
}

// Seen from the chase view, level with the arrow and behind it, a far target must not leave
// the arrow edge-on: its tip stays down and its face turns to the camera, ahead or aside.
TEST(Tutorial, ArrowShowsItsFaceToTheCameraForAFarTarget) {
  MissionRig rig;
  blz::registerRenderTypes();
  Arrow arrow(rig);
  arrow.arrow->object().setPosition({0, 5, 0});
  SceneObject& camera = rig.object("ChaseCamera");
  camera.setTag("MainCamera");
  camera.addComponent<blz::Camera>();
  camera.setPosition({0, 5, 11});
  SceneObject& far = rig.object("Far");
  // One object serves both cases and is moved between them, so the second also shows that the
  // arrow follows a target that changes place.
  arrow.arrow->target = &far;
  struct Case {
    glm::vec3 at;
    const char* where;
  };
  for (const Case& c : {Case{{0, 0, -600}, "ahead"}, Case{{600, 0, 0}, "to the right"}}) {
    far.setPosition(c.at);
    rig.engine.runFrame();
    const SceneObject& pointer = arrow.arrow->object();
    const glm::vec3 toCamera = glm::normalize(camera.position() - pointer.position());
    // For a unit vector, y is minus the sine of the downward angle: a tilt of 30 degrees would
    // need y below -0.499.
    EXPECT_LT(pointer.forward().y, -std::sin(glm::radians(arrow.arrow->tilt)) + 1e-3) << c.where;
    // Zero would mean edge-on. Above 0.4 the face is turned at least about 23 degrees from that,
    // and either side counts.
    EXPECT_GT(std::abs(glm::dot(pointer.up(), toCamera)), 0.4f) << c.where;
    EXPECT_GE(pointer.up().y, -1e-4) << c.where;  // never upside down
    EXPECT_GT(glm::dot(arrow.heading(), glm::normalize(glm::vec3(c.at.x, 0, c.at.z))), 0.999f)
        << c.where;
  }
}

TEST(Tutorial, ArrowWithoutAnEntryForTheLevelTakesTheTaskDestination) {
  MissionRig rig(5);
  Arrow arrow(rig);
  // Level 5 has no place in a list of one, so the choice falls to the task chain.
  arrow.arrow->Incident = {&rig.object("Incident 0")};
  rig.engine.runFrames(2);
  EXPECT_EQ(arrow.arrow->target.get(), arrow.destination);
}

TEST(Tutorial, DirectionArrowTemplateIsAPointerThatFocuses) {
  MissionRig rig;
  blz::registerRenderTypes();
  SceneObject& arrow =
      rig.engine.copyTemplate("DirectionArrow", {0, 4.5f, 0}, glm::quat(1, 0, 0, 0));
  EXPECT_NE(arrow.component<ArrowFocus>(), nullptr);
  EXPECT_EQ(arrow.findAllInSubtree<blz::MeshRenderer>().size(),
            3u);  // the shaft and the two bars of the head
  EXPECT_LT(arrow.findChild("WingLeft")->localPosition().z, 0);  // the tip leads, along forward
}

TEST(Tutorial, TextTyperTypesOneCharacterPerPause) {
  MissionRig rig;
  // Kept inactive until the text and pause are set, so that typing begins with both in place.
  SceneObject& label = rig.object("Label", false);
  auto& text = label.addComponent<blz::Text>();
  text.setText("placeholder");
  auto& typer = label.addComponent<TextTyper>();
  typer.objective_text = "Go\u00e9!";
  typer.letterPause = 0.5f;
  label.setActive(true);
  rig.engine.runFrame();
  EXPECT_EQ(text.text(), "G");
  // Checks sit about 0.05 seconds either side of the 0.5 second pause: 0.45 is too early for the
  // second letter, 0.55 is past it.
  rig.engine.runFor(0.45);
  EXPECT_EQ(text.text(), "G");
  rig.engine.runFor(0.1);
  EXPECT_EQ(text.text(), "Go");
  rig.engine.runFor(0.5);
  EXPECT_EQ(text.text(), "Go\u00e9");  // a two-byte letter arrives whole
  rig.engine.runFor(0.5);
  EXPECT_EQ(text.text(), "Go\u00e9!");

  SceneObject& blank = rig.object("Blank", false);
  blank.addComponent<blz::Text>().setText("placeholder");
  blank.addComponent<TextTyper>();
  blank.setActive(true);
  rig.engine.runFrame();
  EXPECT_EQ(blank.component<blz::Text>()->text(), "");  // nothing to type: only cleared
}

}  // namespace
}  // namespace game::testing
