#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/HookSet.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/OpArg.h"
#include "platform/core/PoseWatcher.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeCast.h"

namespace blz {

class Engine;

enum class MessageMode { RequireReceiver, ReceiverOptional };

// A node of a scene: name, tag, layer, active flag, a transform relative to its parent, ordered
// children, and components. Objects are made and destroyed through the Engine.
class SceneObject : public Object {
 public:
  SceneObject(Engine& engine, std::string name);
  ~SceneObject() override;

  Engine& engine() const { return *engine_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  bool hasTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }
  // "Root/Child/Grandchild".
  std::string path() const;

  // Activation. Turning an object on runs its behaviours' onCreate (the first time) and onEnable
  // at once, down its subtree; turning it off runs onDisable and ends their routines.
  bool activeFlag() const { return activeFlag_; }
  bool activeInScene() const { return activeInScene_; }
  void setActive(bool active);

  // Transform: local values are relative to the parent; world values to the scene.
  const glm::vec3& localPosition() const { return localPosition_; }
  const glm::quat& localRotation() const { return localRotation_; }
  const glm::vec3& scaleInParent() const { return scaleInParent_; }
  void setLocalPosition(const glm::vec3& position);
  void setLocalRotation(const glm::quat& rotation);
  void setScaleInParent(const glm::vec3& scale);
  glm::vec3 localAngles() const { return eulerFromQuat(localRotation_); }
  void setLocalAngles(const glm::vec3& degrees) { setLocalRotation(quatFromEuler(degrees)); }

  glm::vec3 position() const;
  glm::quat rotation() const;
  void setPosition(const glm::vec3& position);
  void setRotation(const glm::quat& rotation);
  glm::vec3 angles() const { return eulerFromQuat(rotation()); }
  void setAngles(const glm::vec3& degrees) { setRotation(quatFromEuler(degrees)); }
  void setPose(const glm::vec3& position, const glm::quat& rotation);
  // The product of the scales up the hierarchy (ignoring rotation skew).
  glm::vec3 worldScale() const;

  glm::mat4 localMatrix() const;
  glm::mat4 worldMatrix() const;
  glm::vec3 toWorldPoint(const glm::vec3& local) const;
  glm::vec3 toWorldDirection(const glm::vec3& local) const;
  glm::vec3 toLocalPoint(const glm::vec3& world) const;
  glm::vec3 forward() const { return rotation() * kForward; }
  glm::vec3 right() const { return rotation() * kRight; }
  glm::vec3 up() const { return rotation() * kWorldUp; }
  // Turns the object so that its forward points at `target`.
  void lookAt(const glm::vec3& target, const glm::vec3& up = kWorldUp);
  // Counts every change of this object's own transform; engines that mirror it (physics) compare.
  std::uint64_t poseRevision() const { return poseRevision_; }
  // Tells `watcher` of every change of this object's world pose from now on (nullptr: no
  // longer); one watcher an object. Objects without a watched descendant cost nothing.
  void setPoseWatcher(PoseWatcher* watcher);

  // Hierarchy.
  SceneObject* parent() const { return parent_; }
  // Moves the object under `parent` (nullptr for a scene root), keeping its world pose unless
  // told otherwise. Activation follows the new parent at once.
  void setParent(SceneObject* parent, bool keepWorldPose = true);
  void detach() { setParent(nullptr, true); }
  std::size_t childCount() const { return children_.size(); }
  SceneObject& child(std::size_t index) const;
  // A descendant by a relative path of names ("Body/Ladder"); nullptr when there is none.
  SceneObject* findChild(std::string_view path) const;
  std::size_t indexInParent() const;
  void moveToIndex(std::size_t index);
  bool isDescendantOf(const SceneObject& ancestor) const;

  // Components.
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    static const bool hooksNoted = (noteClassHooks<T>(), true);
    (void)hooksNoted;
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    attach(std::move(owned));
    return component;
  }
  Behaviour& addComponent(std::unique_ptr<Behaviour> component) {
    return attach(std::move(component));
  }
  template <class T>
  T* component() const {
    for (auto& c : components_)
      if (auto* t = componentCast<T>(c.get()); t && t->alive()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> components() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = componentCast<T>(c.get()); t && t->alive()) out.push_back(t);
    return out;
  }
  // The first T on this object or below it, depth first (active objects only unless asked).
  template <class T>
  T* findInSubtree(bool includeInactive = false) const {
    if (!includeInactive && !activeInScene_) return nullptr;
    if (auto* t = component<T>()) return t;
    for (auto& child : children_)
      if (auto* t = child->findInSubtree<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> findAllInSubtree(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInSubtree<T>(out, includeInactive);
    return out;
  }
  // The first T on this object or one of its parents.
  template <class T>
  T* findInAncestors() const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (auto* t = o->component<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Behaviour>>& allComponents() const { return components_; }

  // Calls the named operation on every component of this object that has it. With
  // RequireReceiver a missing receiver is logged. Returns whether any component had it.
  bool callOperation(std::string_view operation, const OpArg& argument = {},
                     MessageMode mode = MessageMode::RequireReceiver);

  bool destroyPending() const { return destroyPending_; }
  bool keptAcrossLoads() const { return keptAcrossLoads_; }

 private:
  friend class Engine;
  friend class Behaviour;
  friend class SceneLoader;

  // The world transform, kept until this object's pose, its parent or the parent's own world
  // transform changes; `stamp` is unique to each computation, so a child knows when to follow.
  struct WorldPose {
    glm::mat4 matrix{1};
    glm::mat4 inverse{1};
    glm::quat rotation{1, 0, 0, 0};
    bool hasInverse = false;
    std::uint64_t revision = 0;
    const SceneObject* parent = nullptr;
    std::uint64_t parentStamp = 0;
    std::uint64_t stamp = 0;  // 0: not computed
  };

  Behaviour& attach(std::unique_ptr<Behaviour> component);
  void poseChanged();
  void tellWatchers();
  // Keeps watchedBelow_ of the parents right as watchers come and go or the object moves.
  void countWatchedInParents(std::int64_t change) const;
  const WorldPose& worldPose() const;
  // For writers of the local pose that bypass the setters (the scene loader).
  void forgetWorldPose() const { world_.stamp = 0; }
  template <class T>
  void collectInSubtree(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInScene_) return;
    for (auto* t : components<T>()) out.push_back(t);
    for (auto& child : children_) child->collectInSubtree<T>(out, includeInactive);
  }

  Engine* engine_;
  std::string name_;
  std::string tag_ = "";
  int layer_ = 0;
  bool activeFlag_ = true;
  bool activeInScene_ = false;
  bool inWorld_ = false;  // attached to the engine's scene (false while a load is being built)
  bool destroyPending_ = false;
  bool keptAcrossLoads_ = false;
  glm::vec3 localPosition_{0};
  glm::quat localRotation_{1, 0, 0, 0};
  glm::vec3 scaleInParent_{1};
  std::uint64_t poseRevision_ = 0;
  PoseWatcher* poseWatcher_ = nullptr;
  // Watched objects in this subtree, this one included: a move tells only those.
  std::int64_t watchedBelow_ = 0;
  mutable WorldPose world_;
  mutable std::uint64_t hierarchyOrder_ = 0;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Behaviour>> components_;
};

// Switches an object on or off when it still exists; a missing object is left alone.
inline void setActive(const Ref<SceneObject>& object, bool active) {
  if (object) object->setActive(active);
}

}  // namespace blz
