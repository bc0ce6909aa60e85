#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace blz {

// A headless engine with sound, and clips of constant level so that a mixed sample reads
// directly as the sum of the gains that reached it.
struct AudioTest : ::testing::Test {
  void SetUp() override { Log::setEcho(false); }

  static std::shared_ptr<SoundClip> constantClip(double seconds, int rate = 48000,
                                                 float level = 1.0f) {
    auto frames = static_cast<std::size_t>(seconds * rate);
    return std::make_shared<SoundClip>("constant", std::vector<float>(frames, level), 1, rate);
  }

  SoundSource& addSource(const std::shared_ptr<SoundClip>& clip, float volume = 1) {
    auto& source = engine.createObject("source").addComponent<SoundSource>();
    source.clip.asset = clip;
    source.volume = volume;
    return source;
  }

  // The left channel of the last mixed frame of the null device.
  float lastLeft() const {
    const auto& block = audio.output().lastBlock();
    return block.empty() ? 0.0f : block[block.size() - 2];
  }
  float lastRight() const {
    const auto& block = audio.output().lastBlock();
    return block.empty() ? 0.0f : block.back();
  }

  Engine engine;
  AudioSystem& audio = AudioSystem::install(engine, /*headless=*/true);
};

}  // namespace blz
