#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/anim/AnimParameter.h"
#include "platform/anim/AnimState.h"
#include "platform/anim/IkChain.h"
#include "platform/anim/IkGoal.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace blz {

class SceneObject;

// An animation state machine on an object. It plays the clip of its current state on the
// object and its descendants and moves between states by the transitions whose conditions its
// parameters meet. The AnimationSystem updates it once a frame at step 8b: time, transitions,
// the pose, then the IK pass (each enabled behaviour of the object gets onIkPass(0)) and the
// limbs' reach for their goals.
//
// Disabled, it leaves the pose as it is. Enabled again it starts over from its default state
// with its parameters at their defaults, unless `keepsStateWhenDisabled`.
class Animator : public Behaviour {
 public:
  std::vector<AnimParameter> parameters;
  std::vector<AnimState> states;
  // Tried before the current state's own, from whatever state it is in (but not into it).
  std::vector<AnimTransition> fromAnyState;
  // Empty: the first state.
  std::string defaultState;
  std::vector<IkChain> ikChains;
  bool ikPass = true;
  bool keepsStateWhenDisabled = false;
  float speed = 1;

  // Parameters by name. An unknown name is reported once and otherwise ignored.
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;
  void setInteger(std::string_view name, int value);
  int getInteger(std::string_view name) const;
  // Stays set until a transition that tests it is taken, or until reset.
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);

  // Goes into the state at once, without a blend, from its start.
  void play(std::string_view stateName);
  void playAt(std::string_view stateName, float lengths);
  // The state being played; from the moment a transition is taken, its destination.
  const std::string& currentStateName() const;
  bool isInState(std::string_view stateName) const;
  // Time in the current state in lengths of its clip: 0.5 halfway, 2.5 halfway through the
  // third loop.
  float clipLengthsPlayed() const;
  bool inTransition() const { return blend_.active; }

  // Inverse-kinematics goals, kept until changed; set them in onIkPass.
  void setIkPosition(IkGoal goal, const glm::vec3& position);
  void setIkRotation(IkGoal goal, const glm::quat& rotation);
  void setIkPositionWeight(IkGoal goal, float weight);
  void setIkRotationWeight(IkGoal goal, float weight);
  const IkTarget& ikTarget(IkGoal goal) const { return ik_[static_cast<int>(goal)]; }

  // Advances the machine by `seconds` of game time and poses the objects.
  void update(float seconds);

  void onEnable() override;
  void onDisable() override;

 private:
  struct Blend {
    bool active = false;
    float elapsed = 0;
    float duration = 0;
    std::vector<glm::vec3> fromValues;  // one per track of the state blended into
    std::vector<glm::quat> fromRotations;
  };

  void initialise();
  void ensureInitialised() {
    if (!initialised_) initialise();
  }
  void validate();
  void warnOnce(const std::string& text) const;
  int stateIndex(std::string_view name) const;
  int defaultStateIndex() const;
  int currentIndex() const { return initialised_ ? current_ : defaultStateIndex(); }
  // The parameter's index, or -1 (reported) when there is none of that name and type.
  int parameterIndex(std::string_view name, AnimParameterType type) const;
  int value(int parameter) const;
  int findParameter(std::string_view name) const;
  bool holds(const AnimCondition& condition) const;
  bool ready(const AnimTransition& transition);
  bool tryTransitions();
  void take(const AnimTransition& transition, int toState);
  void enter(int state, float elapsed);
  void captureBlendStart();
  void applyPose();
  void runIkPass();
  void reachForGoals();
  SceneObject* resolve(const std::string& path);

  std::vector<int> values_;  // parameter values, by index; bools and triggers are 0 or 1
  int current_ = -1;
  float elapsed_ = 0;  // seconds of the current state's clip played
  Blend blend_;
  std::array<IkTarget, kIkGoalCount> ik_;
  std::unordered_map<std::string, Ref<SceneObject>> targets_;
  struct Rest {
    Ref<SceneObject> joint;
    glm::quat rotation;
  };
  std::vector<Rest> rest_;  // the IK joints' rotations before any solve
  mutable std::unordered_set<std::string> warned_;
  bool initialised_ = false;
  bool wasDisabled_ = false;
};

}  // namespace blz
