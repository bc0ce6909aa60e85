#include <gtest/gtest.h>

#include "MissionRig.h"
#include "effects/EffectsContainer.h"
#include "missions/CoinPickup.h"
#include "platform/core/Template.h"
#include "timing/AutoDestroy.h"

namespace game::testing {
namespace {

// The truck through a coin: the level's coins go up once, the coin is gone, and the scene's
// effects container drops a sparkle where it floated that clears itself away.
TEST(CoinPickupTest, TheTruckTakesTheCoinOnceAndASparkleIsLeftThatClearsItself) {
  MissionRig rig;
  MissionRig::registerTemplateTypes();
  auto& effects = rig.object("Effects").addComponent<EffectsContainer>();
  effects.DropedEffect = {"CoinSparkle", rig.engine.assets().get<blz::Template>("CoinSparkle")};
  ASSERT_TRUE(effects.DropedEffect) << "the game's sparkle template";
  auto& coin = rig.object("Coin");
  coin.setPosition({4, 0, 9});
  auto& pickup = coin.addComponent<CoinPickup>();
  rig.engine.runFrame();
  const int before = rig.manager->CoinsPicked;
  const int value = pickup.Value;

  pickup.onTriggerEnter(touching(*rig.truck));
  pickup.onTriggerEnter(touching(*rig.truck));
  rig.engine.runFrame();
  EXPECT_EQ(rig.manager->CoinsPicked, before + value) << "counted once";
  EXPECT_EQ(rig.engine.find("Coin"), nullptr);
  blz::SceneObject* dropped = rig.engine.find("CoinSparkle");
  ASSERT_NE(dropped, nullptr);
  EXPECT_EQ(dropped->position(), glm::vec3(4, 1.3f, 9));

  rig.engine.runFor(AutoDestroy::kLifetime + 0.2);
  EXPECT_EQ(rig.engine.find("CoinSparkle"), nullptr);
}

}  // namespace
}  // namespace game::testing
