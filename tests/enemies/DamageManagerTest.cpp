/*
 * Checks how damage becomes a reported share of hit points, a death message and a delayed removal
 * of the object. Target places a DamageManager beside a listener that counts the messages and runs
 * one frame, so the tests hit a component that has already started with its HP.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "enemies/DamageManager.h"
#include "missions/LevelComplete.h"
#include "missions/MissionRig.h"
#include "platform/core/TypeRegistry.h"
#include "support/SceneQuery.h"

namespace game::testing {
namespace {

using blz::SceneObject;

// Counts the "OnDead" messages its object receives.
class DeathListener : public blz::Behaviour {
 public:
  int deaths = 0;
  void OnDead() { ++deaths; }
};

struct Target {
  explicit Target(MissionRig& rig, float hp) {
    // The message finds its receiver by name, so the operation is registered before the listener
    // is added.
    blz::TypeRegistry::global()
        .component<DeathListener>("DeathListener")
        .op("OnDead", &DeathListener::OnDead);
    SceneObject& o = rig.object("Target");
    o.setPosition({3, 0, 4});
    hitPoints = &o.addComponent<DamageManager>();
    hitPoints->HP = hp;
    listener = &o.addComponent<DeathListener>();
    fireList = &rig.object("Incident").addComponent<LevelComplete>();
    fireList->FireParticlesSound = &rig.object("Crackle").addComponent<blz::SoundSource>();
    rig.engine.runFrame();
  }
  DamageManager* hitPoints;
  DeathListener* listener;
  LevelComplete* fireList;
};

TEST(DamageManager, FullHitPointsRoundHalvesToEven) {
  const std::pair<float, int> cases[] = {{50.5f, 50}, {51.5f, 52}, {50.4f, 50}, {100, 100}};
  for (auto [hp, full] : cases) {
    MissionRig rig;
    Target target(rig, hp);
    EXPECT_EQ(target.hitPoints->fullHP(), full) << "HP " << hp;
  }
}

TEST(DamageManager, DamageReportsTheShareLeft) {
  MissionRig rig;
  Target target(rig, 100);
  float share = -1;
  target.hitPoints->OnHPChanged = [&](float s) { share = s; };
  // 100 - 40 leaves 60, and 60 / 100 is 0.6. The share starts at -1, so a callback that never ran
  // would fail the check.
  target.hitPoints->ApplyDamage(40);
  EXPECT_EQ(target.hitPoints->HP, 60);
  EXPECT_FLOAT_EQ(share, 0.6f);
  EXPECT_EQ(target.listener->deaths, 0);
}

TEST(DamageManager, HitsAtZeroRepeatTheDeathStepsUntilTheObjectGoes) {
  MissionRig rig(0, "enemies");
  Target target(rig, 30);
  target.hitPoints->Effect.name = "Puff";
  target.hitPoints->Effect.asset = rig.engine.assets().get<blz::Template>("Puff");
  ASSERT_TRUE(target.hitPoints->Effect);

  // Damage beyond the 30 left stops at 0 rather than going negative.
  target.hitPoints->ApplyDamage(500);
  EXPECT_EQ(target.hitPoints->HP, 0);
  EXPECT_FALSE(target.hitPoints->Effect);
  EXPECT_EQ(target.listener->deaths, 1);
  rig.engine.runFor(1);
  target.hitPoints->ApplyDamage(5);  // still takes hits at 0, and dies again
  target.hitPoints->ApplyDamage(5);
  EXPECT_EQ(target.listener->deaths, 3);
  const auto texts = blz::Log::texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Object Destroyed"), 3);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Inside Check Null"), 3);
  // The effect is copied at the first death only.
  EXPECT_EQ(support::SceneQuery::rootsNamed(rig.engine, "Puff"), 1);

  blz::Ref<SceneObject> gone = &target.hitPoints->object();
  // Time since the first death is now 1 + 1.9 = 2.9 s, then 3.1 s. Had the hits at 1 s restarted
  // the delay, the object would last until 4 s.
  rig.engine.runFor(1.9);
  EXPECT_TRUE(gone);
  rig.engine.runFor(0.2);  // 3 s after the first death, not the last
  EXPECT_FALSE(gone);
}

}  // namespace
}  // namespace game::testing
