#include <algorithm>

#include "ContactLog.h"
#include "PhysicsFixture.h"
#include "platform/physics/ParticleSource.h"

using blz::SceneObject;

namespace {

// A jet of particles from its object along `direction`: `rate` a second at `speed`, every
// other one living too short to reach far.
class Jet : public blz::Behaviour, public blz::ParticleSource {
 public:
  float rate = 100;
  float speed = 20;
  glm::vec3 direction{1, 0, 0};
  glm::vec3 gravity{0};
  bool emitting = true;
  float longLife = 1.0f, shortLife = 0.25f;
  float bounciness = 0;
  int emitted = 0;

  struct Particle {
    glm::vec3 position, velocity;
    float age, life;
  };
  std::vector<Particle> particles;

  SceneObject& emitter() override { return object(); }
  bool colliding() const override { return activeAndEnabled(); }
  void simulate(float dt) override {
    for (auto& p : particles) {
      p.velocity += gravity * dt;
      p.position += p.velocity * dt;
      p.age += dt;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.life; });
    if (!emitting) return;
    debt_ += rate * dt;
    for (; debt_ >= 1; debt_ -= 1, ++emitted)
      particles.push_back(
          {object().position(), direction * speed, 0, emitted % 2 ? shortLife : longLife});
  }
  std::size_t particleCount() const override { return particles.size(); }
  glm::vec3 particlePosition(std::size_t i) const override { return particles[i].position; }
  glm::vec3 particleVelocity(std::size_t i) const override { return particles[i].velocity; }
  void setParticleMotion(std::size_t i, const glm::vec3& p, const glm::vec3& v) override {
    particles[i].position = p;
    particles[i].velocity = v;
  }
  void killParticle(std::size_t i) override {
    particles.erase(particles.begin() + static_cast<long>(i));
  }
  float bounce() const override { return bounciness; }

  void onEnable() override { blz::PhysicsWorld::of(engine()).addParticleSource(*this); }
  void onDisable() override { blz::PhysicsWorld::of(engine()).removeParticleSource(*this); }

 private:
  float debt_ = 0;
};

class ParticleHitTest : public PhysicsFixture {
 protected:
  void SetUp() override {
    PhysicsFixture::SetUp();
    // The nozzle sits inside its own truck's body, which must not stop the water.
    truck = &body("Truck", glm::vec3(0), glm::vec3(3, 2, 3));
    nozzle = &engine.createObject("Nozzle", &truck->object());
    jet = &nozzle->addComponent<Jet>();
    fire = &staticBox("Fire", glm::vec3(10, 0, 0), glm::vec3(2, 4, 4));
    fireLog = &fire->addComponent<ContactLog>();
  }
  // Sprays for two seconds, then lets what is in the air land.
  void spray() {
    engine.runFor(2.0);
    jet->emitting = false;
    engine.runFor(1.5);
  }

  blz::RigidBody* truck = nullptr;
  SceneObject* nozzle = nullptr;
  Jet* jet = nullptr;
  SceneObject* fire = nullptr;
  ContactLog* fireLog = nullptr;
};

TEST_F(ParticleHitTest, AJetOnTheTargetForTwoSecondsHitsInProportionToWhatReachesIt) {
  spray();
  const double reaching = 0.5;  // the short-lived half dies 5 m out, before the fire at 9 m
  const double expected = jet->rate * 2.0 * reaching;
  const int hits = fireLog->count("particle:Nozzle");
  EXPECT_NEAR(hits, expected, expected * 0.1);
  EXPECT_EQ(static_cast<std::size_t>(hits), fireLog->events.size());  // nothing else arrived
  EXPECT_TRUE(jet->particles.empty());                  // every hit killed its particle
  EXPECT_NEAR(truck->object().position().x, 0, 1e-4f);  // water does not push
}

TEST_F(ParticleHitTest, AJetAimedAwayOrSwitchedOffHitsNothing) {
  jet->direction = glm::vec3(-1, 0, 0);
  spray();
  EXPECT_EQ(fireLog->count("particle:Nozzle"), 0);
  jet->direction = glm::vec3(1, 0, 0);
  jet->emitting = true;
  jet->setEnabled(false);
  spray();
  EXPECT_EQ(fireLog->count("particle:Nozzle"), 0);
}

TEST_F(ParticleHitTest, BouncingParticlesReportOnceAndLiveOn) {
  jet->rate = 10;
  jet->direction = glm::vec3(0.6f, 0.8f, 0);
  jet->speed = 5;
  jet->gravity = glm::vec3(0, -9.81f, 0);
  jet->bounciness = 0.5f;
  jet->longLife = jet->shortLife = 10;
  auto& groundLog =
      staticBox("Ground", glm::vec3(0, -1.5f, 0), glm::vec3(40, 1, 40)).addComponent<ContactLog>();
  engine.runFor(0.5);
  jet->emitting = false;
  engine.runFor(1.0);  // each came down about a second after leaving the nozzle, and rose again
  const int landed = groundLog.count("particle:Nozzle");
  EXPECT_GE(landed, 3);
  EXPECT_LE(landed, jet->emitted);
  EXPECT_EQ(jet->particles.size(), static_cast<std::size_t>(jet->emitted));
  for (auto& p : jet->particles) EXPECT_GT(p.position.y, -1.0f - 1e-3f);
}

}  // namespace
