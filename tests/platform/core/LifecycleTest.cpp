/*
 * Pins down when an engine calls the hooks of its behaviours and what its searches return. Most
 * hook tests attach a HookRecorder, which appends entries such as "A.frame" to a shared list, and
 * compare that list with the exact order expected; clearing it between steps isolates what one
 * step caused. Other tests cover handles to destroyed objects, errors thrown in hooks, poses under
 * a changed parent, and lookups by name, tag and component type. The lookups follow the
 * hierarchy's order and skip inactive objects, so the tests change the tree between searches.
 */
#include <gtest/gtest.h>

#include "HookRecorder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

using blz::Engine;
using blz::SceneObject;
using Hooks = std::vector<std::string>;

namespace {

// Activates another object from inside its per-frame hook, once.
class Activator : public blz::Behaviour {
 public:
  SceneObject* target = nullptr;
  void onFrame() override {
    // setActive runs the target's creation and enabling inside this call. Checking the flag first
    // keeps later frames from repeating it.
    if (target && !target->activeFlag()) target->setActive(true);
  }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { blz::Log::setEcho(false); }
  Hooks hooks;  // declared first: the engine's teardown still reports hooks into it
  Engine engine;
};

TEST_F(LifecycleTest, FrameOrderAcrossObjectsAndLateActivation) {
  SceneObject& a = engine.createObject("A");
  a.addComponent<HookRecorder>(&hooks);
  SceneObject& b = engine.createObject("B");
  b.setActive(false);
  b.addComponent<HookRecorder>(&hooks);
  a.addComponent<Activator>().target = &b;

  EXPECT_EQ(hooks, (Hooks{"A.create", "A.enable"}));  // B is inactive: no creation yet
  hooks.clear();

  engine.runFrame();  // 1/60 s: no physics step is due yet
  // A's Activator wakes B in the middle of the frame pass. B is created and enabled on the spot,
  // but gets neither a frame nor a late hook until the next frame.
  EXPECT_EQ(hooks, (Hooks{"A.first", "A.frame", "B.create", "B.enable", "A.late"}));
  hooks.clear();

  engine.runFrame();  // B gets its first frame at the start of the frame after its activation
  // Two frames of 1/60 s add up to enough time for one physics step, which runs before the frame
  // hooks. B's delayed first hook comes ahead of both.
  EXPECT_EQ(hooks,
            (Hooks{"B.first", "A.physics", "B.physics", "A.frame", "B.frame", "A.late", "B.late"}));
}

TEST_F(LifecycleTest, DeactivationDisablesSubtreeAndReactivationDoesNotRecreate) {
  SceneObject& parent = engine.createObject("P");
  SceneObject& child = engine.createObject("C", &parent);
  parent.addComponent<HookRecorder>(&hooks);
  child.addComponent<HookRecorder>(&hooks);
  engine.runFrame();
  hooks.clear();

  parent.setActive(false);
  EXPECT_FALSE(child.activeInScene());
  // activeFlag is the object's own setting and stays true; activeInScene also depends on the
  // parents.
  EXPECT_TRUE(child.activeFlag());
  parent.setActive(true);
  // Parents come before children in both directions. No create or first entry appears, as those
  // hooks ran before the list was cleared.
  EXPECT_EQ(hooks, (Hooks{"P.disable", "C.disable", "P.enable", "C.enable"}));
}

TEST_F(LifecycleTest, NeverActivatedObjectIsNeverCreated) {
  SceneObject& o = engine.createObject("Dormant");
  o.setActive(false);
  o.addComponent<HookRecorder>(&hooks);
  engine.runFrames(3);
  engine.destroy(o);
  engine.runFrame();
  // Destroying an object that was never active reports nothing, not even a destroy: without a
  // create there is nothing to pair it with.
  EXPECT_TRUE(hooks.empty());
}

TEST_F(LifecycleTest, DisabledBehaviourIsCreatedButNotEnabledOrStepped) {
  SceneObject& o = engine.createObject("O");
  auto& r = o.addComponent<HookRecorder>();
  r.setEnabled(false);
  r.setLog(&hooks);
  engine.runFrames(2);
  EXPECT_TRUE(hooks.empty());  // created before the log was attached; nothing since
  r.setEnabled(true);
  engine.runFrame();
  // The first hook was held back while the behaviour was disabled, and comes after enable and
  // ahead of the physics and frame hooks.
  EXPECT_EQ(hooks, (Hooks{"O.enable", "O.first", "O.physics", "O.frame", "O.late"}));
}

TEST_F(LifecycleTest, DestroyAtEndOfFrameKeepsHandleUntilThen) {
  SceneObject& o = engine.createObject("Doomed");
  auto& r = o.addComponent<HookRecorder>(&hooks);
  blz::Ref<SceneObject> handle(o);
  blz::Ref<HookRecorder> component(r);
  // Only marks the object. It is removed during the next runFrame, so the handle still holds in
  // between.
  engine.destroy(o);
  EXPECT_TRUE(handle);
  engine.runFrame();
  EXPECT_FALSE(handle);
  EXPECT_FALSE(component);
  EXPECT_EQ(hooks.back(), "Doomed.destroy");
  // Following a dead handle throws instead of reaching freed memory, while testing it or comparing
  // it with nullptr is allowed.
  EXPECT_THROW(handle->name(), blz::MissingObjectError);
  EXPECT_TRUE(handle == nullptr);
}

TEST_F(LifecycleTest, DestroyAfterUsesScaledTime) {
  SceneObject& o = engine.createObject("Timed");
  blz::Ref<SceneObject> handle(o);
  engine.destroyAfter(o, 0.5);
  // 0.5 s is 30 frames of 1/60 s: after 29 the object is still there, and the 30th removes it.
  engine.runFrames(29);
  EXPECT_TRUE(handle);
  engine.runFrame();
  EXPECT_FALSE(handle);
}

// A behaviour whose frame hook follows a dead handle: the engine logs and goes on.
class DeadHandleUser : public blz::Behaviour {
 public:
  blz::Ref<SceneObject> target;
  int frames = 0;
  void onFrame() override {
    // Counted before the handle is used, so a frame is recorded even though the next line throws.
    ++frames;
    target->setName("unreachable");
  }
};

TEST_F(LifecycleTest, ErrorInHookIsLoggedWithTypeAndPathAndFrameGoesOn) {
  blz::Log::clear();
  SceneObject& root = engine.createObject("Root");
  SceneObject& o = engine.createObject("User", &root);
  auto& user = o.addComponent<DeadHandleUser>();
  SceneObject& gone = engine.createObject("Gone");
  user.target = gone;
  // Destroyed at once and not at the end of a frame, so the handle is dead before the first hook
  // runs.
  engine.destroyNow(gone);
  auto& after = engine.createObject("After").addComponent<HookRecorder>(&hooks);
  (void)after;
  engine.runFrames(2);
  // Both frames reached the hook: a behaviour that throws is called again in the next frame.
  EXPECT_EQ(user.frames, 2);
  auto lines = blz::Log::texts();
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.front().find("on Root/User: onFrame: a destroyed object or component was used"),
            std::string::npos)
      << lines.front();
  // Created after the failing object, so its late hook shows that the error did not cut the frame
  // short for others.
  EXPECT_NE(std::find(hooks.begin(), hooks.end(), "After.late"), hooks.end());
}

TEST_F(LifecycleTest, ReparentKeepsWorldPose) {
  SceneObject& a = engine.createObject("A");
  a.setLocalPosition({10, 0, 0});
  a.setLocalAngles({0, 90, 0});
  SceneObject& b = engine.createObject("B");
  b.setPosition({10, 0, -5});
  // b keeps its place in the world, so its local position has to change. It lies 5 m along -z from
  // a, which is a's own +x after the 90 degree turn, so it becomes about (5, 0, 0).
  b.setParent(&a);
  EXPECT_NEAR(glm::length(b.position() - glm::vec3(10, 0, -5)), 0, 1e-4);
  b.detach();
  EXPECT_EQ(b.parent(), nullptr);
  EXPECT_NEAR(glm::length(b.position() - glm::vec3(10, 0, -5)), 0, 1e-4);
  EXPECT_EQ(a.childCount(), 0u);
}

TEST_F(LifecycleTest, EulerAnglesRoundTrip) {
  for (glm::vec3 e :
       {glm::vec3(0, 90, 0), glm::vec3(30, 200, 10), glm::vec3(0, 0, 45), glm::vec3(350, 10, 0)}) {
    glm::vec3 back = blz::eulerFromQuat(blz::quatFromEuler(e));
    // Compares rotations and not angles, because different angles can describe one rotation, such
    // as 350 and -10. The absolute value accepts a quaternion and its negation as equal.
    glm::quat q1 = blz::quatFromEuler(e), q2 = blz::quatFromEuler(back);
    EXPECT_NEAR(std::abs(glm::dot(q1, q2)), 1.0f, 1e-5) << e.x << "," << e.y << "," << e.z;
  }
  SceneObject& o = engine.createObject("O");
  o.setLocalAngles({0, 90, 0});
  EXPECT_NEAR(o.forward().x, -1, 1e-5);  // turning left by 90 degrees from -z looks along -x
}

TEST_F(LifecycleTest, FindByNameTagAndPathSeesActiveObjectsOnly) {
  SceneObject& city = engine.createObject("City");
  SceneObject& fire = engine.createObject("Fire1", &city);
  fire.setTag("Fire");
  SceneObject& hidden = engine.createObject("Fire2", &city);
  hidden.setTag("Fire");
  hidden.setActive(false);
  EXPECT_EQ(engine.find("Fire1"), &fire);
  // A bare name and a path from the root both find the object.
  EXPECT_EQ(engine.find("City/Fire1"), &fire);
  EXPECT_EQ(engine.find("Fire2"), nullptr);
  EXPECT_EQ(engine.findAllTagged("Fire").size(), 1u);
  EXPECT_EQ(engine.findTagged("Fire"), &fire);
  // Asked of the parent, findChild returns the inactive child that the engine-wide search above
  // leaves out.
  EXPECT_EQ(city.findChild("Fire2"), &hidden);
}

// The engine keeps each tag's list between searches; every change that could alter it is seen,
// and it keeps the depth-first order of the hierarchy.
TEST_F(LifecycleTest, TagListsFollowTagsActivationAndHierarchy) {
  SceneObject& a = engine.createObject("A");
  SceneObject& b = engine.createObject("B");
  SceneObject& a1 = engine.createObject("A1", &a);
  SceneObject& a2 = engine.createObject("A2", &a);
  for (SceneObject* o : {&a, &b, &a1, &a2}) o->setTag("Fire");
  using List = std::vector<SceneObject*>;
  // A's children come before B although B was created earlier: the order is that of the tree and
  // not of creation. Searching after each change below means a stale list would show up at once.
  EXPECT_EQ(engine.findAllTagged("Fire"), (List{&a, &a1, &a2, &b}));
  a1.setActive(false);
  EXPECT_EQ(engine.findAllTagged("Fire"), (List{&a, &a2, &b}));
  a1.setActive(true);
  a2.moveToIndex(0);
  EXPECT_EQ(engine.findAllTagged("Fire"), (List{&a, &a2, &a1, &b}));
  // Retagging the parent drops it alone; its children keep their own tag and their places.
  a.setTag("Smoke");
  EXPECT_EQ(engine.findAllTagged("Fire"), (List{&a2, &a1, &b}));
  // Moving A1 under B puts it after B in the depth-first order, with its tag unchanged.
  a1.setParent(&b);
  EXPECT_EQ(engine.findAllTagged("Fire"), (List{&a2, &b, &a1}));
  SceneObject& late = engine.createObject("Late", &b);
  late.setTag("Fire");
  EXPECT_EQ(engine.findAllTagged("Fire"), (List{&a2, &b, &a1, &late}));
  engine.destroyNow(a1);
  EXPECT_EQ(engine.findAllTagged("Fire"), (List{&a2, &b, &late}));
  EXPECT_EQ(engine.findAllTagged("Smoke"), (List{&a}));
}

}  // namespace

namespace {

class Marker : public blz::Behaviour {};
class SpecialMarker : public Marker {};

TEST(ComponentIndexTest, FindComponentsInHierarchyOrderActiveOnly) {
  blz::Log::setEcho(false);
  Engine engine;
  // B is created before A, and the markers are added in the order A2, A1, B. Neither the alphabet
  // nor the order of adding could give the expected B, A1, A2.
  SceneObject& b = engine.createObject("B");
  SceneObject& a = engine.createObject("A");
  SceneObject& a1 = engine.createObject("A1", &a);
  SceneObject& a2 = engine.createObject("A2", &a);
  a2.addComponent<Marker>();
  a1.addComponent<SpecialMarker>();  // derived classes count as the base
  b.addComponent<Marker>();
  SceneObject& off = engine.createObject("Off", &a);
  off.addComponent<Marker>();
  // The marker was added while its object was active, so it has to drop out of the results when
  // the object is switched off.
  off.setActive(false);

  auto names = [&] {
    std::vector<std::string> out;
    for (Marker* m : engine.findComponents<Marker>()) out.push_back(m->object().name());
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"B", "A1", "A2"}));
  EXPECT_EQ(engine.findComponents<SpecialMarker>().size(), 1u);
  a2.moveToIndex(0);
  EXPECT_EQ(names(), (std::vector<std::string>{"B", "A2", "A1"}));
  engine.destroyNow(b);
  EXPECT_EQ(names(), (std::vector<std::string>{"A2", "A1"}));
  // The single search returns the first match in hierarchy order; with a condition, the first that
  // meets it, and null when none does.
  EXPECT_EQ(engine.findComponent<Marker>()->object().name(), "A2");
  const auto notA2 = [](const Marker& m) { return m.object().name() != "A2"; };
  EXPECT_EQ(engine.findComponent<Marker>(notA2)->object().name(), "A1");
  EXPECT_EQ(engine.findComponent<Marker>([](const Marker&) { return false; }), nullptr);
}

}  // namespace
