/*
 * Gives the Reachability values their names in the global registry, so that text can be turned
 * into a value and back; registering again replaces the entry.
 */
#include "platform/device/register_device.h"
#include "platform/core/TypeRegistry.h"
#include "platform/device/Reachability.h"

namespace blz {

void registerDeviceTypes() {
  TypeRegistry::global().enumeration<Reachability>("Reachability",
                                                   {{"None", Reachability::None},
                                                    {"CarrierData", Reachability::CarrierData},
                                                    {"LocalNetwork", Reachability::LocalNetwork}});
}

}  // namespace blz
