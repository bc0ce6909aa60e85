/*
 * Follows a level from its countdown through the emergency call, the incident view and the
 * briefing, and then through a chain of tasks. StartMissionScript owns the timed steps and
 * AnswerCall the two button presses; they share the calling panel and the sounds, so the state one
 * leaves affects the other. TaskComplete later replays the incident and briefing for further
 * tasks, borrowing the opening's cameras, canvas and panel. The tests press the buttons by calling
 * the methods and check the game status, the truck's drag and engine, and which objects are shown.
 * The order matters: answering comes after the calling panel has appeared, and the briefing is
 * confirmed after the incident view has ended.
 */
#include <gtest/gtest.h>

#include "MissionRig.h"
#include "missions/AnswerCall.h"
#include "missions/StartMissionScript.h"
#include "missions/TaskComplete.h"
#include "missions/TrashBin.h"
#include "platform/ui/Text.h"

namespace game::testing {
namespace {

using blz::SceneObject;

// One level's opening: countdown panel, calling panel, cameras, incident and briefing.
struct Opening {
  // Objects start in the state opposite to the one a step should give them where that step is
  // checked: the calling panel starts active so that hiding it on the first frame shows, and the
  // incident camera and mission panel start inactive.
  explicit Opening(MissionRig& rig) {
    SceneObject& level = rig.object("Level");
    script = &level.addComponent<StartMissionScript>();
    text = &rig.object("TimerText").addComponent<blz::Text>();
    script->gamePlayTime = text;
    script->Timer = &rig.object("Timer");
    script->CallingPanel = &rig.object("CallingPanel");
    script->MissionPanel = &rig.object("MissionPanel", false);
    script->DriveCanvas = &rig.object("DriveCanvas");
    script->DriveCamera = &rig.object("DriveCamera");
    script->IncidentCamera = &rig.object("IncidentCamera", false);
    script->Incident = &rig.object("Incident", false);
    script->ParkingPoint = &rig.object("ParkingPoint", false);
    script->FireTuck = rig.truck;
    script->Map = &rig.object("Map");
    script->Hud = &rig.object("Hud");
    script->TimerBG = &rig.object("TimerBG", false);
    script->CallingSound = &rig.object("Ring").addComponent<blz::SoundSource>();
    script->CarSkidSound = &rig.object("Skid").addComponent<blz::SoundSource>();
    script->SirenSound = &rig.object("Siren").addComponent<blz::SoundSource>();

    answer = &level.addComponent<AnswerCall>();
    // The same panel and sounds as the script's, not copies, because answering has to act on the
    // call that the countdown started.
    answer->CallingPanel = script->CallingPanel;
    answer->CallingSound = script->CallingSound;
    answer->SirenSound = script->SirenSound;
    // One entry for each level index from 0 to 9, since the chosen level's index selects the entry
    // to show: rig(4) shows Missions[4].
    for (int i = 0; i < 10; ++i)
      answer->Missions.push_back(&rig.object("Mission " + std::to_string(i), false));
  }

  StartMissionScript* script;
  AnswerCall* answer;
  blz::Text* text;
};

// The level is paused while the countdown runs. One frame takes 10 s to just under it, which is
// shown as 9 because the fraction is dropped.
TEST(MissionSequencing, CountdownHoldsTheLevelThenTheCallHoldsTheTruck) {
  MissionRig rig;
  Opening opening(rig);
  rig.engine.runFrame();
  EXPECT_EQ(opening.text->text(), "After 9 Seconds Mission Will Assign ");
  EXPECT_EQ(rig.manager->gameStatus, GameStatus::Pause);
  EXPECT_FALSE(opening.script->CallingPanel->activeFlag());

  std::string lastText;
  // The condition is tested before each frame and stores the text only while the panel is hidden.
  // When the panel appears it returns first, so lastText keeps the last countdown text, the one
  // for 0 seconds.
  const int frames = rig.runUntil([&] {
    if (opening.script->CallingPanel->activeFlag()) return true;
    lastText = opening.text->text();
    return false;
  });
  EXPECT_NEAR(frames, 600, 1);  // 10 s at 60 frames a second, the first already run
  EXPECT_EQ(lastText, "After 0 Seconds Mission Will Assign ");
  EXPECT_FALSE(opening.script->Timer->activeFlag());
  EXPECT_EQ(opening.script->DriveCanvas->scaleInParent(), glm::vec3(0));
  // The call holds the truck in two ways, by raised drag and by a stopped engine; both have to be
  // undone at the briefing.
  EXPECT_EQ(rig.body->drag, 10);
  EXPECT_FALSE(rig.engineOn());
}

TEST(MissionSequencing, AnswerShowsTheIncidentThenTheBriefingHandsOverTheTruck) {
  MissionRig rig(4);
  Opening opening(rig);
  rig.engine.runFrame();
  rig.runUntil([&] { return opening.script->CallingPanel->activeFlag(); });

  opening.answer->AnswerEmergencyCall();
  // Answering hides the panel by scale and not by its active flag, which the countdown step goes
  // on setting.
  EXPECT_EQ(opening.script->CallingPanel->scaleInParent(), glm::vec3(0));
  EXPECT_TRUE(opening.answer->Missions[4]->activeFlag());
  EXPECT_TRUE(opening.script->IncidentCamera->activeFlag());
  EXPECT_FALSE(opening.script->DriveCamera->activeFlag());

  // The incident view lasts about 7 s: at 6.9 s the truck is still held, at 7.1 s the briefing is
  // up.
  rig.engine.runFor(6.9);
  // The countdown step keeps activating the panel; its scale keeps it invisible.
  EXPECT_TRUE(opening.script->CallingPanel->activeFlag());
  EXPECT_EQ(opening.script->CallingPanel->scaleInParent(), glm::vec3(0));
  EXPECT_FALSE(rig.engineOn());

  rig.engine.runFor(0.2);
  EXPECT_TRUE(opening.script->MissionPanel->activeFlag());
  EXPECT_TRUE(opening.script->ParkingPoint->activeFlag());
  // Switching off the script's own object ends its repeating countdown step, so nothing activates
  // the calling panel any more.
  EXPECT_FALSE(opening.script->object().activeFlag());
  EXPECT_FLOAT_EQ(rig.body->drag, 0.01f);
  EXPECT_TRUE(rig.engineOn());
  // The truck is free to drive at this point, but the level stays paused until the briefing is
  // confirmed.
  EXPECT_EQ(rig.manager->gameStatus, GameStatus::Pause);

  opening.answer->Mission_Ok();
  EXPECT_EQ(rig.manager->gameStatus, GameStatus::GamePlaying);
  EXPECT_FALSE(opening.script->MissionPanel->activeFlag());
  EXPECT_EQ(opening.script->DriveCanvas->scaleInParent(), glm::vec3(1));
  EXPECT_TRUE(opening.script->Hud->activeFlag());
  EXPECT_TRUE(opening.script->TimerBG->activeFlag());
}

// A level of three tasks, the way level index 8 is built: the tasks are the children of the
// TaskComplete object, each with its destination marker as first child.
struct TaskChain {
  // The opening is built first because the tasks reuse its cameras, canvas and panel. The tasks
  // start inactive, so a test can see which of them gets switched on.
  explicit TaskChain(MissionRig& rig) : opening(rig) {
    SceneObject& parent = rig.object("Tasks");
    for (const char* name : {"Level 1", "Level 2", "Level 3"}) {
      SceneObject& task = rig.object(name, false, &parent);
      rig.object(std::string(name) + " Destination", true, &task);
    }
    tasks = &parent.addComponent<TaskComplete>();
    // Levels lists the children in their sibling order, so that the list and the hierarchy agree
    // on which task is current and which is next.
    for (std::size_t i = 0; i < parent.childCount(); ++i) tasks->Levels.push_back(&parent.child(i));
    tasks->Stair = &rig.object("Stair");
    rig.object("Ladder", true, tasks->Stair.get());
    // Two sets serve three tasks: the first task belongs to the level's opening, set 1 to the
    // second task and set 2 to the third.
    for (const char* set : {"1", "2"}) {
      const std::string n(set);
      (n == "1" ? tasks->IncidentCamera1 : tasks->IncidentCamera2) =
          &rig.object("IncidentCamera" + n, false);
      (n == "1" ? tasks->Incident1 : tasks->Incident2) = &rig.object("Incident" + n, false);
      (n == "1" ? tasks->ParkingPoint1 : tasks->ParkingPoint2) =
          &rig.object("ParkingPoint" + n, false);
    }
    tasks->Hud = rig.manager->hud;
    tasks->DriveCamera = opening.script->DriveCamera;
    tasks->DriveCanvas = opening.script->DriveCanvas;
    tasks->MissionPanel = opening.script->MissionPanel;
    tasks->WaterSound = &rig.object("Water").addComponent<blz::SoundSource>();
    tasks->ResetButton = rig.manager->ResetButtons;
    for (const char* detail : {"Detail A", "Detail B"})
      tasks->MissionDetails.push_back(&rig.object(detail, false));

    zone = &rig.object("Zone").addComponent<TrashBin>();
    zone->OriginalTruck = rig.truck;
    zone->MoveUpButton = &rig.object("Up");
    zone->MoveDownButton = &rig.object("Down");
    zone->SafeLayer = &rig.object("SafeLayer");
  }

  // Looks at the children as they are now. A finished task is removed, so index 0 means the
  // current task: "Level 1" at first, "Level 2" after one switch.
  SceneObject& task(std::size_t i) const { return tasks->object().child(i); }

  Opening opening;
  TaskComplete* tasks;
  TrashBin* zone;
};

// A switch runs in stages: pause and new detail at once, the next task and its incident camera
// after about 5 s, the parking point and briefing about 7 s after that.
TEST(MissionSequencing, TaskSwitchStartsTheNextIncidentAndTheLastTaskCompletesTheLevel) {
  MissionRig rig(8);
  TaskChain chain(rig);
  rig.engine.runFrame();
  EXPECT_TRUE(blz::Log::contains("3"));
  EXPECT_TRUE(chain.task(0).activeFlag());          // two or more tasks: the first is switched on
  chain.opening.script->object().setActive(false);  // as after the first incident view
  rig.manager->gameStatus = GameStatus::GamePlaying;

  chain.tasks->LevelSwitcher();
  EXPECT_TRUE(blz::Log::contains("Inside Level Switcher + Removing Level is Level 1"));
  EXPECT_EQ(rig.manager->gameStatus, GameStatus::Pause);
  EXPECT_FALSE(rig.manager->hud->activeFlag());
  EXPECT_TRUE(rig.engineOn());
  // The detail replaces this level's entry in AnswerCall's list, so the briefing code that looks
  // up index 8 shows the new task without knowing about tasks.
  EXPECT_EQ(chain.opening.answer->Missions[8]->name(), "Detail A");
  EXPECT_TRUE(chain.opening.answer->Missions[8]->activeFlag());
  EXPECT_EQ(chain.tasks->MissionDetails.size(), 1u);  // the first detail is dropped once shown

  rig.engine.runFor(4.9);
  EXPECT_FALSE(chain.tasks->IncidentCamera1->activeFlag());
  rig.engine.runFor(0.2);
  EXPECT_EQ(chain.task(0).name(), "Level 2");
  EXPECT_TRUE(chain.task(0).activeFlag());
  EXPECT_TRUE(chain.tasks->IncidentCamera1->activeFlag());  // next task named "Level 2"
  EXPECT_TRUE(chain.tasks->Incident1->activeFlag());
  EXPECT_FALSE(chain.zone->SafeLayer->activeFlag());

  rig.engine.runFor(7.1);
  EXPECT_TRUE(chain.tasks->ParkingPoint1->activeFlag());
  EXPECT_TRUE(chain.tasks->MissionPanel->activeFlag());
  EXPECT_EQ(chain.tasks->ResetButton->scaleInParent(), glm::vec3(0));

  // One detail is left, and it is used without being dropped, so the list stays at one entry and
  // does not become empty.
  chain.tasks->LevelSwitcher();  // the third task uses the second set and the kept detail
  rig.engine.runFor(5.1);
  EXPECT_TRUE(chain.tasks->IncidentCamera2->activeFlag());
  EXPECT_EQ(chain.opening.answer->Missions[8]->name(), "Detail B");
  EXPECT_EQ(chain.tasks->MissionDetails.size(), 1u);
  rig.engine.runFor(7.1);

  // The switches paused the level, so play is resumed before the last call, as Mission_Ok would
  // do.
  rig.manager->gameStatus = GameStatus::GamePlaying;
  chain.tasks->LevelSwitcher();  // the last task: no switch, the level completes
  EXPECT_EQ(rig.manager->gameStatus, GameStatus::LevelComplete);
  // The last task is gone from the hierarchy once a frame has run, so the children are counted
  // after it.
  rig.engine.runFrame();
  EXPECT_EQ(chain.tasks->object().childCount(), 0u);
}

// The counterpart of the three-task case: with a single entry the first frame leaves the task
// inactive.
TEST(MissionSequencing, SingleTaskListActivatesNothing) {
  MissionRig rig(8);
  SceneObject& parent = rig.object("Tasks");
  SceneObject& only = rig.object("Level 1", false, &parent);
  parent.addComponent<TaskComplete>().Levels.push_back(&only);
  rig.engine.runFrame();
  EXPECT_FALSE(only.activeFlag());
}

}  // namespace
}  // namespace game::testing
