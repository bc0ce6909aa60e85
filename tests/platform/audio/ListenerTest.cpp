#include "AudioTestFixture.h"

#include "platform/audio/Listener.h"

namespace blz {
namespace {

TEST_F(AudioTest, ListenerVolumeZeroSilencesAllButSourcesThatIgnoreIt) {
  auto& effect = addSource(constantClip(2.0), 0.5f);
  auto& music = addSource(constantClip(2.0), 0.25f);
  music.ownVolumeOnly = true;
  effect.play();
  music.play();
  engine.runFrame();
  EXPECT_FLOAT_EQ(lastLeft(), 0.75f);

  engine.service<Listener>().setVolume(0);
  engine.runFrame();
  EXPECT_FLOAT_EQ(lastLeft(), 0.25f);
  EXPECT_FLOAT_EQ(lastRight(), 0.25f);
  EXPECT_TRUE(effect.isPlaying()) << "a silenced source still plays on";

  engine.service<Listener>().setVolume(1);
  engine.runFrame();
  EXPECT_FLOAT_EQ(lastLeft(), 0.75f);
}

TEST_F(AudioTest, ListenerPauseHoldsEverySourceIncludingThoseIgnoringVolume) {
  auto& effect = addSource(constantClip(1.0));
  auto& music = addSource(constantClip(1.0));
  music.ownVolumeOnly = true;
  effect.play();
  music.play();
  engine.runFrames(30);

  Listener& listener = engine.service<Listener>();
  listener.setPaused(true);
  engine.runFrames(120);
  EXPECT_FLOAT_EQ(lastLeft(), 0.0f);
  EXPECT_TRUE(effect.isPlaying());
  EXPECT_TRUE(music.isPlaying());

  listener.setVolume(0);  // the other switch: unpausing must not undo it, nor the reverse
  listener.setPaused(false);
  engine.runFrames(29);
  EXPECT_FLOAT_EQ(lastLeft(), 1.0f) << "only the music is heard";
  EXPECT_TRUE(effect.isPlaying());
  engine.runFrame();
  EXPECT_FALSE(effect.isPlaying());
  EXPECT_FALSE(music.isPlaying());
}

TEST_F(AudioTest, SpatialSoundFadesWithDistanceAndLeansToItsSide) {
  auto& camera = engine.createObject("camera");
  camera.setTag("MainCamera");
  auto& near = addSource(constantClip(2.0));
  near.spatial = true;
  near.object().setPosition({1, 0, 0});  // one metre to the right
  near.play();
  engine.runFrame();
  EXPECT_GT(lastRight(), lastLeft());
  EXPECT_FLOAT_EQ(lastRight(), 1.0f);

  near.object().setPosition({0, 0, -10});
  engine.runFrame();
  EXPECT_NEAR(lastLeft(), 0.1f, 1e-4f);
  EXPECT_NEAR(lastRight(), 0.1f, 1e-4f);

  camera.setPosition({0, 0, -200});  // the listener moves with the main camera
  near.object().setPosition({0, 0, 0});
  engine.runFrame();
  EXPECT_FLOAT_EQ(lastLeft(), 0.0f);
}

TEST_F(AudioTest, OneShotAtAPositionPlaysOutAndGoes) {
  audio.playAt(constantClip(0.5), {0, 0, -4}, 1.0f);
  engine.runFrame();
  EXPECT_NEAR(lastLeft(), 0.25f, 1e-4f);
  engine.runFrames(29);
  EXPECT_EQ(audio.voices().voiceCount(), 0u);
}

}  // namespace
}  // namespace blz
