#pragma once

#include "platform/core/AssetLibrary.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ShapeSprites.h"
#include "platform/ui/Sprite.h"

namespace blz {

// How an image is cut to show only a part of it (a timer ring, a fuel gauge).
enum class FillMethod { None, Horizontal, Vertical, Radial };
// Where the filled part starts: Left or Right for horizontal fills, Top or Bottom for vertical
// ones, and the middle of that edge for radial fills, which sweep around the centre.
enum class FillOrigin { Left, Right, Top, Bottom };

// Draws its element's rectangle in a colour, with a sprite (a PNG of content/ui/) or, without
// one, a built-in shape. A fill shows the first `fillAmount` (0..1) of the picture.
class Image : public Graphic {
 public:
  AssetRef<Sprite> sprite;
  ImageShape shape = ImageShape::Rectangle;
  FillMethod fillMethod = FillMethod::None;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;
  float fillAmount = 1;

  // The sprite drawn: the asset, else the shape's picture, else null (a plain colour).
  const Sprite* picture() const;
  // Sizes the element's RectLayout to the picture's own pixel size (in reference pixels).
  void setNativeSize();
};

}  // namespace blz
