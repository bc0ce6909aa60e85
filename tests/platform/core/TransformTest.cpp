/*
 * Checks that the cached world transforms of a small object tree, and the notices sent to a pose
 * watcher, keep up with changes made higher in the tree. The first test applies a chain of moves,
 * turns, scalings and parent changes and compares the results with matrices multiplied afresh by
 * chainMatrix. The second applies a similar chain and checks which changes the watcher of one
 * object hears of. In both, a step starts from the state the one before it left, so the order of
 * the entries matters.
 */
#include <gtest/gtest.h>

#include <functional>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace blz {
namespace {

// World values computed the long way, from the local values up the chain.
glm::mat4 chainMatrix(const SceneObject& o) {
  // The parent's matrix stands on the left, so a point goes through the object's own transform
  // first and then through those above it. An object without a parent ends the recursion.
  return o.parent() ? chainMatrix(*o.parent()) * o.localMatrix() : o.localMatrix();
}

struct TransformTest : ::testing::Test {
  void SetUp() override { Log::setEcho(false); }

  // The comparisons are exact, with no tolerance, so the engine's result has to agree with the
  // chain to the last bit.
  void expectFollowsChain(const SceneObject& o) {
    const glm::mat4 expected = chainMatrix(o);
    EXPECT_EQ(o.worldMatrix(), expected);
    EXPECT_EQ(o.position(), glm::vec3(expected * glm::vec4(0, 0, 0, 1)));
    EXPECT_EQ(o.toLocalPoint(glm::vec3(1, 2, 3)),
              glm::vec3(glm::inverse(expected) * glm::vec4(1, 2, 3, 1)));
  }

  // Members are initialised in the order they are declared, so the engine must stay above the
  // references to the objects it creates.
  Engine engine;
  SceneObject& root = engine.createObject("Root");
  SceneObject& middle = engine.createObject("Middle");
  SceneObject& leaf = engine.createObject("Leaf");
  SceneObject& other = engine.createObject("Other");
};

// A cached world transform is dropped whenever anything above the object moves.
TEST_F(TransformTest, AnObjectFollowsEveryChangeAboveIt) {
  middle.setParent(&root, false);
  leaf.setParent(&middle, false);
  leaf.setLocalPosition({1, 0, 0});
  expectFollowsChain(leaf);

  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"root moves",
       [&] {
         root.setLocalPosition({0, 5, 0});
       }},
      {"root turns", [&] { root.setLocalRotation(glm::angleAxis(0.7f, glm::vec3(0, 1, 0))); }},
      {"middle scales",
       [&] {
         middle.setScaleInParent({2, 2, 2});
       }},
      {"leaf placed in world",
       [&] {
         leaf.setPosition({3, 3, 3});
       }},
      {"middle moves to another parent", [&] { middle.setParent(&other, false); }},
      {"the new parent moves",
       [&] {
         other.setLocalPosition({-4, 0, 1});
       }},
      {"the old parent moves (no effect)",
       [&] {
         root.setLocalPosition({9, 9, 9});
       }},
      {"leaf becomes a root, keeping its pose", [&] { leaf.setParent(nullptr); }},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.what);
    c.apply();
    // Reading the world values here also gives the engine a chance to cache them before the next
    // change, so a cache that is not dropped shows up in the following step.
    expectFollowsChain(leaf);
    expectFollowsChain(middle);
    const glm::quat chainRotation =
        leaf.parent() ? leaf.parent()->rotation() * leaf.localRotation() : leaf.localRotation();
    EXPECT_EQ(leaf.rotation(), chainRotation);
  }
}

// What physics relies on to sync only what moved: the watcher of an object hears of every change
// of its world pose, wherever in the chain above it, and of nothing else.
TEST_F(TransformTest, APoseWatcherHearsOfEveryMoveAboveItsObjectAndNoOther) {
  struct Counter : PoseWatcher {
    // Keeps each notice in a list, so a repeated one can be told from a single one.
    void poseChanged(const SceneObject& object) override { told.push_back(&object); }
    std::vector<const SceneObject*> told;
  } watcher;
  middle.setParent(&root, false);
  leaf.setParent(&middle, false);
  // The watcher is a local of this test while leaf belongs to the fixture and outlives it, so one
  // of the steps below takes it off again before the test ends.
  leaf.setPoseWatcher(&watcher);

  auto move = [](SceneObject& o) {
    return [&o] { o.setLocalPosition(o.localPosition() + glm::vec3(1, 0, 0)); };
  };
  auto turn = [](SceneObject& o) {
    return [&o] { o.setLocalRotation(glm::angleAxis(0.7f, glm::vec3(0, 1, 0))); };
  };
  auto grow = [](SceneObject& o) { return [&o] { o.setScaleInParent(o.scaleInParent() * 2.0f); }; };
  // The pointer p is copied because the parameter ends with this call, while o refers to a fixture
  // object that is still there when the change is applied.
  auto reparent = [](SceneObject& o, SceneObject* p) { return [&o, p] { o.setParent(p); }; };
  struct Change {
    const char* what;
    std::function<void()> apply;
    bool told;
  };
  // The same call can have either outcome, depending on where leaf hangs by then. Moving other is
  // not heard at first, is heard once middle and leaf are below it, and is not heard again after
  // leaf becomes a root.
  const Change changes[] = {
      {"leaf moves", move(leaf), true},
      {"root turns", turn(root), true},
      {"middle scales", grow(middle), true},
      {"an object beside it moves", move(other), false},
      {"middle moves to another parent", reparent(middle, &other), true},
      {"the new parent moves", move(other), true},
      {"the old parent moves", move(root), false},
      {"leaf becomes a root", reparent(leaf, nullptr), true},
      {"its former parent moves", move(other), false},
      {"leaf goes back under root", reparent(leaf, &root), true},
      {"root moves", move(root), true},
      {"the watcher leaves", [&] { leaf.setPoseWatcher(nullptr); }, false},
      {"leaf moves unwatched", move(leaf), false},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.what);
    watcher.told.clear();
    c.apply();
    // The lists must match exactly: one notice naming leaf for a change that reaches it, so a
    // second notice for the same change fails as well, and an empty list otherwise.
    EXPECT_EQ(watcher.told,
              c.told ? std::vector<const SceneObject*>{&leaf} : std::vector<const SceneObject*>{});
  }
}

}  // namespace
}  // namespace blz
