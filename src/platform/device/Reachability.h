#pragma once

namespace blz {

// How the device reaches the internet, if at all.
enum class Reachability { None, CarrierData, LocalNetwork };

}  // namespace blz
