#pragma once

#include <array>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/core/Screen.h"

namespace blz {

class RectLayout;
class SceneObject;

// With a simulated phone (--safe-area): paints the phone's notch and its rounded screen
// corners in black over everything, so the window shows what a 19.5:9 phone held in landscape
// would hide. The game's UI keeps clear of them through its SafeAreaPanels.
class PhoneFrame : public EngineSystem {
 public:
  void frameUpdate(Engine& engine) override;

 private:
  void create(Engine& engine);
  void place(const Engine& engine);

  Ref<SceneObject> root_;
  Ref<RectLayout> notch_;
  std::array<Ref<RectLayout>, 4> corners_;
  Screen placedFor_{0, 0};
};

}  // namespace blz
