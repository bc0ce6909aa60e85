/*
 * Follows a SoundSource through play, pause, stop, disabling and destruction, counting frames to
 * find out exactly when it ends. A frame is 1/60 s, so a clip of one second lasts 60 frames at
 * pitch 1. Most tests run to one frame before the expected end, or past it, and then ask
 * isPlaying. Where silence matters too, they read the last mixed sample.
 */
#include "AudioTestFixture.h"

namespace blz {
namespace {

struct LengthCase {
  double seconds;
  int rate;
  float pitch;
  int frames;  // of 1/60 s while it counts as playing
};

TEST_F(AudioTest, PlayingLastsTheClipLengthDividedByPitch) {
  // Frames are seconds / pitch * 60, so 0.5 s at pitch 0.5 lasts 60. The clip's own sample rate
  // must make no difference.
  for (auto c : {LengthCase{1.0, 48000, 1.0f, 60}, LengthCase{1.0, 48000, 2.0f, 30},
                 LengthCase{1.0, 22050, 1.0f, 60}, LengthCase{0.5, 44100, 0.5f, 60}}) {
    SCOPED_TRACE(testing::Message() << c.seconds << " s at " << c.rate << " Hz, pitch " << c.pitch);
    auto& source = addSource(constantClip(c.seconds, c.rate));
    source.pitch = c.pitch;
    source.play();
    EXPECT_TRUE(source.isPlaying());
    // Stopping one frame short and then running one more pins the end to a single frame.
    engine.runFrames(c.frames - 1);
    EXPECT_TRUE(source.isPlaying());
    engine.runFrame();
    EXPECT_FALSE(source.isPlaying());
  }
}

TEST_F(AudioTest, PlaybackFollowsRealTimeNotTheTimeScale) {
  auto& source = addSource(constantClip(0.5));
  source.play();
  // Game time stands still, yet 30 frames still play the whole half second.
  engine.time().setScale(0);
  engine.runFrames(30);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, LoopPlaysOnUntilStopped) {
  auto& source = addSource(constantClip(0.1));
  source.loop = true;
  source.play();
  // Ten times the length of the 0.1 s clip.
  engine.runFrames(60);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FLOAT_EQ(lastLeft(), 1.0f);
  source.stop();
  EXPECT_FALSE(source.isPlaying());
  engine.runFrame();
  EXPECT_FLOAT_EQ(lastLeft(), 0.0f) << "a stop fades out within the frame";
}

TEST_F(AudioTest, PauseHoldsThePlaceAndUnpauseGoesOn) {
  auto& source = addSource(constantClip(1.0));
  source.play();
  engine.runFrames(30);
  source.pause();
  EXPECT_FALSE(source.isPlaying());
  // More than the clip's whole length, so counting paused frames would end it. Only 30 + 29 + 1 =
  // 60 frames are played.
  engine.runFrames(100);
  EXPECT_FLOAT_EQ(lastLeft(), 0.0f);
  source.unpause();
  EXPECT_TRUE(source.isPlaying());
  engine.runFrames(29);
  EXPECT_TRUE(source.isPlaying()) << "the paused frames did not count";
  engine.runFrame();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, PlayRestartsAndOneShotsOverlapUntilStop) {
  auto& source = addSource(constantClip(1.0), 0.5f);
  source.play();
  engine.runFrames(40);
  source.play();
  // 80 frames have passed since the first play, more than the 60 of the clip; since the second
  // play only 40 have.
  engine.runFrames(40);
  EXPECT_TRUE(source.isPlaying()) << "play started the clip again from its beginning";

  source.playOneShot(constantClip(2.0), 0.5f);
  engine.runFrame();
  // The one-shot's gain is its own scale times the source volume, 0.5 * 0.5 = 0.25, on top of the
  // main clip's 0.5.
  EXPECT_FLOAT_EQ(lastLeft(), 0.5f + 0.25f);
  // The main clip had 20 frames left and has now ended, but the one-shot runs for 120.
  engine.runFrames(30);
  EXPECT_TRUE(source.isPlaying()) << "the one-shot still plays after the main clip ended";
  source.stop();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, PlayOnEnableAndDisableStops) {
  auto& object = engine.createObject("music");
  object.setActive(false);
  auto& source = object.addComponent<SoundSource>();
  source.clip.asset = constantClip(1.0);
  source.playOnEnable = true;
  source.play();
  EXPECT_FALSE(source.isPlaying()) << "an inactive object's source does not play";
  object.setActive(true);
  EXPECT_TRUE(source.isPlaying());
  object.setActive(false);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, DestroyedSourceLeavesNoVoiceBehind) {
  auto& object = engine.createObject("shortLived");
  auto& source = object.addComponent<SoundSource>();
  source.clip.asset = constantClip(1.0);
  // A looping voice never ends by itself, so a count of zero can only come from destroying the
  // object.
  source.loop = true;
  source.play();
  engine.destroy(object);
  engine.runFrames(2);
  EXPECT_EQ(audio.voices().voiceCount(), 0u);
  EXPECT_FLOAT_EQ(lastLeft(), 0.0f);
}

TEST_F(AudioTest, WithoutAnAudioSystemSourcesAreSilentAndHarmless) {
  // A second engine, because the fixture's own already has an audio system installed.
  Engine quiet;
  auto& source = quiet.createObject("s").addComponent<SoundSource>();
  source.clip.asset = constantClip(1.0);
  source.play();
  EXPECT_FALSE(source.isPlaying());
  quiet.runFrame();
}

}  // namespace
}  // namespace blz
