/*
 * Plays a damaged and a good clip, first without an audio device and then with SDL's dummy driver.
 */
#include "engine/audio/AudioSource.h"

#include <cstdlib>

#include "pack/art/Art.h"
#include "support/EngineTest.h"

namespace qiluan {
namespace {

using AudioSourceTest = EngineTest;

TEST_F(AudioSourceTest, IsSilentWithoutADeviceAndDecodesWithOne) {
  AudioClip note("note", SynthesiseSound("A4"));
  AudioClip damaged("damaged", "RIFF");
  const auto source = Node::Create("source")->AddComponent<AudioSource>();
  const auto playBoth = [&] {
    // The damaged clip goes first, so the good one also has to play after a failure.
    for (AudioClip* clip : {&damaged, &note}) {
      source->clip = clip;
      source->Play();
      engine.Step();
    }
    return errors.Take();
  };

  setenv("SDL_AUDIODRIVER", "none-such", true);
  AudioDevice::Instance().Open();
  // No error even for the damaged clip: without a device its data goes unreported.
  EXPECT_THAT(playBoth(), testing::IsEmpty());

  setenv("SDL_AUDIODRIVER", "dummy", true);
  AudioDevice::Instance().Open();
  EXPECT_THAT(playBoth(), testing::ElementsAre(testing::HasSubstr("damaged")));
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace qiluan
