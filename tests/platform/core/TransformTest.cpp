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
  return o.parent() ? chainMatrix(*o.parent()) * o.localMatrix() : o.localMatrix();
}

struct TransformTest : ::testing::Test {
  void SetUp() override { Log::setEcho(false); }

  void expectFollowsChain(const SceneObject& o) {
    const glm::mat4 expected = chainMatrix(o);
    EXPECT_EQ(o.worldMatrix(), expected);
    EXPECT_EQ(o.position(), glm::vec3(expected * glm::vec4(0, 0, 0, 1)));
    EXPECT_EQ(o.inverseTransformPoint(glm::vec3(1, 2, 3)),
              glm::vec3(glm::inverse(expected) * glm::vec4(1, 2, 3, 1)));
  }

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
         middle.setLocalScale({2, 2, 2});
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
    expectFollowsChain(leaf);
    expectFollowsChain(middle);
    const glm::quat chainRotation =
        leaf.parent() ? leaf.parent()->rotation() * leaf.localRotation() : leaf.localRotation();
    EXPECT_EQ(leaf.rotation(), chainRotation);
  }
}

}  // namespace
}  // namespace blz
