#pragma once

namespace blz {

class SceneObject;

// An engine system that mirrors the world pose of some objects (physics) and wants to hear of
// each change rather than compare every object on every query. See SceneObject::setPoseWatcher.
class PoseWatcher {
 public:
  // The object's world pose may have changed: its own transform, a parent's, or its parent.
  // Called at once, from inside the setter; the watcher only takes note.
  virtual void poseChanged(const SceneObject& object) = 0;

 protected:
  ~PoseWatcher() = default;
};

}  // namespace blz
