/*
 * Checks the pictures and sounds that are made from short text descriptions. Pictures are compared
 * by their PNG bytes, sounds by their samples, and wrong descriptions by the message of the error
 * they raise.
 */
#include "pack/art/Art.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "base/Error.h"

namespace qiluan {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<int16_t> SamplesOf(std::string_view score) {
  constexpr size_t HeaderSize = 44;
  const std::string wav = SynthesiseSound(score);
  std::vector<int16_t> samples((wav.size() - HeaderSize) / 2);
  std::memcpy(samples.data(), wav.data() + HeaderSize, wav.size() - HeaderSize);
  return samples;
}

TEST(Art, PicturesFollowTheirDescription) {
  const Picture slice = RenderSvg(R"(<svg width="9" height="7" data-border="3"><rect width="9" height="7"/></svg>)");
  EXPECT_EQ(slice.border, 3);
  // A PNG has 8 bytes of signature and 4 of chunk length before "IHDR", hence offset 12; width and
  // height follow as big-endian 32-bit numbers. The explicit length keeps the zero bytes from
  // ending the expected text.
  EXPECT_EQ(slice.png.substr(12, 12), std::string_view("IHDR\0\0\0\x09\0\0\0\x07", 12));

  const std::string cloud = RenderMedallion("云", "jade", "3").png;
  // The grade "3" and this colour must give the same picture, byte for byte.
  EXPECT_EQ(cloud, RenderMedallion("云", "jade", "#9D2AB0").png);
  EXPECT_NE(cloud, RenderMedallion("剑", "jade", "3").png);
  EXPECT_NE(cloud, RenderMedallion("云", "blood", "3").png);
}

TEST(Art, ANoteHasItsPitchAndALoopItsLength) {
  const auto note = SamplesOf("ring=4 A4");
  int rises = 0;
  // Counts upward zero crossings from second 2 to second 3, at 22050 samples a second. A pure tone
  // has one per period, so 440 Hz gives 440, give or take one at the window's edges.
  for (size_t i = 2 * 22050; i < 3 * 22050; ++i) rises += note[i - 1] < 0 && note[i] >= 0;
  EXPECT_NEAR(rises, 440, 1);

  const auto loop = SamplesOf("loop step=0.5 ring=3 - A4 | C4 - - -");
  // The longer part has 4 steps of 0.5 seconds, so 44100 samples; notes that ring for 3 seconds
  // must not lengthen the loop.
  EXPECT_EQ(loop.size(), 2u * 22050);
  // This loop opens with a rest, so a sound at sample 10 can only be the A4 ringing on past the
  // loop's end.
  EXPECT_NE(SamplesOf("loop step=0.5 ring=3 - A4")[10], 0) << "the tail sounds at the start";
}

TEST(Art, WrongDescriptionsAreNamed) {
  // Each case pairs a call that must throw with a part of its message. The third has a border of 4
  // on both sides of a width of 8, which leaves 0 between them.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[] { RenderSvg("<svg"); }, "no XML"},
      {[] { RenderSvg(R"(<svg width="99999" height="8"/>)"); }, "width and a height"},
      {[] { RenderSvg(R"(<svg width="8" height="8" data-border="4"/>)"); }, "no middle"},
      {[] { RenderMedallion("云游", "jade", "1"); }, "one character"},
      {[] { RenderMedallion("云", "wood", "1"); }, "wood"},
      {[] { RenderMedallion("云", "jade", "6"); }, "6"},
      {[] { SynthesiseSound("A4 H4"); }, "H4"},
      {[] { SynthesiseSound("ring=1e9 A4"); }, "at most"},
      {[] { SynthesiseSound("loop - -"); }, "no note"},
  };
  for (const auto& [make, complaint] : cases) EXPECT_THAT(make, ThrowsMessage<Error>(HasSubstr(complaint)));
}

}  // namespace
}  // namespace qiluan
