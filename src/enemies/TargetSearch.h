#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace blz {
class Engine;
class SceneObject;
}  // namespace blz

namespace game::targetsearch {

// The nearest object of the tags, tag by tag: each tag starts again from `range`, so a later
// tag's object within range replaces an earlier tag's nearer one. Null when none is in range.
blz::SceneObject* nearest(blz::Engine& engine, const blz::SceneObject& from,
                          const std::vector<std::string>& tags, float range);

// Turns `self` part of the way (`share` of it, at most all) towards looking at `target`.
void turnTowards(blz::SceneObject& self, const blz::SceneObject& target, float share);

}  // namespace game::targetsearch
