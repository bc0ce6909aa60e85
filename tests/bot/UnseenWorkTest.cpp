// A headless run that leaves out what nobody sees or hears (the sound's samples, the UI's draw
// list and its layout while no pointer is down) plays the game exactly as one that does it all:
// the same seeded bot run ends with the same result line, on the same frame, with every object
// where it was and every sound in the same state.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "app/BotLevelRun.h"
#include "app/GameServices.h"
#include "bot/AutoplayBot.h"
#include "common/PreferenceKeys.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

struct RunRecord {
  std::string result;
  std::string state;
};

// Floats written in hexadecimal, so that the smallest difference shows.
std::string exact(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%a", static_cast<double>(value));
  return text;
}

void describe(const blz::SceneObject& o, std::string& out) {
  const glm::vec3 p = o.position();
  const glm::quat r = o.rotation();
  out += o.path() + (o.activeInScene() ? " on " : " off ") + exact(p.x) + " " + exact(p.y) + " " +
         exact(p.z) + " " + exact(r.w) + " " + exact(r.x) + " " + exact(r.y) + " " + exact(r.z);
  for (const blz::SoundSource* s : o.components<blz::SoundSource>())
    out += s->isPlaying() ? " playing" : " quiet";
  out += "\n";
  for (std::size_t i = 0; i < o.childCount(); ++i) describe(o.child(i), out);
}

// The first line where two states part, with its number, or empty when they agree.
std::string firstDifference(const std::string& a, const std::string& b) {
  std::istringstream left(a), right(b);
  std::string l, r;
  for (int line = 1;; ++line) {
    const bool moreLeft = static_cast<bool>(std::getline(left, l));
    const bool moreRight = static_cast<bool>(std::getline(right, r));
    if (!moreLeft && !moreRight) return {};
    if (!moreLeft || !moreRight || l != r)
      return "line " + std::to_string(line) + ":\n  " + l + "\n  " + r;
  }
}

RunRecord playLevel(int level, bool skipUnseenWork) {
  blz::Log::clear();
  blz::EngineConfig config;
  config.seed = 7;
  config.skipUnseenWork = skipUnseenWork;
  blz::BotLevelRun run(level, config);
  run.load();
  run.playToTheEnd();

  const blz::Engine& engine = run.engine();
  RunRecord record;
  record.result = run.bot().result().line();
  record.state = "frame " + std::to_string(engine.time().frameCount()) + " clock " +
                 std::to_string(engine.time().gameClock()) + " cash " +
                 std::to_string(run.services().prefs().readInt(game::keys::kCash)) + "\n";
  for (const auto& root : engine.roots()) describe(*root, record.state);
  for (const std::string& line : blz::Log::texts()) record.state += line + "\n";
  return record;
}

// Level 9: three tasks, so sounds start and stop, panels come and go and the bot taps buttons.
TEST(UnseenWorkTest, SkippingIt_PlaysTheSameRunToTheSameEnd) {
  blz::Log::setEcho(false);
  const RunRecord full = playLevel(9, false);
  const RunRecord skipping = playLevel(9, true);
  ASSERT_EQ(skipping.result.rfind("level 9 completed", 0), 0u) << skipping.result;
  EXPECT_EQ(skipping.result, full.result);
  EXPECT_EQ(firstDifference(skipping.state, full.state), "");
}

}  // namespace
