/*
 * Writes each layer pair into both rows, so collide(a, b) and collide(b, a) always agree.
 */
#include "platform/physics/CollisionMatrix.h"

namespace blz {

void CollisionMatrix::setCollide(int a, int b, bool collide) {
  a = clamp(a);
  b = clamp(b);
  if (collide) {
    rows_[a] |= layerBit(b);
    rows_[b] |= layerBit(a);
  } else {
    rows_[a] &= ~layerBit(b);
    rows_[b] &= ~layerBit(a);
  }
}

}  // namespace blz
