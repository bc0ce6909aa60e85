#pragma once

namespace blz {

// An area mask that lets every navigation area through.
inline constexpr int kAllNavAreas = -1;
// Areas are numbered 0 to 15 (0 is plain walkable ground); area n passes a mask with bit n set.
inline constexpr int kNavAreaCount = 16;

}  // namespace blz
