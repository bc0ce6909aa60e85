/*
 * Checks how the listener's volume, its pause and a source's position shape the mix. Clips have a
 * constant level of 1, so a sample in the last block is the sum of the gains applied. A frame
 * lasts 1/60 s, which lets the tests count frames to know when a clip must end: one second is 60
 * frames.
 */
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
  // Both sources are heard: 0.5 + 0.25. Muting the listener leaves the 0.25 of the music.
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
  // Two seconds, longer than the half second left in each clip: if pausing let them advance, both
  // would be over by now.
  engine.runFrames(120);
  EXPECT_FLOAT_EQ(lastLeft(), 0.0f);
  EXPECT_TRUE(effect.isPlaying());
  EXPECT_TRUE(music.isPlaying());

  listener.setVolume(0);  // the other switch: unpausing must not undo it, nor the reverse
  listener.setPaused(false);
  // 30 + 29 = 59 of the clip's 60 frames, so both still play. The next frame ends them together,
  // muted or not.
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
  // Straight ahead at 10 m the gain is 1 / 10, equal on both sides.
  EXPECT_NEAR(lastLeft(), 0.1f, 1e-4f);
  EXPECT_NEAR(lastRight(), 0.1f, 1e-4f);

  camera.setPosition({0, 0, -200});  // the listener moves with the main camera
  near.object().setPosition({0, 0, 0});
  engine.runFrame();
  EXPECT_FLOAT_EQ(lastLeft(), 0.0f);
}

TEST(DistanceGainTest, FullNearbyThenFallingAwayAndFadingToNothingAtTheEdge) {
  struct Case {
    float distance, gain;
  };
  // minDistance 8, maxDistance 90: the fade starts at 69.5 m.
  const Case cases[] = {{0, 1},          {8, 1},           {16, 0.5f}, {40, 0.2f}, {69.5f, 0.115f},
                        {79.75f, 0.05f}, {89.9f, 0.0004f}, {90, 0},    {500, 0}};
  // Past 8 m the gain is 8 / distance, so 16 m gives 0.5. From 69.5 m a fade to zero multiplies
  // it: 79.75 m is halfway, 8 / 79.75 * 0.5 = 0.05.
  for (const Case& c : cases)
    EXPECT_NEAR(AudioSystem::distanceGain(c.distance, 8, 90), c.gain, 1e-3f) << c.distance;
  float before = 1;
  for (float d = 0; d < 95; d += 0.5f) {  // never louder farther away: no jump at the edge
    const float gain = AudioSystem::distanceGain(d, 8, 90);
    EXPECT_LE(gain, before + 1e-6f) << d;
    // The steepest step lies just past 8 m, where 1 - 8 / 8.5 is about 0.059.
    EXPECT_LE(before - gain, 0.07f) << d;
    before = gain;
  }
}

TEST_F(AudioTest, OneShotAtAPositionPlaysOutAndGoes) {
  audio.playAt(constantClip(0.5), {0, 0, -4}, 1.0f);
  engine.runFrame();
  // At 4 m the gain is 1 / 4. The half-second clip lasts 30 frames, after which its voice must be
  // gone from the mixer.
  EXPECT_NEAR(lastLeft(), 0.25f, 1e-4f);
  engine.runFrames(29);
  EXPECT_EQ(audio.voices().voiceCount(), 0u);
}

}  // namespace
}  // namespace blz
