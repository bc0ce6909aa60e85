#pragma once

#include <string>
#include <vector>

#include "platform/core/AssetLibrary.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"

namespace blz {
class SoundClip;
class SoundSource;
}  // namespace blz

namespace game {

// The truck's siren and its tones (wail, yelp): the siren key (H, the pad's D-pad up) moves on
// to the next tone, at once when it sounds and for the next time it starts when it is quiet.
// The choice holds for the rest of the run, and each start and change is captioned on screen.
class SirenTones : public blz::Behaviour {
 public:
  blz::Ref<blz::SoundSource> siren;
  std::vector<blz::AssetRef<blz::SoundClip>> tones;
  std::vector<std::string> toneNames;  // one for each tone, as the caption names it

  // The tone in use, an index into `tones`.
  static int chosen() { return chosen_; }
  void NextTone();

  void onFirstFrame() override;
  void onFrame() override;

 private:
  void useChosen();
  std::string toneName() const;

  static inline blz::RunStatic<int> chosen_{0};
  bool wasSounding_ = false;
};

}  // namespace game
