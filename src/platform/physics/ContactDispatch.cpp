/*
 * Builds the Contact one side should see and passes it to the matching callback of each behaviour
 * on that side. The phase picks both the method and the name given to guardedCall; toSide then
 * walks the collider's object and, if different, the body's object through toComponents. A
 * particle hit goes to a single object and carries only the emitter.
 */
#include "platform/physics/ContactDispatch.h"

#include "platform/core/CallbackGuard.h"
#include "platform/core/ComponentRefs.h"
#include "platform/core/Contact.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace blz {

namespace {

// Calls `hook` on every component of the object; components added or removed by a callback
// do not disturb the walk.
template <class Hook>
void toComponents(SceneObject& object, const char* name, Hook&& hook) {
  for (const Ref<Behaviour>& r : ComponentRefs(object)) {
    // Checked again before each component, since the callback before may have destroyed this
    // component or switched the object off; the rest of the walk then goes unheard.
    if (!r || !object.alive() || !object.activeInScene()) continue;
    Behaviour& b = *r;
    guardedCall(b, name, [&] { hook(b); });
  }
}

template <class Hook>
void toSide(const ContactSide& self, const ContactSide& other, const glm::vec3& point,
            const glm::vec3& normal, const char* name, Hook&& hook) {
  // Velocity is the other side's as seen from this one: with other at 5 and self at 2 along an
  // axis, the contact reports 3. Swapping the sides flips the sign.
  Contact contact{other.object, other.body, Ref<Behaviour>(other.collider),
                  point,        normal,     other.velocity - self.velocity};
  const auto call = [&](Behaviour& b) { hook(b, contact); };
  if (SceneObject* o = self.object.get()) toComponents(*o, name, call);
  // The body's object is looked up after the first walk, whose callbacks may have destroyed it.
  // When collider and body share an object it is skipped, or each behaviour would be called twice.
  if (SceneObject* b = self.body.get(); b && b != self.object.get()) toComponents(*b, name, call);
}

}  // namespace

void ContactDispatch::trigger(ContactPhase phase, const ContactSide& self, const ContactSide& other,
                              const glm::vec3& point, const glm::vec3& normal) {
  switch (phase) {
    case ContactPhase::Enter:
      return toSide(self, other, point, normal, "onTriggerEnter",
                    [](Behaviour& b, const Contact& c) { b.onTriggerEnter(c); });
    case ContactPhase::Stay:
      return toSide(self, other, point, normal, "onTriggerStay",
                    [](Behaviour& b, const Contact& c) { b.onTriggerStay(c); });
    case ContactPhase::Leave:
      return toSide(self, other, point, normal, "onTriggerLeave",
                    [](Behaviour& b, const Contact& c) { b.onTriggerLeave(c); });
  }
}

void ContactDispatch::collision(ContactPhase phase, const ContactSide& self,
                                const ContactSide& other, const glm::vec3& point,
                                const glm::vec3& normal) {
  switch (phase) {
    case ContactPhase::Enter:
      return toSide(self, other, point, normal, "onCollisionEnter",
                    [](Behaviour& b, const Contact& c) { b.onCollisionEnter(c); });
    case ContactPhase::Stay:
      return toSide(self, other, point, normal, "onCollisionStay",
                    [](Behaviour& b, const Contact& c) { b.onCollisionStay(c); });
    case ContactPhase::Leave:
      return toSide(self, other, point, normal, "onCollisionLeave",
                    [](Behaviour& b, const Contact& c) { b.onCollisionLeave(c); });
  }
}

void ContactDispatch::particleHit(SceneObject& target, SceneObject& emitter) {
  // Held as a Ref because a callback may destroy the emitter; the behaviours after it are then not
  // called.
  Ref<SceneObject> from(&emitter);
  toComponents(target, "onParticleHit", [&](Behaviour& b) {
    if (from) b.onParticleHit(*from);
  });
}

}  // namespace blz
