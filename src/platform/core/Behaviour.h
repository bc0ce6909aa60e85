#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Contact.h"
#include "platform/core/Object.h"
#include "platform/core/OpArg.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace blz {

class Engine;
class SceneObject;
class Time;

// Base of every component on a scene object: the game's behaviours and the engine's own
// (renderers, colliders, sound sources...). Override only the hooks you need. The engine calls
// them on its main thread; an error thrown out of a hook is logged with the component's type
// and object path, and the frame goes on. The numbers are the steps of Engine::runFrame.
class Behaviour : public Object {
 public:
  ~Behaviour() override;

  // Creation: once, when the object is first active in the scene (at scene load, at
  // copy, or later at its first activation), whether or not this behaviour is enabled. Never
  // for an object that is never activated.
  virtual void onCreate() {}
  // Each time the behaviour becomes enabled in an active object, right after onCreate the
  // first time, and in the same call that activates or enables it.
  virtual void onEnable() {}
  // Once, at step 4 of the first frame that begins with the behaviour enabled in an active
  // object; before any onPhysicsStep or onFrame of it.
  virtual void onFirstFrame() {}
  // Step 6, every frame while enabled in an active object.
  virtual void onFrame() {}
  // Step 5, every fixed physics step (0.02 s of scaled time) while enabled; 0 to 8 per frame.
  virtual void onPhysicsStep() {}
  // Step 9, every frame after routines, delayed calls and the engine's animation update.
  virtual void onLateFrame() {}
  // Each time it stops being enabled in an active object (disabled, deactivated, destroyed).
  // Its timed routines have already ended for good when this runs.
  virtual void onDisable() {}
  // Once, when the behaviour or its object is destroyed, after onDisable; only if onCreate ran.
  virtual void onDestroy() {}
  // After a scene load, once the new scene's objects have run onCreate and onEnable and before
  // any of their first frames; sent to every enabled behaviour, kept objects included.
  virtual void onSceneLoaded(const std::string& /*sceneName*/, int /*buildIndex*/) {}

  // Contacts, step 5 after the world step. A trigger's callbacks reach the behaviours on the
  // trigger's object and those on the object of the collider that entered it.
  virtual void onTriggerEnter(const Contact& /*contact*/) {}
  virtual void onTriggerStay(const Contact& /*contact*/) {}
  virtual void onTriggerLeave(const Contact& /*contact*/) {}
  virtual void onCollisionEnter(const Contact& /*contact*/) {}
  virtual void onCollisionStay(const Contact& /*contact*/) {}
  virtual void onCollisionLeave(const Contact& /*contact*/) {}
  // A particle of a colliding particle system touched this object; `emitter` carries the
  // particle system. One call per particle.
  virtual void onParticleHit(SceneObject& /*emitter*/) {}
  // The pointer went down on, or is dragging over, this object's collider (step 3).
  virtual void onPointerPress() {}
  virtual void onPointerDrag() {}
  // During each animation update of a state machine on this object, for its inverse-kinematics
  // goals.
  virtual void onIkPass(int /*layer*/) {}

  SceneObject& object() const { return *object_; }
  Engine& engine() const;
  const Time& time() const;

  bool enabled() const { return enabled_; }
  // Whether its first frame has come (onFirstFrame has run).
  bool started() const { return started_; }
  // Enabling or disabling runs onEnable or onDisable at once when the object is active.
  void setEnabled(bool enabled);
  // Enabled in an object that is active in the scene, and not destroyed.
  bool activeAndEnabled() const;

  // The registered type name ("gameManager"), or the C++ name for unregistered types.
  std::string typeName() const;
  // The number of this component's concrete class (see TypeCast.h); set when it is attached.
  std::uint32_t classId() const { return classId_; }

  // Timed routines (see Routine.h). The routine runs at once up to its first wait.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(const RoutineHandle& handle);
  void stopAllRoutines();

  // Delayed calls of a named operation of this behaviour, in scaled time. They run even while
  // the object is inactive and end when it is destroyed.
  void callLater(std::string_view operation, double delaySeconds);
  void callRepeating(std::string_view operation, double firstDelay, double period);
  void cancelCall(std::string_view operation);
  void cancelAllCalls();
  bool isCallPending(std::string_view operation) const;

  // Calls a named operation of this behaviour through the registry; false when it has none.
  bool invoke(std::string_view operation, const OpArg& argument = {});

 private:
  friend class SceneObject;
  friend class Engine;
  friend class SceneLoader;

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool enabledHookRan_ = false;
  std::size_t slot_ = 0;                  // index in the engine's behaviour list once created
  std::uint8_t hooks_ = 0;                // the per-frame hooks its class overrides (HookSet.h)
  std::size_t hookSlots_[3] = {0, 0, 0};  // index in the engine's list of each such hook
  std::uint32_t classId_ = 0;
  std::size_t classSlot_ = 0;  // index in the engine's list of its class
};

}  // namespace blz
