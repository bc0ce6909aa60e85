#include <algorithm>

#include <gtest/gtest.h>

#include "MissionRig.h"
#include "enemies/DamageManager.h"
#include "missions/LevelComplete.h"
#include "missions/LoadingScript.h"
#include "missions/ParticleCollision.h"
#include "missions/StartMissionScript.h"
#include "missions/TrashBin.h"
#include "platform/core/Math.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "timing/Destroy.h"

namespace game::testing {
namespace {

using blz::SceneObject;

// A parking zone with its panel and bar, a parked-pose marker, ladder and water.
struct ParkingZone {
  explicit ParkingZone(MissionRig& rig) {
    // The parking bar reads the mission's map and siren.
    SceneObject& level = rig.object("Level");
    mission = &level.addComponent<StartMissionScript>();
    mission->Map = &rig.object("Map");
    mission->gamePlayTime = &rig.object("TimerText").addComponent<blz::Text>();
    mission->Hud = rig.manager->hud;
    mission->CallingPanel = &rig.object("CallingPanel", false);
    mission->SirenSound = &rig.object("Siren").addComponent<blz::SoundSource>();

    zone = &rig.object("Zone").addComponent<TrashBin>();
    zone->ParkingPanel = &rig.object("ParkingPanel", false);
    zone->OriginalTruck = rig.truck;
    zone->Particles = &rig.object("ParkedPose");
    zone->Particles->setPosition({40, 0, -12});
    zone->Particles->setLocalAngles({0, 90, 0});
    zone->StairMovement = &rig.object("Stair").addComponent<blz::Animator>();
    zone->StairMovement->setEnabled(false);
    zone->WaterPaticles = &rig.object("Water", false);
    zone->Camera = &rig.object("ZoneCamera");
    zone->MoveUpButton = &rig.object("Up");
    zone->MoveDownButton = &rig.object("Down");
    zone->SafeLayer = &rig.object("SafeLayer");
    zone->ParkingArea = &rig.object("ParkingArea");
    zone->ResetButton = rig.manager->ResetButtons;

    SceneObject& barObject = rig.object("Bar", true, zone->ParkingPanel.get());
    bar = &barObject.addComponent<LoadingScript>();
    bar->LoadingBar = &rig.object("Fill").addComponent<blz::Image>();
    bar->speed = 50;  // two seconds to fill
    bar->Loading = &rig.object("Loading");
    bar->ParkingPanel = zone->ParkingPanel;
    bar->FadePanel = &rig.object("Fade", false);
    bar->ControllerButton.push_back(&rig.object("Throttle"));
    bar->OriginalTruck = rig.truck;
    rig.engine.runFrame();
    mission->object().setActive(false);  // its countdown is not part of these tests
  }

  // Keeps the truck in the zone for `seconds`, one trigger-stay per physics step.
  void stayFor(MissionRig& rig, double seconds) {
    const double until = rig.engine.time().gameClock() + seconds;
    while (rig.engine.time().gameClock() < until) {
      zone->onTriggerStay(touching(*rig.truck));
      rig.engine.runFrame();
    }
  }

  StartMissionScript* mission;
  TrashBin* zone;
  LoadingScript* bar;
};

TEST(Firefighting, ParkingBarPausesOutsideTheZoneThenLocksTheTruck) {
  MissionRig rig(3);
  ParkingZone parking(rig);
  rig.manager->gameStatus = GameStatus::GamePlaying;

  parking.stayFor(rig, 1);
  EXPECT_TRUE(parking.zone->ParkingPanel->activeFlag());
  const float halfway = parking.bar->progress();
  EXPECT_NEAR(halfway, 50, 2);

  parking.zone->onTriggerLeave(touching(*rig.truck));
  rig.engine.runFor(3);
  EXPECT_FALSE(parking.zone->ParkingPanel->activeFlag());
  EXPECT_EQ(parking.bar->progress(), halfway);

  parking.stayFor(rig, 1.1);  // back in the zone: the bar goes on from where it stood
  EXPECT_TRUE(parking.zone->InsideCheck);
  EXPECT_FALSE(parking.zone->ParkingPanel->activeFlag());
  EXPECT_TRUE(parking.bar->FadePanel->activeFlag());
  EXPECT_EQ(parking.bar->ControllerButton[0]->scaleInParent(), glm::vec3(0));
  EXPECT_EQ(rig.body->drag, 100);
  EXPECT_FALSE(rig.engineOn());

  parking.stayFor(rig, 1.6);  // the fade, then the parked pose; the zone no longer reopens
  EXPECT_FALSE(parking.zone->ParkingPanel->activeFlag());
  EXPECT_FALSE(parking.bar->FadePanel->activeFlag());
  EXPECT_EQ(rig.truck->position().x, 40);  // the body may have settled since
  EXPECT_EQ(rig.truck->position().z, -12);
  EXPECT_NEAR(rig.truck->angles().y, 90, 0.01);
  EXPECT_TRUE(parking.zone->StairMovement->enabled());
  EXPECT_TRUE(parking.zone->WaterPaticles->activeFlag());
  EXPECT_FALSE(parking.zone->ParkingArea->activeFlag());
  EXPECT_TRUE(parking.zone->MoveUpButton->activeFlag());  // level index 3 has the ladder
  EXPECT_EQ(rig.body->drag, 100);

  rig.engine.runFor(2.6);
  EXPECT_EQ(rig.body->drag, 100);
  rig.engine.runFor(0.4);
  EXPECT_FLOAT_EQ(rig.body->drag, 0.01f);
  EXPECT_FALSE(rig.engineOn());
}

TEST(Firefighting, LadderButtonsOnlyOnTheLevelsThatHaveThem) {
  // Level index by level index: the school (2), the desert (3) and the three last levels.
  constexpr bool kHasLadder[10] = {false, false, true, true, false, false, false, true, true, true};
  for (int level = 0; level < 10; ++level) {
    MissionRig rig(level);
    ParkingZone parking(rig);
    parking.zone->waiting();
    const bool ladder = kHasLadder[level];
    EXPECT_EQ(parking.zone->MoveUpButton->activeFlag(), ladder) << "level index " << level;
    EXPECT_EQ(parking.zone->MoveDownButton->activeFlag(), ladder) << "level index " << level;
  }
}

// Fires with hit points and a water counter, and the incident's fire list.
struct Incident {
  explicit Incident(MissionRig& rig, int fires) {
    fireList = &rig.object("Incident").addComponent<LevelComplete>();
    fireList->FireParticlesSound = &rig.object("Crackle").addComponent<blz::SoundSource>();
    for (int i = 0; i < fires; ++i) {
      SceneObject& fire = rig.object("Fire " + std::to_string(i));
      fire.setTag("Fire");
      fire.addComponent<DamageManager>().HP = 20;
      fire.addComponent<ParticleCollision>().sendDamage = 10;
      fireList->Particles.push_back(&fire);
    }
    rig.engine.runFrame();
    rig.manager->gameStatus = GameStatus::GamePlaying;
  }

  SceneObject& fire(int i) { return *fireList->Particles[static_cast<std::size_t>(i)]; }
  void spray(SceneObject& target, int hits) {
    for (int i = 0; i < hits; ++i) target.component<ParticleCollision>()->onParticleHit(target);
  }

  LevelComplete* fireList;
};

TEST(Firefighting, OnlyEverySeventhWaterHitCounts) {
  MissionRig rig;
  Incident incident(rig, 2);
  DamageManager& hitPoints = *incident.fire(0).component<DamageManager>();

  incident.spray(incident.fire(0), 6);
  EXPECT_EQ(hitPoints.HP, 20);
  incident.spray(incident.fire(0), 1);
  EXPECT_EQ(hitPoints.HP, 10);
  EXPECT_TRUE(blz::Log::contains("Damage PS"));

  // Water on anything that is not a fire only asks the fire list to check itself.
  SceneObject& wall = rig.object("Wall");
  wall.addComponent<DamageManager>();
  wall.addComponent<ParticleCollision>().sendDamage = 10;
  rig.engine.runFrame();
  incident.spray(wall, 7);
  EXPECT_EQ(wall.component<DamageManager>()->HP, 100);
  EXPECT_TRUE(blz::Log::contains("Inside Check Null"));
  EXPECT_TRUE(blz::Log::contains("Damage PS........."));
}

// Each check removes one gone entry, the one sliding into its place waiting for the next check,
// and the list never empties: its last entry, gone or not, ends the incident instead.
TEST(Firefighting, FireListPrunesOneGoneFireACheckAndNeverEmpties) {
  struct Case {
    const char* name;
    int fires;
    std::size_t afterFirstCheck, afterSecondCheck;
    bool endsTheIncident;
  };
  for (const Case& c : {Case{"three fires, the first two gone", 3, 2, 1, false},
                        Case{"two fires, both gone", 2, 1, 1, true}}) {
    SCOPED_TRACE(c.name);
    MissionRig rig;
    Incident incident(rig, c.fires);
    rig.engine.destroy(incident.fire(0));
    rig.engine.destroy(incident.fire(1));
    rig.engine.runFrame();
    incident.fireList->CheckNull();
    EXPECT_EQ(incident.fireList->Particles.size(), c.afterFirstCheck);
    EXPECT_FALSE(incident.fireList->Particles[0]);
    incident.fireList->CheckNull();
    EXPECT_EQ(incident.fireList->Particles.size(), c.afterSecondCheck);
    EXPECT_EQ(incident.fireList->CompletionStarted, c.endsTheIncident);
    EXPECT_EQ(blz::Log::contains("LevelComplete Calling"), c.endsTheIncident);
  }
}

TEST(Firefighting, PuttingOutTheFiresCompletesTheIncidentOnce) {
  MissionRig rig;
  Incident incident(rig, 2);
  SceneObject& wall = rig.object("Wall");  // water on it only polls the fire list
  wall.addComponent<DamageManager>();
  wall.addComponent<ParticleCollision>();
  rig.engine.runFrame();

  incident.spray(incident.fire(0), 14);  // out, and removed 3 s later
  EXPECT_EQ(incident.fire(0).component<DamageManager>()->HP, 0);
  rig.engine.runFor(3.1);
  EXPECT_FALSE(incident.fireList->Particles[0]);

  incident.spray(wall, 7);  // this check removes the gone fire
  ASSERT_EQ(incident.fireList->Particles.size(), 1u);
  SceneObject& burning = incident.fire(0);
  EXPECT_GT(burning.component<DamageManager>()->HP, 0);
  incident.spray(wall, 7);  // the next one ends the incident, although the last fire burns
  EXPECT_TRUE(incident.fireList->CompletionStarted);
  rig.engine.runFrame();
  EXPECT_FALSE(incident.fireList->Particles[0]);

  incident.spray(wall, 35);  // later checks start nothing more
  rig.engine.runFor(1.8);
  EXPECT_EQ(rig.manager->gameStatus, GameStatus::GamePlaying);
  rig.engine.runFor(0.2);
  EXPECT_EQ(rig.manager->gameStatus, GameStatus::LevelComplete);
  const auto texts = blz::Log::texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Level Complete"), 1);
}

// The game's own fire, put out: the steam it leaves hangs over the embers, thins away at the
// fade's rate and is removed once clear, while the rising steam plays on.
TEST(Firefighting, APutOutFireLeavesSteamThatThinsAwayAndIsRemoved) {
  MissionRig rig;
  MissionRig::registerTemplateTypes();
  SceneObject& fire = rig.engine.copyTemplate("Fire", {10, 0, 20}, {});
  rig.engine.runFrame();
  fire.component<DamageManager>()->Dead();
  rig.engine.runFrame();
  SceneObject* steam = rig.engine.find("Steam");
  ASSERT_NE(steam, nullptr);
  const auto billows = steam->findAllInSubtree<blz::MeshRenderer>();
  ASSERT_FALSE(billows.empty());
  const float start = billows.front()->material.color.a;
  EXPECT_NEAR(start, 0.4f, 0.02f);
  EXPECT_EQ(billows.front()->material.blend, blz::BlendMode::Alpha);

  rig.engine.runFor(1.0);
  for (const auto* billow : billows) EXPECT_NEAR(billow->material.color.a, start - 0.2f, 0.02f);

  rig.engine.runFor(Destroy::kLifetime - 1.0 + 0.1);
  EXPECT_EQ(rig.engine.find("Steam/Cloud"), nullptr);
  EXPECT_NE(rig.engine.find("Steam"), nullptr);
}

}  // namespace
}  // namespace game::testing
