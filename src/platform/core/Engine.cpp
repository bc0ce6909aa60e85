/*
 * Drives the game frame by frame and owns the object tree in roots_. runFrame takes its steps in a
 * fixed order and leaves queued destruction and scene loads to endOfFrame. Activation creates and
 * enables components and enters them in behaviours_, the hook lists and the class index;
 * destruction leaves null holes in the first two, so walks by index stay valid until
 * compactBehaviours closes them. Destroyed objects wait in graveyards, since their own hooks may
 * still be on the call stack. Component hooks run through guardedCall, so one that throws does not
 * stop the frame.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/CallbackGuard.h"
#include "platform/core/ContentPath.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/HookSet.h"
#include "platform/core/Log.h"
#include "platform/core/RunStatic.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Template.h"

namespace blz {
namespace {

Engine* runningEngine = nullptr;

// The hook lists, and the bit of HookSet.h each one stands for.
constexpr int kFrameList = 0, kPhysicsStepList = 1, kLateFrameList = 2;
// Indexed by the list constants above, so the order of both must agree; a list holds just the
// behaviours whose hooks_ has its bit.
constexpr std::uint8_t kListHook[3] = {kFrameHook, kPhysicsStepHook, kLateFrameHook};

}  // namespace

// The engine constructed last becomes the current one. A build list given in the config wins over
// build.json, which is then not read.
Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      random_(config_.seed),
      routines_(time_),
      delayedCalls_(time_),
      sceneSettings_(std::make_unique<nlohmann::json>()) {
  RunStatics::resetAll();
  runningEngine = this;
  buildList_ = config_.buildList;
  if (buildList_.empty()) buildList_ = readBuildList(config_.contentDir / "scenes" / "build.json");
  // Null stands for a refused name as well as a missing file, and copyTemplate turns it into an
  // error; a file that exists but does not parse is reported by parseFile itself.
  assets_.setLoader<Template>([this](std::string_view name) -> std::shared_ptr<Template> {
    if (!ContentPath::staysInside(name)) {
      Log::error("refused the template name \"" + std::string(name) +
                 "\": it leaves content/templates/");
      return nullptr;
    }
    const auto file = config_.contentDir / "templates" / (std::string(name) + ".json");
    if (!ContentPath::isFile(file)) return nullptr;
    auto t = std::make_shared<Template>();
    t->name = name;
    t->file = file;
    t->root = SceneLoader::parseFile(file);
    return t;
  });
}

// A missing file gives an empty list, while a bad entry throws with its position. The order
// counts: in ["Menu", "Track"] the scene "Track" has build index 1, which loadScene(1) uses.
std::vector<std::string> Engine::readBuildList(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return {};
  const nlohmann::json list = SceneLoader::parseFile(file);
  if (!list.is_array()) throw SceneLoadError(file.string() + ": the build list must be a list");
  std::vector<std::string> scenes;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string where = file.string() + ": [" + std::to_string(i) + "]: ";
    if (!list[i].is_string() || list[i].get_ref<const std::string&>().empty())
      throw SceneLoadError(where + "expected a scene name, got " + detail::jsonSnippet(list[i]));
    // The build list names scenes of the content folder, never a file elsewhere.
    if (!ContentPath::isSceneName(list[i].get_ref<const std::string&>()))
      throw SceneLoadError(where + "expected a scene name, got " + detail::jsonSnippet(list[i]) +
                           ": a scene of content/scenes/ is named without \"/\", \"..\" or "
                           "\".json\"");
    scenes.push_back(list[i].get<std::string>());
  }
  return scenes;
}

const nlohmann::json& Engine::sceneSettings() const {
  return *sceneSettings_;
}

// Destroy hooks run while the whole tree, the systems and the current engine still exist. Objects
// are freed before the systems, so a component's destructor can still reach them. A newer engine
// may have taken over runningEngine, which is then left alone.
Engine::~Engine() {
  for (auto& root : roots_) runDestroyHooks(*root);
  roots_.clear();
  graveyard_.clear();
  componentGraveyard_.clear();
  systems_.clear();
  if (runningEngine == this) runningEngine = nullptr;
}

// The caller must know that an engine exists: with asserts compiled out, nothing here stops a null
// dereference.
Engine& Engine::current() {
  assert(runningEngine && "no engine is running");
  return *runningEngine;
}

bool Engine::exists() {
  return runningEngine != nullptr;
}

// ---- the frame ------------------------------------------------------------------------------

void Engine::runFrame() {
  runFrame(Time::kFrameTime60);
}

void Engine::runFrame(double realSeconds) {
  inFrame_ = true;
  // 1. time
  const int steps = time_.advance(realSeconds);
  // 2. main-thread queue
  runMainThreadQueue();
  // 3. read input
  for (auto& s : systems_) s->readInput(*this);
  // 4. first frames
  runFirstFrames();
  // 5. fixed steps
  runPhysicsSteps(steps);
  // 6. per-frame hooks
  forEachStarted(kFrameList, "onFrame", [](Behaviour& b) { b.onFrame(); });
  // 7. resume routines
  routines_.resumeDue();
  // 8. delayed calls, then the systems' frame update
  delayedCalls_.runDue();
  // Comes after the hooks, routines and delayed calls, so the systems update with what all of
  // those changed in this frame.
  for (auto& s : systems_) s->frameUpdate(*this);
  // 9. late-frame hooks
  forEachStarted(kLateFrameList, "onLateFrame", [](Behaviour& b) { b.onLateFrame(); });
  // 10. render
  if (!headless_)
    for (auto& s : systems_) s->render(*this);
  // 11. destroy and load
  endOfFrame();
  inFrame_ = false;
}

void Engine::runFrames(int count) {
  for (int i = 0; i < count; ++i) runFrame();
}

// Rounds up to whole frames: 2.5 frame times run 3 frames. The small subtraction keeps a quotient
// such as 3.0000000001, which is rounding noise, from running a fourth.
void Engine::runFor(double seconds) {
  runFrames(static_cast<int>(std::ceil(seconds / Time::kFrameTime60 - 1e-6)));
}

// Swaps the queue out under the lock and runs it unlocked, so a callback may call post() without
// deadlock; what it posts waits for the next frame.
void Engine::runMainThreadQueue() {
  std::vector<std::function<void()>> callbacks;
  {
    std::lock_guard lock(postMutex_);
    callbacks.swap(posted_);
  }
  for (auto& callback : callbacks) {
    try {
      callback();
    } catch (...) {
      Log::error("main-thread callback: " + describeException(std::current_exception()));
    }
  }
}

void Engine::post(std::function<void()> callback) {
  std::lock_guard lock(postMutex_);
  posted_.push_back(std::move(callback));
}

void Engine::runFirstFrames() {
  // Most frames enable nothing new: the walk is only due after an enable.
  if (!firstFramesDue_) return;
  // Cleared before the walk, so an enable made by one of these hooks sets it again and the next
  // frame walks anew.
  firstFramesDue_ = false;
  // Behaviours that become enabled while these run wait for the next frame.
  const std::size_t count = behaviours_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    if (!b || b->started_ || !b->enabledHookRan_) continue;
    // Set before the hook, so a behaviour gets its first frame once even if the hook throws or it
    // is later disabled and enabled again.
    b->started_ = true;
    guardedCall(*b, "onFirstFrame", [b] { b->onFirstFrame(); });
  }
}

// Each step is complete before the next: with 2 steps the order is hooks, systems, routines,
// hooks, systems, routines. With 0 steps nothing runs in this frame.
void Engine::runPhysicsSteps(int steps) {
  for (int i = 0; i < steps; ++i) {
    time_.inPhysicsStep_ = true;
    forEachStarted(kPhysicsStepList, "onPhysicsStep", [](Behaviour& b) { b.onPhysicsStep(); });
    for (auto& s : systems_) s->physicsStep(*this, Time::kPhysicsStep);
    routines_.resumeAfterPhysicsStep();
    time_.inPhysicsStep_ = false;
  }
}

// Walks by index up to the length at the start, because a hook may append to the list and move its
// storage. Added behaviours wait for the next walk, holes are skipped, and one disabled by an
// earlier hook is passed over when its turn comes.
template <class Hook>
void Engine::forEachStarted(int hookList, const char* hookName, Hook&& hook) {
  const std::vector<Behaviour*>& list = hookLists_[hookList];
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = list[i];
    if (!b || !b->started_ || !b->enabledHookRan_) continue;
    guardedCall(*b, hookName, [&] { hook(*b); });
  }
}

// The order matters: due timers feed the destroy queue, the queue is drained, then a scene load
// runs, and the memory of all that was destroyed is freed after the last hook. Compaction comes
// last because it renumbers the slots that walks and removals use.
void Engine::endOfFrame() {
  for (auto& t : timedDestroy_)
    if (t.object && time_.gameClock() + 1e-6 >= t.at) destroy(*t.object);
  std::erase_if(timedDestroy_,
                [](const TimedDestroy& t) { return !t.object || t.object->destroyPending(); });

  // Destruction may ask for more destruction; run until none is left.
  while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
    // The queue is moved out before it is walked, since a hook may call destroy() and append; the
    // new entries land in the emptied member and get another round of the loop.
    auto components = std::move(pendingComponentDestroy_);
    pendingComponentDestroy_.clear();
    for (auto& c : components)
      if (c) destroyComponentNow(*c);
    auto objects = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& o : objects)
      if (o) destroyNow(*o);
  }
  if (pendingLoad_) performSceneLoad();
  graveyard_.clear();
  componentGraveyard_.clear();
  compactBehaviours();
}

// Class ids index the outer vector, which grows on demand: the first behaviour of class 5 makes it
// at least 6 long.
void Engine::addToClassIndex(Behaviour& b) {
  if (b.classId_ >= classMembers_.size()) classMembers_.resize(b.classId_ + 1);
  auto& members = classMembers_[b.classId_];
  b.classSlot_ = members.size();
  members.push_back(&b);
}

// Removes in constant time by moving the last member into the gap, so the order within a class is
// not kept. From [A, B, C], removing A gives [C, B] and C gets slot 0. When b is itself the last,
// it is written onto itself and popped.
void Engine::removeFromClassIndex(Behaviour& b) {
  auto& members = classMembers_[b.classId_];
  Behaviour* last = members.back();
  members[b.classSlot_] = last;
  last->classSlot_ = b.classSlot_;
  members.pop_back();
}

// Numbers the tree lazily: the first question after a change of hierarchyRevision_ renumbers all
// of it, later ones just read the stored value. Compare numbers only while the hierarchy stays the
// same.
std::uint64_t Engine::hierarchyOrder(const SceneObject& object) const {
  if (orderRevision_ != hierarchyRevision_) {
    std::uint64_t next = 0;
    for (const auto& root : roots_) numberInHierarchy(*root, next);
    orderRevision_ = hierarchyRevision_;
  }
  return object.hierarchyOrder_;
}

// A parent comes before its children, and a subtree before the next sibling: root A with children
// B and C, then root D, get 0, 1, 2, 3.
void Engine::numberInHierarchy(const SceneObject& object, std::uint64_t& next) {
  object.hierarchyOrder_ = next++;
  for (const auto& child : object.children_) numberInHierarchy(*child, next);
}

// hooks_ keeps the mask used here, so that removal and compaction touch the same lists and
// hookSlots_ is read just for lists the behaviour is in.
void Engine::addToHookLists(Behaviour& b) {
  b.hooks_ = classHooks(b.classId_);
  for (int list = 0; list < 3; ++list) {
    if (!(b.hooks_ & kListHook[list])) continue;
    b.hookSlots_[list] = hookLists_[list].size();
    hookLists_[list].push_back(&b);
  }
}

// Writes null instead of erasing, because a walk over these lists may be under way and the slots
// of the others must stay right. Call it once for each created behaviour; a second call would
// clear a slot that may belong to another after compaction.
void Engine::removeFromBehaviourLists(Behaviour& b) {
  behaviours_[b.slot_] = nullptr;
  for (int list = 0; list < 3; ++list)
    if (b.hooks_ & kListHook[list]) hookLists_[list][b.hookSlots_[list]] = nullptr;
  removeFromClassIndex(b);
  behavioursRemoved_ = true;
}

// Closes the holes destroyed behaviours left, only in frames that destroyed some.
void Engine::compactBehaviours() {
  if (!behavioursRemoved_) return;
  behavioursRemoved_ = false;
  std::erase(behaviours_, nullptr);
  for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->slot_ = i;
  for (int list = 0; list < 3; ++list) {
    std::erase(hookLists_[list], nullptr);
    for (std::size_t i = 0; i < hookLists_[list].size(); ++i)
      hookLists_[list][i]->hookSlots_[list] = i;
  }
}

// ---- activation -----------------------------------------------------------------------------

void Engine::refreshActivation(SceneObject& object) {
  const bool parentActive = object.parent_ ? object.parent_->activeInScene_ : true;
  const bool shouldBeActive =
      object.inWorld_ && object.activeFlag_ && parentActive && object.alive();
  if (shouldBeActive)
    activateSubtree(object);
  else if (object.activeInScene_)
    deactivateSubtree(object);
}

// Runs onCreate and then onEnable for one component before going on to the next, and the object's
// components before its children. A disabled component is still created, and enabled later through
// componentEnabledChanged.
void Engine::activateSubtree(SceneObject& object) {
  object.activeInScene_ = true;
  sceneChanged();
  // Hooks may add components or children, or switch the object off again: index loops, checks.
  for (std::size_t i = 0; i < object.components_.size() && object.activeInScene_; ++i) {
    Behaviour& b = *object.components_[i];
    if (b.destroyed_) continue;
    if (!b.created_) {
      // Set before onCreate, so that a hook which leads back into this object does not create the
      // component twice.
      b.created_ = true;
      b.slot_ = behaviours_.size();
      behaviours_.push_back(&b);
      addToHookLists(b);
      addToClassIndex(b);
      guardedCall(b, "onCreate", [&b] { b.onCreate(); });
    }
    if (b.enabled_ && !b.enabledHookRan_ && !b.destroyed_ && object.activeInScene_)
      enableBehaviour(b);
  }
  for (std::size_t i = 0; i < object.children_.size() && object.activeInScene_; ++i) {
    SceneObject& child = *object.children_[i];
    if (child.activeFlag_ && child.alive()) activateSubtree(child);
  }
}

// The flag falls before the hooks, so onDisable already sees the object as inactive and switching
// a component on from there enables nothing.
void Engine::deactivateSubtree(SceneObject& object) {
  object.activeInScene_ = false;
  sceneChanged();
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Behaviour& b = *object.components_[i];
    if (b.enabledHookRan_) disableBehaviour(b);
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) {
    SceneObject& child = *object.children_[i];
    if (child.activeInScene_) deactivateSubtree(child);
  }
}

void Engine::enableBehaviour(Behaviour& b) {
  b.enabledHookRan_ = true;
  // Wakes runFirstFrames. Until onFirstFrame has run, forEachStarted passes the behaviour over.
  if (!b.started_) firstFramesDue_ = true;
  guardedCall(b, "onEnable", [&b] { b.onEnable(); });
}

void Engine::disableBehaviour(Behaviour& b) {
  b.enabledHookRan_ = false;
  // Routines end before onDisable runs; enabling the behaviour again does not bring them back.
  routines_.cancelOwnedBy(b);
  guardedCall(b, "onDisable", [&b] { b.onDisable(); });
}

// Does nothing while the object is inactive or the component not yet created: activateSubtree
// reads enabled_ itself when the time comes.
void Engine::componentEnabledChanged(Behaviour& b) {
  if (!b.created_ || b.destroyed_ || !b.object_->activeInScene_) return;
  if (b.enabled_ && !b.enabledHookRan_) enableBehaviour(b);
  if (!b.enabled_ && b.enabledHookRan_) disableBehaviour(b);
}

// ---- objects --------------------------------------------------------------------------------

SceneObject& Engine::createObject(std::string name, SceneObject* parent) {
  auto owned = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& object = *owned;
  object.inWorld_ = true;
  object.parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(std::move(owned));
  refreshActivation(object);
  return object;
}

void Engine::addRoot(std::unique_ptr<SceneObject> object) {
  roots_.push_back(std::move(object));
}

// Hands ownership to the caller but leaves parent_ as it was. The object must be in its parent's
// list or, without a parent, in roots_.
std::unique_ptr<SceneObject> Engine::takeFromParent(SceneObject& object) {
  auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
  auto it =
      std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == &object; });
  assert(it != siblings.end());
  std::unique_ptr<SceneObject> owned = std::move(*it);
  siblings.erase(it);
  hierarchyChanged();
  return owned;
}

// Only queues the object, which stays usable until endOfFrame. The pending flag drops repeated
// requests.
void Engine::destroy(SceneObject& object) {
  if (object.destroyPending_ || !object.alive()) return;
  object.destroyPending_ = true;
  pendingDestroy_.emplace_back(&object);
}

// The same component may be queued twice; the second entry finds it destroyed and has no effect.
void Engine::destroy(Behaviour& component) {
  if (component.destroyed_) return;
  pendingComponentDestroy_.emplace_back(&component);
}

// Counts on the game clock: asked for 2 seconds at 10, the object is queued at the end of the
// first frame whose clock reaches 12, give or take the tolerance in endOfFrame.
void Engine::destroyAfter(SceneObject& object, double seconds) {
  timedDestroy_.push_back({Ref<SceneObject>(&object), time_.gameClock() + seconds});
}

// Disables the whole subtree first, so each onDisable in it comes before the first onDestroy; then
// a parent's components go before its children's. A component that was never created gets no
// onDestroy.
void Engine::runDestroyHooks(SceneObject& object) {
  if (object.activeInScene_) deactivateSubtree(object);
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Behaviour& b = *object.components_[i];
    if (b.destroyed_) continue;
    b.destroyed_ = true;
    if (b.created_) {
      guardedCall(b, "onDestroy", [&b] { b.onDestroy(); });
      removeFromBehaviourLists(b);
    }
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) runDestroyHooks(*object.children_[i]);
}

void Engine::destroyNow(SceneObject& object) {
  if (!object.alive()) return;
  object.destroyPending_ = true;
  runDestroyHooks(object);
  // A hook may have led to the destruction of this same object, which then has already left its
  // parent's list.
  if (!object.alive()) return;
  std::unique_ptr<SceneObject> owned = takeFromParent(object);
  // The memory is released at the end of the frame: a hook of this very object may be running.
  std::function<void(SceneObject&)> kill = [&](SceneObject& o) {
    o.inWorld_ = false;
    o.activeInScene_ = false;
    for (auto& c : o.components_) c->markDestroyed();
    for (auto& child : o.children_) kill(*child);
    o.markDestroyed();
  };
  kill(*owned);
  graveyard_.push_back(std::move(owned));
}

// Looks the component up after the hooks, since they may have changed the list. The component
// moves to a graveyard instead of being freed, as one of its own functions may be running.
void Engine::destroyComponentNow(Behaviour& b) {
  if (b.destroyed_) return;
  if (b.enabledHookRan_) disableBehaviour(b);
  b.destroyed_ = true;
  if (b.created_) {
    guardedCall(b, "onDestroy", [&b] { b.onDestroy(); });
    removeFromBehaviourLists(b);
  }
  auto& list = b.object_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == &b; });
  if (it == list.end()) return;
  b.markDestroyed();
  componentGraveyard_.push_back(std::move(*it));
  list.erase(it);
}

// A scene load spares roots that carry the flag. A child would go down with its root, so it
// becomes a root first.
void Engine::keepAcrossLoads(SceneObject& object) {
  if (object.parent_) object.setParent(nullptr, true);
  object.keptAcrossLoads_ = true;
}

SceneObject* Engine::find(std::string_view nameOrPath, Lookup lookup) const {
  const auto seen = [lookup](const SceneObject& o) {
    return lookup == Lookup::IncludeInactive || o.activeInScene();
  };
  // With a path, the first part must name a root and findChild gets the rest: "Track/Car/Wheel"
  // asks the root "Track" for "Car/Wheel". If that fails, the next root of the same name is tried.
  if (nameOrPath.find('/') != std::string_view::npos) {
    const std::size_t slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    for (auto& root : roots_)
      if (root->name() == first && seen(*root))
        if (SceneObject* o = root->findChild(nameOrPath.substr(slash + 1)); o && seen(*o)) return o;
    return nullptr;
  }
  std::function<SceneObject*(SceneObject&)> search = [&](SceneObject& o) -> SceneObject* {
    // Leaves out the whole subtree, since nothing below an inactive object is active.
    if (!seen(o)) return nullptr;
    if (o.name() == nameOrPath) return &o;
    for (std::size_t i = 0; i < o.childCount(); ++i)
      if (SceneObject* found = search(o.child(i))) return found;
    return nullptr;
  };
  for (auto& root : roots_)
    if (SceneObject* found = search(*root)) return found;
  return nullptr;
}

// Keeps answers for up to 32 tags, each good while sceneRevision_ is unchanged. A stale entry is
// refilled in place; once the table is full, further tags are searched on each call.
std::vector<SceneObject*> Engine::findAllTagged(std::string_view tag) const {
  constexpr std::size_t kMostLists = 32;
  auto list = std::find_if(tagLists_.begin(), tagLists_.end(),
                           [&](const TagList& l) { return l.tag == tag; });
  if (list != tagLists_.end() && list->revision == sceneRevision_) return list->found;
  std::vector<SceneObject*> found = searchAllTagged(tag);
  if (list != tagLists_.end())
    *list = {std::string(tag), sceneRevision_, found};
  else if (tagLists_.size() < kMostLists)
    tagLists_.push_back({std::string(tag), sceneRevision_, found});
  return found;
}

std::vector<SceneObject*> Engine::searchAllTagged(std::string_view tag) const {
  // Depth first, without recursion.
  std::vector<SceneObject*> out;
  std::vector<const SceneObject*> stack;
  // Pushed in reverse, so the first root or child is popped first and the result follows hierarchy
  // order.
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    const SceneObject* o = stack.back();
    stack.pop_back();
    if (!o->activeInScene()) continue;
    if (o->tag() == tag) out.push_back(const_cast<SceneObject*>(o));
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
      stack.push_back(it->get());
  }
  return out;
}

// Caches like findAllTagged, and a null answer too, so asking again for a tag nobody has costs no
// walk.
SceneObject* Engine::findTagged(std::string_view tag) const {
  constexpr std::size_t kMostAnswers = 32;
  auto answer = std::find_if(tagAnswers_.begin(), tagAnswers_.end(),
                             [&](const TagAnswer& a) { return a.tag == tag; });
  if (answer != tagAnswers_.end() && answer->revision == sceneRevision_) return answer->found;
  SceneObject* found = searchTag(tag);
  if (answer != tagAnswers_.end())
    *answer = {std::string(tag), sceneRevision_, found};
  else if (tagAnswers_.size() < kMostAnswers)
    tagAnswers_.push_back({std::string(tag), sceneRevision_, found});
  return found;
}

// Takes the same walk as searchAllTagged but stops at the first match, so both agree on which
// object comes first.
SceneObject* Engine::searchTag(std::string_view tag) const {
  std::vector<const SceneObject*> stack;
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    const SceneObject* o = stack.back();
    stack.pop_back();
    if (!o->activeInScene()) continue;
    if (o->tag() == tag) return const_cast<SceneObject*>(o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
      stack.push_back(it->get());
  }
  return nullptr;
}

// ---- templates and scenes -------------------------------------------------------------------

SceneObject& Engine::copyTemplate(std::string_view templateName, const glm::vec3& position,
                                  const glm::quat& rotation, SceneObject* parent) {
  auto source = assets_.get<Template>(templateName);
  if (!source) throw SceneLoadError("unknown template \"" + std::string(templateName) + "\"");
  return copyTemplate(*source, position, rotation, parent);
}

SceneObject& Engine::copyTemplate(const Template& source, const glm::vec3& position,
                                  const glm::quat& rotation, SceneObject* parent) {
  std::unique_ptr<SceneObject> owned = SceneLoader(*this).buildTemplate(source);
  SceneObject& object = *owned;
  std::function<void(SceneObject&)> enter = [&](SceneObject& o) {
    o.inWorld_ = true;
    for (auto& child : o.children_) enter(*child);
  };
  enter(object);
  object.parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(std::move(owned));
  hierarchyChanged();
  // Position and parent are set before activation, so onCreate and onEnable find the copy where it
  // belongs.
  object.setPose(position, rotation);
  refreshActivation(object);
  return object;
}

bool Engine::hasScene(std::string_view name) const {
  return std::find(buildList_.begin(), buildList_.end(), name) != buildList_.end();
}

// Records the request for endOfFrame; a later request in the same frame replaces it.
void Engine::loadScene(std::string_view name) {
  pendingLoad_ = std::string(name);
}

void Engine::loadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
    Log::error("no scene at build position " + std::to_string(buildIndex));
    return;
  }
  pendingLoad_ = buildIndex;
}

// Accepts a name or, unless the source is Content, a file: "Track" means scenes/Track.json in the
// content folder, while "tests/Demo.json" is used as it stands and gives the name "Demo". The
// index is -1 for a scene outside the build list.
std::filesystem::path Engine::sceneFile(std::string_view nameOrFile, SceneSource source,
                                        std::string& sceneName, int& index) const {
  if (source == SceneSource::Content && !ContentPath::isSceneName(nameOrFile))
    throw SceneLoadError("\"" + std::string(nameOrFile) +
                         "\" is not the name of a scene in content/scenes/: only the program's "
                         "own --scene FILE loads a scene from a file");
  std::filesystem::path file;
  const bool isFile =
      nameOrFile.find('/') != std::string_view::npos || nameOrFile.ends_with(".json");
  if (isFile) {
    file = std::filesystem::path(nameOrFile);
    sceneName = file.stem().string();
  } else {
    sceneName = std::string(nameOrFile);
    file = config_.contentDir / "scenes" / (sceneName + ".json");
  }
  auto it = std::find(buildList_.begin(), buildList_.end(), sceneName);
  index = it == buildList_.end() ? -1 : static_cast<int>(it - buildList_.begin());
  if (!isFile && !ContentPath::isFile(file))
    throw SceneLoadError("there is no scene named \"" + sceneName + "\"");
  return file;
}

void Engine::loadSceneNow(std::string_view nameOrFile, SceneSource source) {
  std::string name;
  int index = -1;
  const auto file = sceneFile(nameOrFile, source, name, index);
  // Parses and builds the new scene before touching the old one, so an error thrown up to here
  // leaves the current scene running.
  SceneLoader::Scene scene = SceneLoader(*this).loadScene(file);
  for (auto& s : systems_) s->sceneUnloading(*this);
  // Collected first, because destroyNow erases from roots_. The pointers stay valid even if a hook
  // destroys one early, since the graveyard holds the memory.
  std::vector<SceneObject*> old;
  for (auto& root : roots_)
    if (!root->keptAcrossLoads_) old.push_back(root.get());
  for (SceneObject* o : old) destroyNow(*o);
  commitScene(std::move(name), index, std::move(scene.roots), std::move(scene.settings));
}

void Engine::performSceneLoad() {
  auto request = std::move(*pendingLoad_);
  // Reset before loading, so a scene requested by a hook during this load is kept for the end of
  // the next frame.
  pendingLoad_.reset();
  std::string target = std::holds_alternative<int>(request) ? buildList_[std::get<int>(request)]
                                                            : std::get<std::string>(request);
  try {
    loadSceneNow(target, SceneSource::Content);
  } catch (const SceneLoadError& e) {
    Log::error(e.what());
    if (sceneLoadFailed_) sceneLoadFailed_(target, e);
  }
}

void Engine::commitScene(std::string name, int index,
                         std::vector<std::unique_ptr<SceneObject>> roots, nlohmann::json settings) {
  activeSceneName_ = std::move(name);
  activeSceneIndex_ = index;
  *sceneSettings_ = std::move(settings);
  std::vector<SceneObject*> added;
  std::function<void(SceneObject&)> enter = [&](SceneObject& o) {
    o.inWorld_ = true;
    for (auto& child : o.children_) enter(*child);
  };
  // All roots enter the world before the first is activated, so a hook of one can already reach
  // objects of the others.
  for (auto& root : roots) {
    enter(*root);
    added.push_back(root.get());
    roots_.push_back(std::move(root));
  }
  hierarchyChanged();
  for (SceneObject* root : added)
    if (root->alive()) refreshActivation(*root);
  for (auto& s : systems_) s->sceneBuilt(*this);
  notifySceneLoaded();
}

// Reaches enabled behaviours of kept objects as well as new ones. For the new ones it comes before
// onFirstFrame, which waits for runFirstFrames.
void Engine::notifySceneLoaded() {
  const std::size_t count = behaviours_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    if (!b || !b->enabledHookRan_) continue;
    guardedCall(*b, "onSceneLoaded",
                [&] { b->onSceneLoaded(activeSceneName_, activeSceneIndex_); });
  }
}

}  // namespace blz
