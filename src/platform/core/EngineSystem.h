#pragma once

namespace blz {

class Engine;

// A service that the engine steps at fixed points of each frame (physics, animation, sound,
// rendering...). Systems run in the order they were added. See Engine::runFrame.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // Step 3: read devices and dispatch input.
  virtual void readInput(Engine& /*engine*/) {}
  // Step 5, once per fixed step after the physics-step hooks: advance the world by `step`
  // seconds and deliver contact callbacks.
  virtual void physicsStep(Engine& /*engine*/, double /*step*/) {}
  // Step 8b, after delayed calls and before late-frame hooks: animation, particles, agents,
  // sound.
  virtual void frameUpdate(Engine& /*engine*/) {}
  // Step 10; not called in headless runs.
  virtual void render(Engine& /*engine*/) {}
  // After a scene's objects were created and enabled, before the scene-loaded hooks.
  virtual void sceneBuilt(Engine& /*engine*/) {}
  // Before a scene's objects are destroyed by a scene load.
  virtual void sceneUnloading(Engine& /*engine*/) {}
};

}  // namespace blz
