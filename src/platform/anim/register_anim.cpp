/*
 * Publishes the animation data model to the type registry, pairing a text name with each C++
 * enumerator, member and operation. Enumerations come first, then the plain records, then the
 * Animator component, whose fields draw on both. The text names are separate from the C++ names
 * and in a few places differ from them. They are what text data has to match, so changing one
 * changes the data format, while renaming a C++ member does not.
 */
#include "platform/anim/register_anim.h"
#include "platform/anim/Animator.h"
#include "platform/core/TypeRegistry.h"

namespace blz {

void registerAnimTypes() {
  // The reference matters: a copy of the registry would take the registrations and be gone when
  // the function returns.
  auto& registry = TypeRegistry::global();
  registry.enumeration<AnimProperty>("AnimProperty", {{"Position", AnimProperty::Position},
                                                      {"Rotation", AnimProperty::Rotation},
                                                      {"Scale", AnimProperty::Scale}});
  registry.enumeration<AnimParameterType>("AnimParameterType",
                                          {{"Bool", AnimParameterType::Bool},
                                           {"Integer", AnimParameterType::Integer},
                                           {"Trigger", AnimParameterType::Trigger}});
  registry.enumeration<AnimConditionMode>("AnimConditionMode",
                                          {{"IsTrue", AnimConditionMode::IsTrue},
                                           {"IsFalse", AnimConditionMode::IsFalse},
                                           {"Equals", AnimConditionMode::Equals},
                                           {"NotEqual", AnimConditionMode::NotEqual},
                                           {"Greater", AnimConditionMode::Greater},
                                           {"Less", AnimConditionMode::Less}});
  // Each goal is matched by its text, not its number, so reordering the enumerators leaves these
  // names valid. A new goal needs an entry here as well as a new kIkGoalCount.
  registry.enumeration<IkGoal>("IkGoal", {{"LeftFoot", IkGoal::LeftFoot},
                                          {"RightFoot", IkGoal::RightFoot},
                                          {"LeftHand", IkGoal::LeftHand},
                                          {"RightHand", IkGoal::RightHand}});

  registry.record<AnimKey>("AnimKey").field("time", &AnimKey::time).field("value", &AnimKey::value);
  registry.record<AnimTrack>("AnimTrack")
      .field("path", &AnimTrack::path)
      .field("property", &AnimTrack::property)
      .field("keys", &AnimTrack::keys);
  registry.record<AnimClip>("AnimClip")
      .field("length", &AnimClip::length)
      .field("loop", &AnimClip::loop)
      .field("tracks", &AnimClip::tracks);
  registry.record<AnimParameter>("AnimParameter")
      .field("name", &AnimParameter::name)
      .field("type", &AnimParameter::type)
      .field("defaultBool", &AnimParameter::defaultBool)
      .field("defaultInteger", &AnimParameter::defaultInteger);
  registry.record<AnimCondition>("AnimCondition")
      .field("parameter", &AnimCondition::parameter)
      .field("mode", &AnimCondition::mode)
      .field("value", &AnimCondition::value);
  // Three fields here are known outside by other names than in C++: waitsToLeave is "hasExitTime"
  // and leaveAt is "exitTime", while "duration" is the same in both. The compiler checks the
  // member pointers but not the strings, so a mistyped name still builds.
  registry.record<AnimTransition>("AnimTransition")
      .field("to", &AnimTransition::to)
      .field("conditions", &AnimTransition::conditions)
      .field("hasExitTime", &AnimTransition::waitsToLeave)
      .field("exitTime", &AnimTransition::leaveAt)
      .field("duration", &AnimTransition::duration);
  registry.record<AnimState>("AnimState")
      .field("name", &AnimState::name)
      .field("clip", &AnimState::clip)
      .field("speed", &AnimState::speed)
      .field("transitions", &AnimState::transitions);
  // The joints are registered as path strings rather than object references. A chain that sets no
  // goal starts out as RightHand, the initial value in the struct.
  registry.record<IkChain>("IkChain")
      .field("goal", &IkChain::goal)
      .field("upper", &IkChain::upper)
      .field("lower", &IkChain::lower)
      .field("end", &IkChain::end);

  // Here too the text can differ from the member: "anyStateTransitions" fills fromAnyState and
  // "keepStateOnDisable" fills keepsStateWhenDisabled. The op entries expose member functions by
  // name, next to the data fields.
  registry.component<Animator>("Animator")
      .field("parameters", &Animator::parameters)
      .field("states", &Animator::states)
      .field("anyStateTransitions", &Animator::fromAnyState)
      .field("defaultState", &Animator::defaultState)
      .field("ikChains", &Animator::ikChains)
      .field("ikPass", &Animator::ikPass)
      .field("keepStateOnDisable", &Animator::keepsStateWhenDisabled)
      .field("speed", &Animator::speed)
      .op("Play", &Animator::play)
      .op("SetTrigger", &Animator::setTrigger)
      .op("ResetTrigger", &Animator::resetTrigger);
}

}  // namespace blz
