/*
 * Puts fire and drone targets into a mission rig, damages them and watches the HUD notice that
 * announces each fire put out. NoticeRig wires the notice panel and its count label by hand before
 * the first frame.
 */
#include <gtest/gtest.h>

#include "enemies/DamageManager.h"
#include "missions/FireOutNotice.h"
#include "missions/MissionRig.h"
#include "platform/ui/Text.h"

namespace game::testing {
namespace {

using blz::SceneObject;

struct NoticeRig {
  NoticeRig() {
    SceneObject& hud = rig.object("HUD");
    notice = &hud.addComponent<FireOutNotice>();
    notice->Notice = &rig.object("FireOut", false, &hud);
    // The label is a child of the notice panel, so it appears and disappears with it.
    notice->Count = &rig.object("Count", true, notice->Notice.get());
    notice->Count->addComponent<blz::Text>();
  }
  DamageManager& target(const char* name, const char* tag) {
    SceneObject& object = rig.object(name);
    object.setTag(tag);
    return object.addComponent<DamageManager>();
  }
  bool shown() const { return notice->Notice->activeFlag(); }
  std::string count() const { return notice->Count->component<blz::Text>()->text(); }

  MissionRig rig;
  FireOutNotice* notice;
};

TEST(FireOutNotice, EachFireThatGoesOutSaysSoOnceWithTheFiresLeft) {
  NoticeRig on;
  DamageManager& first = on.target("Kitchen", "Fire");
  DamageManager& second = on.target("Bedroom", "Fire");
  DamageManager& drone = on.target("Drone", "Drone");
  // The frame runs after the targets exist and before any damage.
  on.rig.engine.runFrame();

  drone.ApplyDamage(100);
  EXPECT_FALSE(on.shown()) << "only fires";
  first.ApplyDamage(100);
  EXPECT_TRUE(on.shown());
  EXPECT_EQ(on.count(), "1 fire left");
  // Just past showSeconds, so the notice has to hide itself.
  on.rig.engine.runFor(on.notice->showSeconds + 0.1);
  EXPECT_FALSE(on.shown());

  // This fire is already out, so more damage must not announce it again.
  first.ApplyDamage(4);  // water still landing on the steam
  EXPECT_FALSE(on.shown());
  second.ApplyDamage(100);
  EXPECT_TRUE(on.shown());
  // With no fire left, a closing message replaces the number.
  EXPECT_EQ(on.count(), "ALL FIRES OUT");
}

}  // namespace
}  // namespace game::testing
