#pragma once

namespace game {

// Whether the banner should be on screen; applied again when a banner finishes loading.
enum class BannerStatus { Show = 0, Hide = 1 };

}  // namespace game
