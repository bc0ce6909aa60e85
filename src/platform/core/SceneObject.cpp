/*
 * Implements a scene tree node that owns its children and components, holds a pose relative to its
 * parent and derives its world pose on demand. Pose setters raise a revision number and inform
 * watchers; world matrices are recomputed only when next read, by comparing revisions and stamps
 * up the parent chain. World-space setters convert through the parent and end in the local ones.
 * Activation, root ownership and hierarchy changes are handed to the engine, which is asked to
 * refresh activation only for objects already in its scene.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/ComponentRefs.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

namespace blz {

SceneObject::SceneObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)) {}

// Children go before components. Left to member order, components_ would be destroyed first, being
// declared last.
SceneObject::~SceneObject() {
  markDestroyed();
  children_.clear();
  components_.clear();
}

std::string SceneObject::path() const {
  return parent_ ? parent_->path() + "/" + name_ : name_;
}

void SceneObject::setActive(bool active) {
  if (activeFlag_ == active) return;
  activeFlag_ = active;
  if (inWorld_) engine_->refreshActivation(*this);
}

void SceneObject::poseChanged() {
  ++poseRevision_;
  if (watchedBelow_) tellWatchers();
}

// Descends only into children whose count is non-zero, so a move skips whole subtrees without a
// watcher.
void SceneObject::tellWatchers() {
  if (poseWatcher_) poseWatcher_->poseChanged(*this);
  for (auto& child : children_)
    if (child->watchedBelow_) child->tellWatchers();
}

void SceneObject::setPoseWatcher(PoseWatcher* watcher) {
  // The counts change only when going between no watcher and some watcher; replacing one watcher
  // with another leaves them alone.
  if ((watcher != nullptr) != (poseWatcher_ != nullptr)) {
    const std::int64_t change = watcher ? 1 : -1;
    watchedBelow_ += change;
    countWatchedInParents(change);
  }
  poseWatcher_ = watcher;
}

void SceneObject::countWatchedInParents(std::int64_t change) const {
  for (SceneObject* p = parent_; p; p = p->parent_) p->watchedBelow_ += change;
}

void SceneObject::setLocalPosition(const glm::vec3& position) {
  localPosition_ = position;
  poseChanged();
}

void SceneObject::setLocalRotation(const glm::quat& rotation) {
  localRotation_ = glm::normalize(rotation);
  poseChanged();
}

void SceneObject::setScaleInParent(const glm::vec3& scale) {
  scaleInParent_ = scale;
  poseChanged();
}

// Scale applies first, then rotation, then translation: with scale 2, no rotation and position (5,
// 0, 0), the point (1, 0, 0) becomes (7, 0, 0).
glm::mat4 SceneObject::localMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_);
  return glm::scale(m, scaleInParent_);
}

const SceneObject::WorldPose& SceneObject::worldPose() const {
  static std::uint64_t lastStamp = 0;
  // Bringing the parent up to date first makes a change anywhere above visible here. If a moved
  // grandparent gives the parent a new stamp, say 9 instead of 5, the stored parentStamp 5 no
  // longer matches and this pose is recomputed too.
  const WorldPose* above = parent_ ? &parent_->worldPose() : nullptr;
  const std::uint64_t parentStamp = above ? above->stamp : 0;
  if (world_.stamp != 0 && world_.revision == poseRevision_ && world_.parent == parent_ &&
      world_.parentStamp == parentStamp)
    return world_;
  world_.matrix = above ? above->matrix * localMatrix() : localMatrix();
  world_.rotation = above ? above->rotation * localRotation_ : localRotation_;
  world_.hasInverse = false;
  world_.revision = poseRevision_;
  world_.parent = parent_;
  world_.parentStamp = parentStamp;
  world_.stamp = ++lastStamp;
  return world_;
}

glm::mat4 SceneObject::worldMatrix() const {
  return worldPose().matrix;
}

// Goes through the parent's matrix alone, so this object's own cached pose need not be computed.
glm::vec3 SceneObject::position() const {
  return parent_ ? parent_->toWorldPoint(localPosition_) : localPosition_;
}

glm::quat SceneObject::rotation() const {
  return worldPose().rotation;
}

glm::vec3 SceneObject::worldScale() const {
  return parent_ ? parent_->worldScale() * scaleInParent_ : scaleInParent_;
}

void SceneObject::setPosition(const glm::vec3& position) {
  setLocalPosition(parent_ ? parent_->toLocalPoint(position) : position);
}

void SceneObject::setRotation(const glm::quat& rotation) {
  // World rotation is parent * local, so the parent's inverse on the left gives the local part.
  setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

// Watchers are told twice, the first time with the new position and still the old rotation.
void SceneObject::setPose(const glm::vec3& position, const glm::quat& rotation) {
  setPosition(position);
  setRotation(rotation);
}

glm::vec3 SceneObject::toWorldPoint(const glm::vec3& local) const {
  return glm::vec3(worldMatrix() * glm::vec4(local, 1));
}

glm::vec3 SceneObject::toWorldDirection(const glm::vec3& local) const {
  return rotation() * local;
}

glm::vec3 SceneObject::toLocalPoint(const glm::vec3& world) const {
  const WorldPose& pose = worldPose();
  // The inverse is computed on first use and kept until worldPose() recomputes the matrix and
  // clears hasInverse.
  if (!pose.hasInverse) {
    world_.inverse = glm::inverse(pose.matrix);
    world_.hasInverse = true;
  }
  return glm::vec3(world_.inverse * glm::vec4(world, 1));
}

void SceneObject::lookAt(const glm::vec3& target, const glm::vec3& up) {
  const glm::vec3 direction = target - position();
  // A target closer than about 1e-6 units gives no usable direction to normalize, so the rotation
  // stays as it is.
  if (glm::dot(direction, direction) < 1e-12f) return;
  setRotation(glm::quatLookAt(glm::normalize(direction), up));
}

void SceneObject::setParent(SceneObject* parent, bool keepWorldPose) {
  if (parent == parent_) return;
  if (parent && (parent == this || parent->isDescendantOf(*this))) {
    Log::error("cannot move " + path() + " under its own descendant " + parent->path());
    return;
  }
  // The world values must be read while parent_ is still the old parent.
  const glm::vec3 worldPosition = position();
  const glm::quat worldRotation = rotation();
  const glm::vec3 scale = worldScale();

  // Runs once before and once after parent_ changes: with 2 watched objects in this subtree, each
  // old ancestor loses 2 and each new one gains 2. This object's own count stays the same.
  countWatchedInParents(-watchedBelow_);
  // Holds ownership of this object until it is handed to the new parent or the engine's roots
  // below.
  std::unique_ptr<SceneObject> self = engine_->takeFromParent(*this);
  parent_ = parent;
  countWatchedInParents(watchedBelow_);
  if (keepWorldPose) {
    const glm::vec3 parentScale = parent ? parent->worldScale() : glm::vec3(1);
    localPosition_ = parent ? parent->toLocalPoint(worldPosition) : worldPosition;
    localRotation_ = parent ? glm::inverse(parent->rotation()) * worldRotation : worldRotation;
    scaleInParent_ = scale / parentScale;
  }
  poseChanged();
  if (parent) {
    parent->children_.push_back(std::move(self));
    engine_->hierarchyChanged();
  } else {
    engine_->addRoot(std::move(self));
  }
  if (inWorld_) engine_->refreshActivation(*this);
}

void SceneObject::setTag(std::string tag) {
  tag_ = std::move(tag);
  engine_->sceneChanged();
}

SceneObject& SceneObject::child(std::size_t index) const {
  return *children_.at(index);
}

// Takes one name per step: "Body/Ladder" finds "Body", then "Ladder" below it. Only the first live
// child of a given name is followed, with no return to a later namesake. An empty path gives
// nullptr, not this object.
SceneObject* SceneObject::findChild(std::string_view path) const {
  const SceneObject* current = this;
  while (!path.empty() && current) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (auto& c : current->children_)
      if (c->name_ == part && c->alive()) {
        next = c.get();
        break;
      }
    current = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<SceneObject*>(current == this ? nullptr : current);
}

std::size_t SceneObject::indexInParent() const {
  const auto& siblings = parent_ ? parent_->children_ : engine_->roots();
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return i;
  // Also the result when the object is not in the list, so 0 alone does not prove it is first.
  return 0;
}

void SceneObject::moveToIndex(std::size_t index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const std::size_t from = indexInParent();
  // The index is the final place, counted after removal: moving A to 2 in [A, B, C, D] gives [B,
  // C, A, D]. Larger values mean last.
  index = std::min(index, siblings.size() - 1);
  auto self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
  engine_->hierarchyChanged();
}

bool SceneObject::isDescendantOf(const SceneObject& ancestor) const {
  for (const SceneObject* p = parent_; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

Behaviour& SceneObject::attach(std::unique_ptr<Behaviour> component) {
  Behaviour& c = *component;
  // The owner and class id are set before activation is refreshed, since that can run the
  // component's hooks.
  c.object_ = this;
  c.classId_ = componentClassId(typeid(c));
  components_.push_back(std::move(component));
  if (inWorld_ && activeInScene_) engine_->refreshActivation(*this);
  return c;
}

bool SceneObject::callOperation(std::string_view operation, const OpArg& argument,
                                MessageMode mode) {
  bool received = false;
  // The list may change while receivers run; walk a snapshot of handles.
  for (const Ref<Behaviour>& ref : ComponentRefs(*this)) {
    Behaviour* c = ref.get();
    // An earlier receiver may have destroyed this component.
    if (!c) continue;
    const TypeInfo* info = TypeRegistry::global().typeOf(*c);
    if (!info || !info->operation(operation)) continue;
    received = true;
    c->invoke(operation, argument);
  }
  if (!received && mode == MessageMode::RequireReceiver)
    Log::error("message \"" + std::string(operation) + "\" has no receiver on " + path());
  return received;
}

}  // namespace blz
