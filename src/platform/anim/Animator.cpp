/*
 * Runs a state machine over named parameters and poses an object's hierarchy from the current
 * state's clip. The setters, playAt and update build the machine on first use through initialise;
 * the getters do not, and answer from the defaults until then. Each update advances the clip and
 * any blend, may take one transition, resets the IK joints, applies the clip, lets behaviours set
 * IK goals and finally solves the limbs. That order matters, because each step works on the pose
 * left by the one before. Objects are looked up by path and cached in targets_.
 */
#include "platform/anim/Animator.h"

#include <algorithm>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/TwoBoneIk.h"
#include "platform/core/CallbackGuard.h"
#include "platform/core/ComponentRefs.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"

namespace blz {
namespace {

// All parameter types are stored as int. A trigger has no default of its own and starts unset.
int defaultValue(const AnimParameter& p) {
  switch (p.type) {
    case AnimParameterType::Bool:
      return p.defaultBool;
    case AnimParameterType::Integer:
      return p.defaultInteger;
    case AnimParameterType::Trigger:
      return 0;
  }
  return 0;
}

glm::vec3 localValue(const SceneObject& object, AnimProperty property) {
  switch (property) {
    case AnimProperty::Position:
      return object.localPosition();
    case AnimProperty::Rotation:
      return object.localAngles();
    case AnimProperty::Scale:
      return object.scaleInParent();
  }
  return glm::vec3(0);
}

void setLocalValue(SceneObject& object, AnimProperty property, const glm::vec3& value) {
  switch (property) {
    case AnimProperty::Position:
      object.setLocalPosition(value);
      break;
    case AnimProperty::Rotation:
      object.setLocalRotation(quatFromEuler(value));
      break;
    case AnimProperty::Scale:
      object.setScaleInParent(value);
      break;
  }
}

}  // namespace

// ---- parameters -----------------------------------------------------------------------------

void Animator::setBool(std::string_view name, bool on) {
  // The machine must exist before the value is stored: values_ is filled by initialise, which
  // would otherwise overwrite this setting with the default later.
  ensureInitialised();
  if (int i = parameterIndex(name, AnimParameterType::Bool); i >= 0) values_[i] = on;
}

bool Animator::getBool(std::string_view name) const {
  const int i = parameterIndex(name, AnimParameterType::Bool);
  return i >= 0 && value(i) != 0;
}

void Animator::setInteger(std::string_view name, int number) {
  ensureInitialised();
  if (int i = parameterIndex(name, AnimParameterType::Integer); i >= 0) values_[i] = number;
}

int Animator::getInteger(std::string_view name) const {
  const int i = parameterIndex(name, AnimParameterType::Integer);
  return i >= 0 ? value(i) : 0;
}

void Animator::setTrigger(std::string_view name) {
  ensureInitialised();
  if (int i = parameterIndex(name, AnimParameterType::Trigger); i >= 0) values_[i] = 1;
}

void Animator::resetTrigger(std::string_view name) {
  ensureInitialised();
  if (int i = parameterIndex(name, AnimParameterType::Trigger); i >= 0) values_[i] = 0;
}

int Animator::value(int parameter) const {
  // Until the machine is initialised, values_ may be empty or left from before a disable, so the
  // declared defaults answer instead.
  return initialised_ ? values_[parameter] : defaultValue(parameters[parameter]);
}

int Animator::findParameter(std::string_view name) const {
  for (std::size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

// The first parameter with the name decides: if its type differs, a later one of the same name is
// not considered.
int Animator::parameterIndex(std::string_view name, AnimParameterType type) const {
  const int i = findParameter(name);
  // Parameters added after the machine started are not known to it.
  if (initialised_ && i >= static_cast<int>(values_.size())) return -1;
  if (i < 0) {
    warnOnce("Animator on " + object().path() + ": no parameter \"" + std::string(name) + "\"");
  } else if (parameters[i].type != type) {
    warnOnce("Animator on " + object().path() + ": parameter \"" + std::string(name) +
             "\" is not a " + blz::name(type));
    return -1;
  }
  return i;
}

// ---- states ---------------------------------------------------------------------------------

void Animator::play(std::string_view stateName) {
  playAt(stateName, 0);
}

void Animator::playAt(std::string_view stateName, float lengths) {
  ensureInitialised();
  const int state = stateIndex(stateName);
  if (state < 0) {
    warnOnce("Animator on " + object().path() + ": no state \"" + std::string(stateName) + "\"");
    return;
  }
  // Lengths become seconds here: 0.5 of a 2-second clip starts at 1 second.
  enter(state, lengths * states[state].clip.duration());
}

const std::string& Animator::currentStateName() const {
  // The function returns a reference, so the empty answer needs a string that outlives the call.
  static const std::string none;
  const int i = currentIndex();
  return i >= 0 ? states[i].name : none;
}

bool Animator::isInState(std::string_view stateName) const {
  const int i = currentIndex();
  return i >= 0 && states[i].name == stateName;
}

float Animator::clipLengthsPlayed() const {
  if (!initialised_ || current_ < 0) return 0;
  // elapsed_ is not wrapped when a clip loops, so this keeps growing past 1; applyPose leaves it
  // to clipTime to find the place in the clip.
  return elapsed_ / states[current_].clip.duration();
}

int Animator::defaultStateIndex() const {
  if (states.empty()) return -1;
  // An unknown default name gives -1 from stateIndex, which max lifts to the first state. Only a
  // machine without states has no default.
  return std::max(defaultState.empty() ? 0 : stateIndex(defaultState), 0);
}

int Animator::stateIndex(std::string_view name) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

// Switches off any running blend, so play cuts straight to the state. take has to set up its own
// blend after calling this.
void Animator::enter(int state, float elapsed) {
  current_ = state;
  elapsed_ = elapsed;
  blend_.active = false;
}

// ---- IK goals -------------------------------------------------------------------------------

void Animator::setIkPosition(IkGoal goal, const glm::vec3& position) {
  ik_[static_cast<int>(goal)].position = position;
}

void Animator::setIkRotation(IkGoal goal, const glm::quat& rotation) {
  ik_[static_cast<int>(goal)].rotation = rotation;
}

void Animator::setIkPositionWeight(IkGoal goal, float weight) {
  ik_[static_cast<int>(goal)].positionWeight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::setIkRotationWeight(IkGoal goal, float weight) {
  ik_[static_cast<int>(goal)].rotationWeight = std::clamp(weight, 0.0f, 1.0f);
}

// ---- lifecycle ------------------------------------------------------------------------------

void Animator::onEnable() {
  // The first enable keeps a machine that is already initialised, so parameters set before it
  // survive. After a disable, clearing the flag makes the next setter, playAt or update start
  // over.
  if (wasDisabled_ && !keepsStateWhenDisabled) initialised_ = false;
  if (auto* system = engine().findService<AnimationSystem>()) system->attach(*this);
}

void Animator::onDisable() {
  wasDisabled_ = true;
  if (auto* system = engine().findService<AnimationSystem>()) system->detach(*this);
}

void Animator::initialise() {
  initialised_ = true;
  values_.clear();
  for (const AnimParameter& p : parameters) values_.push_back(defaultValue(p));
  // AnimTrack::sample needs keys in time order. The stable sort keeps keys with equal times in the
  // order they were listed.
  for (AnimState& state : states)
    for (AnimTrack& track : state.clip.tracks)
      std::stable_sort(track.keys.begin(), track.keys.end(),
                       [](const AnimKey& a, const AnimKey& b) { return a.time < b.time; });
  validate();
  current_ = defaultStateIndex();
  elapsed_ = 0;
  blend_ = {};
  // The limbs' own pose is taken once: later they may stand where an earlier solve left them.
  if (rest_.empty())
    for (const IkChain& chain : ikChains)
      for (const std::string* path : {&chain.upper, &chain.lower, &chain.end})
        if (SceneObject* joint = resolve(*path))
          rest_.push_back({Ref(joint), joint->localRotation()});
}

// Only reports mistakes in the setup and changes nothing. The machine still runs: tryTransitions
// skips a transition to an unknown state, holds is false for an unknown parameter, and ready
// refuses a transition with neither condition nor wait.
void Animator::validate() {
  const std::string where = "Animator on " + object().path() + ": ";
  if (!defaultState.empty() && stateIndex(defaultState) < 0)
    warnOnce(where + "no default state \"" + defaultState + "\"");
  auto check = [&](const AnimTransition& t, const std::string& from) {
    if (stateIndex(t.to) < 0) warnOnce(where + from + " leads to no state \"" + t.to + "\"");
    if (t.conditions.empty() && !t.waitsToLeave)
      warnOnce(where + from + " to \"" + t.to + "\" has neither a condition nor an exit time");
    for (const AnimCondition& c : t.conditions)
      if (findParameter(c.parameter) < 0)
        warnOnce(where + from + " tests no parameter \"" + c.parameter + "\"");
  };
  for (const AnimState& s : states)
    for (const AnimTransition& t : s.transitions) check(t, "state \"" + s.name + "\"");
  for (const AnimTransition& t : fromAnyState) check(t, "any state");
}

void Animator::warnOnce(const std::string& text) const {
  if (warned_.insert(text).second) Log::warning(text);
}

// ---- the update -----------------------------------------------------------------------------

void Animator::update(float seconds) {
  ensureInitialised();
  if (current_ >= 0) {
    // The state's speed scales its clip but not the blend: 0.1 seconds at animator speed 2 and
    // state speed 0.5 moves the clip by 0.1 and the blend by 0.2.
    elapsed_ += seconds * speed * states[current_].speed;
    if (blend_.active) {
      blend_.elapsed += seconds * speed;
      blend_.active = blend_.elapsed < blend_.duration;
    }
    // No transition is tried during a blend, so one cannot interrupt another; when a blend ends in
    // this update, the next may start at once.
    if (!blend_.active) tryTransitions();
  }
  // The joints go back to their rest rotations before the clip is applied. Otherwise a joint that
  // the clip does not rotate would keep the last solve's result and the next solve would build on
  // it.
  for (const Rest& r : rest_)
    if (r.joint) r.joint->setLocalRotation(r.rotation);
  if (current_ >= 0) applyPose();
  if (ikPass) runIkPass();
  reachForGoals();
}

bool Animator::holds(const AnimCondition& c) const {
  const int i = findParameter(c.parameter);
  // values_ has a fixed size from initialise on, so a parameter added later has no value here and
  // its condition fails.
  if (i < 0 || i >= static_cast<int>(values_.size())) return false;
  const int v = values_[i];
  switch (c.mode) {
    case AnimConditionMode::IsTrue:
      return v != 0;
    case AnimConditionMode::IsFalse:
      return v == 0;
    case AnimConditionMode::Equals:
      return v == c.value;
    case AnimConditionMode::NotEqual:
      return v != c.value;
    case AnimConditionMode::Greater:
      return v > c.value;
    case AnimConditionMode::Less:
      return v < c.value;
  }
  return false;
}

bool Animator::ready(const AnimTransition& t) {
  // all_of is true for an empty list, so without this check a transition with neither condition
  // nor wait would fire at once.
  if (t.conditions.empty() && !t.waitsToLeave) return false;
  // With leaveAt 1 and a 2-second clip, this holds the transition back until elapsed_ reaches 2.
  if (t.waitsToLeave && clipLengthsPlayed() < t.leaveAt) return false;
  return std::all_of(t.conditions.begin(), t.conditions.end(),
                     [this](const AnimCondition& c) { return holds(c); });
}

bool Animator::tryTransitions() {
  for (const AnimTransition& t : fromAnyState) {
    const int to = stateIndex(t.to);
    // Leaving out the current state keeps a condition that stays true from restarting that state
    // again and again. A state's own transitions, below, may lead back to it.
    if (to >= 0 && to != current_ && ready(t)) {
      take(t, to);
      return true;
    }
  }
  for (const AnimTransition& t : states[current_].transitions) {
    const int to = stateIndex(t.to);
    if (to >= 0 && ready(t)) {
      take(t, to);
      return true;
    }
  }
  return false;
}

void Animator::take(const AnimTransition& t, int toState) {
  // Only the triggers this transition tests are used up; other triggers stay set for later
  // transitions, and bools and integers keep their values.
  for (const AnimCondition& c : t.conditions) {
    const int i = findParameter(c.parameter);
    if (i >= 0 && i < static_cast<int>(values_.size()) &&
        parameters[i].type == AnimParameterType::Trigger)
      values_[i] = 0;
  }
  const float duration = t.duration;
  // The new state starts at 0: time played beyond leaveAt is not carried over.
  enter(toState, 0);
  if (duration > 0) {
    blend_.active = true;
    blend_.elapsed = 0;
    blend_.duration = duration;
    captureBlendStart();
  }
}

// Records where the new state's targets stand now. It must run after enter, so that current_ names
// the new state, and before update resets the joints, so that the blend starts from the pose last
// shown, IK included. A missing target still gets an entry, because applyPose looks these lists up
// by track index.
void Animator::captureBlendStart() {
  blend_.fromValues.clear();
  blend_.fromRotations.clear();
  for (const AnimTrack& track : states[current_].clip.tracks) {
    SceneObject* target = resolve(track.path);
    blend_.fromValues.push_back(target ? localValue(*target, track.property) : glm::vec3(0));
    blend_.fromRotations.push_back(target ? target->localRotation() : glm::quat(1, 0, 0, 0));
  }
}

void Animator::applyPose() {
  const AnimClip& clip = states[current_].clip;
  const float t = clip.clipTime(elapsed_);
  // A blend of 0.4 seconds that has run for 0.1 gives 0.25. In the update that takes the
  // transition it is 0, so the captured pose is held for that update. The division is sound
  // because take starts a blend only for a duration above 0.
  const float w = blend_.active ? blend_.elapsed / blend_.duration : 1.0f;
  for (std::size_t k = 0; k < clip.tracks.size(); ++k) {
    const AnimTrack& track = clip.tracks[k];
    SceneObject* target = resolve(track.path);
    if (!target) continue;
    const glm::vec3 value = track.sample(t);
    if (w >= 1) {
      setLocalValue(*target, track.property, value);
    } else if (track.property == AnimProperty::Rotation) {
      // Rotations blend as quaternions, which turns the short way round; mixing Euler angles could
      // swing through unrelated poses.
      target->setLocalRotation(glm::slerp(blend_.fromRotations[k], quatFromEuler(value), w));
    } else {
      setLocalValue(*target, track.property, glm::mix(blend_.fromValues[k], value, w));
    }
  }
}

void Animator::runIkPass() {
  // Each behaviour is checked just before its call, since an earlier onIkPass may have disabled
  // it.
  for (const Ref<Behaviour>& b : ComponentRefs(object(), this))
    if (b && b->activeAndEnabled()) guardedCall(*b, "onIkPass", [&b] { b->onIkPass(0); });
}

// Runs after the IK pass, so goals set there take effect in the same update. With ikPass off, the
// goals last set still apply. A chain missing any of its three joints is skipped.
void Animator::reachForGoals() {
  for (const IkChain& chain : ikChains) {
    SceneObject* upper = resolve(chain.upper);
    SceneObject* lower = resolve(chain.lower);
    SceneObject* end = resolve(chain.end);
    if (upper && lower && end)
      solveTwoBoneIk(*upper, *lower, *end, ik_[static_cast<int>(chain.goal)]);
  }
}

SceneObject* Animator::resolve(const std::string& path) {
  if (path.empty()) return &object();
  auto it = targets_.find(path);
  // A cached ref that has become empty falls through to a new search, which replaces it. Failed
  // searches are not cached, so an object added later is still found, though warnOnce reports the
  // missing path just once.
  if (it != targets_.end() && it->second) return it->second.get();
  SceneObject* found = object().findChild(path);
  if (!found) {
    warnOnce("Animator on " + object().path() + ": no object \"" + path + "\" below it");
    return nullptr;
  }
  targets_[path] = Ref(found);
  return found;
}

}  // namespace blz
