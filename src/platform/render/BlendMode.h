#pragma once

namespace blz {

// How a surface mixes with what is behind it: Opaque writes depth; Alpha blends by the
// colour's alpha; Additive adds light (fire, sparks, glows).
enum class BlendMode { Opaque, Alpha, Additive };

}  // namespace blz
