/*
 * Condenses the engine's state into named text fields, so that two runs can be compared frame by
 * frame. Time and scene come first, then the level's state if a level is running, then the stored
 * preferences. Numbers are written without rounding, so that even the smallest drift shows.
 */
#include "app/GameDigest.h"

#include <charconv>
#include <string>
#include <variant>

#include "gameplay/gameManager.h"
#include "missions/CheckTriggers.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/prefs/PreferenceStore.h"

namespace blz {
namespace {

// The shortest text that reads back as exactly the same number.
template <class Number>
std::string exact(Number value) {
  // 32 characters hold the longest shortest-form double as well as a 64-bit integer. to_chars
  // writes no closing zero, so the string's end comes from the returned pointer.
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::string exact(const glm::vec3& v) {
  return exact(v.x) + " " + exact(v.y) + " " + exact(v.z);
}

std::string exact(const glm::quat& q) {
  return exact(q.x) + " " + exact(q.y) + " " + exact(q.z) + " " + exact(q.w);
}

void addLevel(RunDigest& digest) {
  const game::gameManager* manager = game::gameManager::instance.get().get();
  // Outside a level there is no manager, and the level and truck fields are left out rather than
  // filled with zeros.
  if (!manager) return;
  digest.add("level.status", name(manager->gameStatus));
  digest.add("level.clock", exact(manager->gameTime));
  digest.add("level.coins", std::to_string(manager->CoinsPicked));
  const SceneObject* truck = manager->Player.get();
  // The truck can be missing while the manager exists, so it is checked on its own.
  if (truck) {
    digest.add("truck.position", exact(truck->position()));
    digest.add("truck.rotation", exact(truck->rotation()));
  }
  if (const game::CheckTriggers* health = game::CheckTriggers::instance.get().get())
    digest.add("truck.hearts", std::to_string(health->HealthCounter));
}

}  // namespace

RunDigest GameDigest::of(const Engine& engine) {
  RunDigest digest;
  digest.add("frame", std::to_string(engine.time().frameCount()));
  digest.add("clock", exact(engine.time().gameClock()));
  digest.add("scene", engine.activeSceneName());
  addLevel(digest);
  if (const auto* prefs = engine.findService<PreferenceStore>())
    for (const auto& [key, value] : prefs->values())
      digest.add("prefs." + key, std::visit([](auto v) { return exact(v); }, value));
  return digest;
}

}  // namespace blz
