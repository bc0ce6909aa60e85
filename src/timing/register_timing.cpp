/*
 * Describes the timing types to the global type registry, the enumerations first and then the
 * components. Each entry ties a name, given as a string, to a C++ type or member. Renaming a
 * member in C++ therefore leaves its registered name as it was, until the string is changed too.
 */
#include "timing/register_timing.h"

#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"
#include "timing/AutoActive.h"
#include "timing/AutoDestroy.h"
#include "timing/AutoTimeScale.h"
#include "timing/Destroy.h"
#include "timing/SetActiveStatus.h"
#include "timing/SetActiveStatusMultiObj.h"
#include "timing/SwitchStatus.h"
#include "timing/Testing.h"

namespace game {

void registerTimingTypes() {
  auto& r = blz::TypeRegistry::global();
  r.enumeration<Status>("Status", {{"Active", Status::Active}, {"DeActive", Status::DeActive}});
  r.enumeration<ActiveStatus>(
      "ActiveStatus", {{"Active", ActiveStatus::Active}, {"DeActive", ActiveStatus::DeActive}});
  // A scoped enumeration is a type of its own, so this one needs its own entry although its names
  // and numbers equal those of the two above.
  r.enumeration<ObjActiveStatus>("ObjActiveStatus", {{"Active", ObjActiveStatus::Active},
                                                     {"DeActive", ObjActiveStatus::DeActive}});
  r.component<AutoActive>("AutoActive")
      .field("activeStatus", &AutoActive::activeStatus)
      .field("TargetObj", &AutoActive::TargetObj)
      .field("Delay", &AutoActive::Delay);
  r.component<SetActiveStatus>("SetActiveStatus")
      .field("activeStatus", &SetActiveStatus::activeStatus)
      .field("Delay", &SetActiveStatus::Delay);
  r.component<SetActiveStatusMultiObj>("SetActiveStatusMultiObj")
      .field("activeStatus", &SetActiveStatusMultiObj::activeStatus)
      .field("Delay", &SetActiveStatusMultiObj::Delay)
      .field("Obj", &SetActiveStatusMultiObj::Obj);
  r.component<AutoDestroy>("AutoDestroy");
  r.component<Destroy>("Destroy").op("Dest", &Destroy::Dest);
  r.component<AutoTimeScale>("AutoTimeScale").field("TimeScale", &AutoTimeScale::TimeScale);
  // No field is registered: the wait is the compile-time constant `kWait`.
  r.component<Testing>("Testing");
}

}  // namespace game
