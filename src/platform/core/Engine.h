#pragma once

#include <algorithm>
#include <any>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/AssetLibrary.h"
#include "platform/core/ContentFolder.h"
#include "platform/core/DelayedCalls.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Errors.h"
#include "platform/core/Events.h"
#include "platform/core/FrameTimes.h"
#include "platform/core/Random.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"

namespace blz {

struct Template;

struct EngineConfig {
  // Where scenes/, templates/, ui/, sounds/ and fonts/ live.
  std::filesystem::path contentDir = ContentFolder::ofProgram();
  // Scene names in build order; empty reads contentDir/scenes/build.json when it exists.
  std::vector<std::string> buildList;
  std::uint64_t seed = 1;
  // Headless, leave out the work nobody sees or hears: mixing the sound's samples, the UI's
  // draw list and its layout while no pointer is down. What the game does stays the same.
  bool skipUnseenWork = false;
};

// Which objects a look-up sees: those active in the scene (what the game asks for), or every
// object (tests and tools that read panels before they open).
enum class Lookup { ActiveOnly, IncludeInactive };

// One run of the game: its objects, clocks, routines, delayed calls, systems and scenes. A new
// Engine is a new run: it resets every run static. Everything happens on the thread that
// calls runFrame, except post().
class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of the running program, for static facades.
  static Engine& current();
  static bool exists();

  // One frame, in this order:
  //  1. time: the frame's real duration (fixed at 1/60 s headless), capped, scaled
  //  2. main-thread queue: callbacks posted from other threads
  //  3. read input: systems read devices; UI handlers run here
  //  4. first frames, in creation order
  //  5. fixed steps: for each 0.02 s step due (at most 8): physics-step hooks, the world
  //     step with its contact callbacks, then routines waiting for a physics step
  //  6. per-frame hooks
  //  7. resume routines whose wait is over
  //  8. delayed calls that are due; 8b. systems' frame update (animation, particles, sound)
  //  9. late-frame hooks
  // 10. render (not headless)
  // 11. destroy and load: pending destructions, then a requested scene load
  void runFrame();
  // Same, with a measured real frame time (windowed runs).
  void runFrame(double realSeconds);
  void runFrames(int count);
  // Runs frames until `seconds` of scaled game time have passed.
  void runFor(double seconds);

  Time& time() { return time_; }
  // How long the frames of this run took to make (the main loop adds each one).
  FrameTimes& frameTimes() { return frameTimes_; }
  const FrameTimes& frameTimes() const { return frameTimes_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  RoutineScheduler& routines() { return routines_; }
  DelayedCalls& delayedCalls() { return delayedCalls_; }
  Events& events() { return events_; }
  AssetLibrary& assets() { return assets_; }
  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  const EngineConfig& config() const { return config_; }
  bool headless() const { return headless_; }
  void setHeadless(bool headless) { headless_ = headless; }
  // Headless with EngineConfig::skipUnseenWork: systems may skip what only a screen or a
  // speaker would show.
  bool skipsUnseenWork() const { return headless_ && config_.skipUnseenWork; }

  // Objects. A new object is active and a scene root unless a parent is given; its behaviours'
  // onCreate runs as soon as it is active in the scene.
  SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
  // Destroys at the end of this frame (step 11).
  void destroy(SceneObject& object);
  void destroy(Behaviour& component);
  // Destroys after `seconds` of scaled time.
  void destroyAfter(SceneObject& object, double seconds);
  // Runs the destroy hooks at once; the object leaves the scene now and its handles go dead.
  void destroyNow(SceneObject& object);
  // Keeps the object (made a root if it is not) alive across scene loads.
  void keepAcrossLoads(SceneObject& object);

  const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
  // The first object with that name anywhere (depth first), or with that path from a root;
  // by default only objects active in the scene count.
  SceneObject* find(std::string_view nameOrPath, Lookup lookup = Lookup::ActiveOnly) const;
  std::vector<SceneObject*> findAllTagged(std::string_view tag) const;
  SceneObject* findTagged(std::string_view tag) const;
  // The components of type T on objects active in the scene, in hierarchy order (a
  // depth-first walk of the scene). Cheap: the engine indexes components by class.
  template <class T>
  std::vector<T*> findComponents() const {
    std::vector<T*> out;
    findComponents(out);
    return out;
  }
  // The same into a list the caller keeps, so a search made every frame allocates nothing once
  // the list has grown.
  template <class T>
  void findComponents(std::vector<T*>& out) const {
    out.clear();
    for (const auto& members : classMembers_) {
      if (members.empty() || !componentCast<T>(members.front())) continue;
      for (Behaviour* b : members)
        if (b->object().activeInScene()) out.push_back(componentCast<T>(b));
    }
    if (out.size() > 1) sortByHierarchy(out);
  }
  // The first of findComponents<T>() for which `accept` holds, or nullptr.
  template <class T, class Accept>
  T* findComponent(Accept&& accept) const {
    T* first = nullptr;
    std::uint64_t firstOrder = 0;
    for (const auto& members : classMembers_) {
      if (members.empty() || !componentCast<T>(members.front())) continue;
      for (Behaviour* b : members) {
        if (!b->object().activeInScene()) continue;
        T* t = componentCast<T>(b);
        if (!accept(*t)) continue;
        const std::uint64_t order = hierarchyOrder(b->object());
        if (!first || order < firstOrder) {
          first = t;
          firstOrder = order;
        }
      }
    }
    return first;
  }
  template <class T>
  T* findComponent() const {
    return findComponent<T>([](const T&) { return true; });
  }

  // Templates: copies `name` (content/templates/name.json) at a pose; it is active at once.
  SceneObject& copyTemplate(std::string_view templateName, const glm::vec3& position,
                            const glm::quat& rotation, SceneObject* parent = nullptr);
  SceneObject& copyTemplate(const Template& source, const glm::vec3& position,
                            const glm::quat& rotation, SceneObject* parent = nullptr);

  // Scenes. A load asked for during a frame happens at its end; a scene that fails to load
  // leaves the current one running and logs the error.
  const std::vector<std::string>& buildList() const { return buildList_; }
  void setBuildList(std::vector<std::string> scenes) { buildList_ = std::move(scenes); }
  // Who names a scene to load: the program itself (its command line, tests) may give a file's
  // path; the content (the build list, a recording, a scene's field) only the name of a scene
  // in content/scenes/, so that it cannot reach a file outside the content folder.
  enum class SceneSource { Program, Content };
  // By a name the content gave (SceneSource::Content).
  void loadScene(std::string_view name);
  void loadScene(int buildIndex);
  bool hasScene(std::string_view name) const;
  // Loads at once, outside any frame; throws SceneLoadError (program start, tests).
  void loadSceneNow(std::string_view nameOrFile, SceneSource source = SceneSource::Program);
  const std::string& activeSceneName() const { return activeSceneName_; }
  int activeSceneIndex() const { return activeSceneIndex_; }
  // Called after a scene asked for during the run failed to load and was refused (the current
  // scene stays): the program decides where the player goes instead.
  using SceneLoadFailed = std::function<void(const std::string& scene, const SceneLoadError&)>;
  void onSceneLoadFailed(SceneLoadFailed handler) { sceneLoadFailed_ = std::move(handler); }
  // The "settings" object of the active scene file (fog, links...), parsed; null when it has
  // none. Readers include <nlohmann/json.hpp> themselves.
  const nlohmann::json& sceneSettings() const;

  // Systems and services.
  template <class T>
  T& addSystem(std::unique_ptr<T> system) {
    T& ref = *system;
    systems_.push_back(std::move(system));
    setService<T>(&ref);
    return ref;
  }
  template <class T>
  T* system() const {
    return findService<T>();
  }
  // Any object the game reaches through the engine (the preference store, analytics...).
  template <class T>
  void setService(T* service) {
    services_[std::type_index(typeid(T))] = service;
  }
  template <class T>
  T* findService() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
  }
  template <class T>
  T& service() const {
    if (T* s = findService<T>()) return *s;
    throw MissingObjectError("the engine has no " + readableTypeName(typeid(T)));
  }

  // Queues a callback for step 2 of the next frame; safe from any thread.
  void post(std::function<void()> callback);

  // Asks the main loop to end after this frame.
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  // The core's own bookkeeping, called by scene objects and behaviours as they change.
  friend class SceneObject;
  friend class Behaviour;
  // Lifecycle of objects as they enter and leave the active hierarchy.
  void refreshActivation(SceneObject& object);
  // Something was added, removed or moved in the hierarchy.
  void hierarchyChanged() {
    ++hierarchyRevision_;
    ++sceneRevision_;
  }
  // An object's tag or activation changed (what a search by tag answers from).
  void sceneChanged() { ++sceneRevision_; }
  void componentEnabledChanged(Behaviour& component);
  void addRoot(std::unique_ptr<SceneObject> object);
  std::unique_ptr<SceneObject> takeFromParent(SceneObject& object);

  void runMainThreadQueue();
  void runFirstFrames();
  void runPhysicsSteps(int steps);
  template <class Hook>
  void forEachStarted(int hookList, const char* hookName, Hook&& hook);
  void addToHookLists(Behaviour& b);
  void removeFromBehaviourLists(Behaviour& b);
  void endOfFrame();
  void activateSubtree(SceneObject& object);
  void deactivateSubtree(SceneObject& object);
  void enableBehaviour(Behaviour& b);
  void disableBehaviour(Behaviour& b);
  void runDestroyHooks(SceneObject& object);
  void destroyComponentNow(Behaviour& component);
  void compactBehaviours();
  void addToClassIndex(Behaviour& b);
  void removeFromClassIndex(Behaviour& b);
  // Position of each object in a depth-first walk, renumbered after hierarchy changes.
  std::uint64_t hierarchyOrder(const SceneObject& object) const;
  static void numberInHierarchy(const SceneObject& object, std::uint64_t& next);
  template <class T>
  void sortByHierarchy(std::vector<T*>& components) const {
    const auto before = [this](const T* a, const T* b) {
      return hierarchyOrder(a->object()) < hierarchyOrder(b->object());
    };
    // The lists come nearly in order: an insertion sort, stable like stable_sort, needs no
    // buffer from the heap.
    if (components.size() > kInsertionSortLimit)
      return std::stable_sort(components.begin(), components.end(), before);
    for (std::size_t i = 1; i < components.size(); ++i)
      for (std::size_t j = i; j > 0 && before(components[j], components[j - 1]); --j)
        std::swap(components[j], components[j - 1]);
  }
  static constexpr std::size_t kInsertionSortLimit = 256;
  SceneObject* searchTag(std::string_view tag) const;
  std::vector<SceneObject*> searchAllTagged(std::string_view tag) const;
  void performSceneLoad();
  void commitScene(std::string name, int index, std::vector<std::unique_ptr<SceneObject>> roots,
                   nlohmann::json settings);
  std::filesystem::path sceneFile(std::string_view nameOrFile, SceneSource source,
                                  std::string& sceneName, int& index) const;
  void notifySceneLoaded();
  // The scene names of build.json; empty when there is none, SceneLoadError when it is damaged.
  static std::vector<std::string> readBuildList(const std::filesystem::path& file);

  EngineConfig config_;
  bool headless_ = true;
  Time time_;
  FrameTimes frameTimes_;
  Random random_;
  RoutineScheduler routines_;
  DelayedCalls delayedCalls_;
  Events events_;
  AssetLibrary assets_;
  Screen screen_;

  std::vector<std::unique_ptr<SceneObject>> roots_;
  std::vector<Behaviour*> behaviours_;  // in creation order; null where destroyed
  // The behaviours whose class overrides onFrame, onPhysicsStep, onLateFrame; same order.
  std::array<std::vector<Behaviour*>, 3> hookLists_;
  bool behavioursRemoved_ = false;
  bool firstFramesDue_ = false;  // a behaviour was enabled that has not had its first frame  // the
                                 // lists have holes to close at the end of the frame
  std::vector<std::vector<Behaviour*>> classMembers_;  // created behaviours by concrete class id
  std::uint64_t hierarchyRevision_ = 1;
  std::uint64_t sceneRevision_ = 1;
  // Answers of findTagged, good while the scene revision stays the same: game code asks for
  // the same few tags every frame.
  struct TagAnswer {
    std::string tag;
    std::uint64_t revision;
    SceneObject* found;
  };
  mutable std::vector<TagAnswer> tagAnswers_;
  // The same for findAllTagged: every active object with the tag, in search order.
  struct TagList {
    std::string tag;
    std::uint64_t revision;
    std::vector<SceneObject*> found;
  };
  mutable std::vector<TagList> tagLists_;
  mutable std::uint64_t orderRevision_ = 0;
  std::vector<std::unique_ptr<SceneObject>> graveyard_;
  std::vector<std::unique_ptr<Behaviour>> componentGraveyard_;
  std::vector<Ref<SceneObject>> pendingDestroy_;
  std::vector<Ref<Behaviour>> pendingComponentDestroy_;
  struct TimedDestroy {
    Ref<SceneObject> object;
    double at;
  };
  std::vector<TimedDestroy> timedDestroy_;

  std::vector<std::string> buildList_;
  std::optional<std::variant<std::string, int>> pendingLoad_;
  std::string activeSceneName_;
  int activeSceneIndex_ = -1;
  std::unique_ptr<nlohmann::json> sceneSettings_;  // never null
  SceneLoadFailed sceneLoadFailed_;

  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::unordered_map<std::type_index, void*> services_;

  std::mutex postMutex_;
  std::vector<std::function<void()>> posted_;
  bool quitRequested_ = false;
  bool inFrame_ = false;
};

}  // namespace blz
