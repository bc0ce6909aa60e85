/*
 * Checks what the physics world's rays, sphere overlaps and bounds report about a small scene.
 * SetUp lays three boxes along +x, and each test queries them or adds objects of its own. Many
 * queries follow a change with no physics step in between, so the world itself has to bring added,
 * moved or reshaped colliders up to date. firstHit reduces a ray from the origin to the name of
 * the nearest object, so a stale or wrongly filtered collider shows up as the wrong name.
 */
#include <glm/geometric.hpp>

#include "PhysicsFixture.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"

using blz::TriggerHits;

namespace {

class QueryTest : public PhysicsFixture {
 protected:
  // Along +x from the origin: a trigger at 5, a box on layer 3 at 10, a box on layer 4 at 15.
  void SetUp() override {
    PhysicsFixture::SetUp();
    // All three are unit cubes, so the faces a ray from the origin meets lie at 4.5, 9.5 and 14.5.
    staticBox("Zone", glm::vec3(5, 0, 0), glm::vec3(1), true);
    staticBox("Near", glm::vec3(10, 0, 0), glm::vec3(1)).setLayer(3);
    staticBox("Far", glm::vec3(15, 0, 0), glm::vec3(1)).setLayer(4);
  }
  std::string firstHit(blz::LayerMask mask, TriggerHits triggers = TriggerHits::Ignore,
                       float reach = 100) {
    // The direction has length 2, so this also checks that reach counts world units: a reach of 9
    // scaled by the direction would be 18 and pass Near's face at 9.5.
    auto hit = world().raycast(glm::vec3(0), glm::vec3(2, 0, 0), reach, mask, triggers);
    return hit ? hit->object->name() : "none";
  }
};

TEST_F(QueryTest, RaysHonourLayerMasksAndIgnoreTriggersUnlessAsked) {
  EXPECT_EQ(firstHit(blz::kAllLayers), "Near");
  EXPECT_EQ(firstHit(blz::kAllLayers, TriggerHits::Include), "Zone");
  EXPECT_EQ(firstHit(blz::layerBit(4)), "Far");
  // With both layers in the mask the nearer box wins, whatever the order of the bits.
  EXPECT_EQ(firstHit(blz::layerBit(3) | blz::layerBit(4)), "Near");
  EXPECT_EQ(firstHit(blz::layerBit(7)), "none");
  EXPECT_EQ(firstHit(blz::kAllLayers, TriggerHits::Ignore, 9), "none");  // stops short of Near

  auto hit = world().raycast(glm::vec3(0), glm::vec3(1, 0, 0));
  ASSERT_TRUE(hit);
  // The box's centre at 10 less half its size gives 9.5; the normal points back towards the ray's
  // origin.
  EXPECT_NEAR(hit->distance, 9.5f, 1e-3f);
  EXPECT_NEAR(hit->point.x, 9.5f, 1e-3f);
  EXPECT_NEAR(hit->normal.x, -1, 1e-3f);
}

TEST_F(QueryTest, RaycastAllListsEveryHitNearestFirst) {
  std::vector<std::string> names;
  for (auto& h : world().raycastAll(glm::vec3(0), glm::vec3(1, 0, 0), 100, blz::kAllLayers,
                                    TriggerHits::Include))
    names.push_back(h.object->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Zone", "Near", "Far"}));
  // Without a mask or trigger argument the trigger is left out, which leaves Near and Far.
  EXPECT_EQ(world().raycastAll(glm::vec3(0), glm::vec3(1, 0, 0)).size(), 2u);
}

// No frame or step runs in this test, so each answer depends on the query noticing the change by
// itself.
TEST_F(QueryTest, QueriesSeeCollidersAddedAndMovedThisFrame) {
  blz::SceneObject& late = staticBox("Late", glm::vec3(3, 0, 0), glm::vec3(1));
  EXPECT_EQ(firstHit(blz::kAllLayers), "Late");
  late.setPosition(glm::vec3(3, 10, 0));
  EXPECT_EQ(firstHit(blz::kAllLayers), "Near");
  // Switched off before it returns to the ray's path: were inactive colliders still seen, the
  // answer would be "Late" again.
  late.setActive(false);
  late.setPosition(glm::vec3(3, 0, 0));
  EXPECT_EQ(firstHit(blz::kAllLayers), "Near");
}

// Between steps a query looks again only at colliders that moved, so a move made through a
// parent, or a parent that moves after the collider changed parents, must still be seen.
TEST_F(QueryTest, QueriesSeeCollidersMovedThroughTheirParents) {
  blz::SceneObject& cart = engine.createObject("Cart");
  blz::SceneObject& crate = staticBox("Crate", glm::vec3(3, 0, 0), glm::vec3(1));
  // The cart stands at the origin, so the crate stays at x 3 under it.
  crate.setParent(&cart);
  blz::SceneObject& shelf = engine.createObject("Shelf");
  // A step comes first, so the moves that follow fall between steps, with the crate already known
  // to the world.
  runSteps(1);
  EXPECT_EQ(firstHit(blz::kAllLayers), "Crate");
  cart.setPosition(glm::vec3(0, 10, 0));
  EXPECT_EQ(firstHit(blz::kAllLayers), "Near");
  // The crate is at y 10 now and must keep that place under its new parent, which stands at y 0.
  // Lowering the shelf by 10 then brings it back to y 0, into the ray.
  crate.setParent(&shelf);
  runSteps(1);
  cart.setPosition(glm::vec3(0, -10, 0));  // the crate no longer goes with it
  EXPECT_EQ(firstHit(blz::kAllLayers), "Near");
  shelf.setPosition(glm::vec3(0, -10, 0));
  EXPECT_EQ(firstHit(blz::kAllLayers), "Crate");
}

TEST_F(QueryTest, ARayOntoACompoundNamesTheChildColliderAndItsBody) {
  blz::SceneObject& truck = engine.createObject("Truck");
  truck.setPosition(glm::vec3(0, 0, 10));
  // The body's object has no collider of its own; its whole shape comes from the two children.
  truck.addComponent<blz::RigidBody>().fallsUnderGravity = false;
  blz::SceneObject& cab = engine.createObject("Cab", &truck);
  cab.setLocalPosition(glm::vec3(0, 0, -2));
  cab.addComponent<blz::BoxCollider>();
  blz::SceneObject& tank = engine.createObject("Tank", &truck);
  tank.setLocalPosition(glm::vec3(0, 0, 2));
  tank.addComponent<blz::BoxCollider>();
  // The rays come down at the truck's z of 10 plus each child's local offset: 10 - 2 = 8 and 10 +
  // 2 = 12.
  for (auto [z, name] : {std::pair{8.0f, "Cab"}, std::pair{12.0f, "Tank"}}) {
    auto hit = world().raycast(glm::vec3(0, 5, z), glm::vec3(0, -1, 0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), name);
    EXPECT_EQ(hit->body.get(), &truck);
    // From y 5 down to the top face at y 0.5.
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
  }
}

// The box round what a ray can name as an object's: its own collider, or the whole compound
// of the body it carries; nothing for an object without colliders.
TEST_F(QueryTest, BoundsOfAnObjectHoldEveryColliderARayCanNameAsIts) {
  blz::SceneObject& truck = engine.createObject("Truck");
  truck.setPosition(glm::vec3(0, 0, 10));
  truck.addComponent<blz::RigidBody>().fallsUnderGravity = false;
  blz::SceneObject& cab = engine.createObject("Cab", &truck);
  cab.setLocalPosition(glm::vec3(0, 0, -2));
  cab.addComponent<blz::BoxCollider>();
  // This box is shifted by its collider's center while its object stays at the truck's origin, so
  // the bounds must count that offset: z 10 + 2 ± 0.5. Together with the cab's 7.5 to 8.5 the
  // compound spans 7.5 to 12.5.
  engine.createObject("Tank", &truck).addComponent<blz::BoxCollider>().center = glm::vec3(0, 0, 2);
  blz::SceneObject& empty = engine.createObject("Empty", &truck);
  world().prepareQueries();

  const auto near = [](const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(a, b) < 0.1f;
  };
  const auto body = world().boundsOf(truck);
  ASSERT_TRUE(body);
  EXPECT_TRUE(near(body->low, glm::vec3(-0.5f, -0.5f, 7.5f))) << body->low.z;
  EXPECT_TRUE(near(body->high, glm::vec3(0.5f, 0.5f, 12.5f))) << body->high.z;
  const auto own = world().boundsOf(*engine.find("Near"));
  ASSERT_TRUE(own);
  EXPECT_TRUE(near(own->low, glm::vec3(9.5f, -0.5f, -0.5f)));
  // Being a child of the truck is not enough: this object carries neither a collider nor a body.
  EXPECT_FALSE(world().boundsOf(empty));

  truck.setPosition(glm::vec3(0, 0, 30));
  world().prepareQueries();
  // The exact value is 30 - 2 - 0.5 = 27.5; bounds left from the old place would give about 7.5.
  EXPECT_GT(world().boundsOf(truck)->low.z, 27) << "as the body stands now";
}

TEST_F(QueryTest, OverlapSphereFindsEachColliderOnce) {
  auto names = [&](glm::vec3 at, float r, TriggerHits t) {
    std::vector<std::string> out;
    for (auto& c : world().overlapSphere(at, r, blz::kAllLayers, t))
      out.push_back(c->object().name());
    // Sorted so that the comparison does not depend on the order in which the world finds
    // colliders; a collider found twice would still show as a repeated name.
    std::sort(out.begin(), out.end());
    return out;
  };
  // The sphere spans x 5.3 to 9.7, just past Zone's face at 5.5 and Near's at 9.5. With radius 1.5
  // it spans 6 to 9 and touches neither.
  EXPECT_EQ(names(glm::vec3(7.5f, 0, 0), 2.2f, TriggerHits::Include),
            (std::vector<std::string>{"Near", "Zone"}));
  EXPECT_EQ(names(glm::vec3(7.5f, 0, 0), 2.2f, TriggerHits::Ignore),
            (std::vector<std::string>{"Near"}));
  EXPECT_TRUE(names(glm::vec3(7.5f, 0, 0), 1.5f, TriggerHits::Include).empty());
}

TEST_F(QueryTest, ShapesChangedAtRunTimeAndTriangleMeshesAreHit) {
  // A guard's sphere: grown and made a trigger at run time, as a patrolling enemy does.
  blz::SceneObject& guard = engine.createObject("Guard");
  guard.setPosition(glm::vec3(0, 0, 20));
  auto& sphere = guard.addComponent<blz::SphereCollider>();
  EXPECT_TRUE(world().overlapSphere(glm::vec3(3, 0, 20), 1).empty());
  // The probe of radius 1 sits 3 away from the guard, so it misses while the guard's radius is
  // below 2 and overlaps once it is 3.
  sphere.setRadius(3);
  sphere.passThrough = true;
  EXPECT_TRUE(world().overlapSphere(glm::vec3(3, 0, 20), 1).empty());  // triggers left out
  EXPECT_EQ(
      world().overlapSphere(glm::vec3(3, 0, 20), 1, blz::kAllLayers, TriggerHits::Include).size(),
      1u);

  // Level geometry as triangles: a ramp from y 0 at z 30 to y 5 at z 40.
  blz::SceneObject& ramp = engine.createObject("Ramp");
  // Both triangles are wound so that their right-hand normal points up, towards the ray from
  // above; the first gives (0, 100, -50).
  ramp.addComponent<blz::MeshCollider>().setTriangles(
      {{-5, 0, 30}, {5, 0, 30}, {5, 5, 40}, {-5, 5, 40}}, {0, 2, 1, 0, 3, 2});
  auto hit = world().raycast(glm::vec3(0, 10, 35), glm::vec3(0, -1, 0));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object.get(), &ramp);
  // z 35 is halfway up the ramp, so y is 2.5. The slope rises 5 over 10, which makes the normal
  // (0, 10, -5) / sqrt(125), with y about 0.894.
  EXPECT_NEAR(hit->point.y, 2.5f, 1e-3f);
  EXPECT_NEAR(hit->normal.y, 10 / std::sqrt(125.0f), 1e-3f);
}

}  // namespace
