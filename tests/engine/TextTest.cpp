/*
 * Checks how marked-up text becomes styled characters and how these are broken into lines.
 * `Printed` shows which characters survive the parsing, and `Wrapped` shows the lines by comparing
 * the pen heights of neighbouring glyphs. At font size 10 a Chinese character is 10 wide, so the
 * width of 41 used below holds four.
 */
#include <gtest/gtest.h>

#include "base/Strings.h"
#include "engine/draw/RichText.h"
#include "engine/draw/TextShape.h"
#include "support/EngineTest.h"

namespace qiluan {
namespace {

using TextTest = EngineTest;

std::string Printed(std::string_view text) {
  std::u32string characters;
  for (const StyledCharacter& styled : ParseRichText(text, true)) characters += styled.character;
  return EncodeUtf8(characters);
}

/// The text with a "|" where a line ends.
std::string Wrapped(std::string_view text, float width, bool tags = false) {
  const TextShape shape = TextShape::Of(text, {.fontSize = 10, .richText = tags, .wrapWidth = width});
  std::u32string characters;
  for (size_t i = 0; i < shape.glyphs.size(); ++i) {
    if (i > 0 && shape.glyphs[i].pen.y != shape.glyphs[i - 1].pen.y) characters += U'|';
    characters += shape.glyphs[i].character;
  }
  return EncodeUtf8(characters);
}

TEST_F(TextTest, OnlyWellFormedPairsOfTagsVanish) {
  // A tag without a partner, with a bad value or of an unknown name stays as text. In the crossed
  // pair, closing `size` gives up the `b` opened inside it, so both `b` tags are printed.
  const std::pair<const char*, const char*> cases[] = {
      {"<color=#E21014>红<b>粗</b></color>", "红粗"},
      {"<color=#E21014>没关", "<color=#E21014>没关"},
      {"多余</color>", "多余</color>"},
      {"<color=#E2101G>坏</color>", "<color=#E2101G>坏</color>"},
      {"<size=20><b>交错</size></b>", "<b>交错</b>"},
      {"1<2<b>且</b>3>2 <i>斜</i> <> <", "1<2且3>2 <i>斜</i> <> <"},
  };
  for (const auto& [text, printed] : cases) EXPECT_EQ(Printed(text), printed);
}

TEST_F(TextTest, InnerTagsAddToOuterOnesUntilTheyClose) {
  const auto styled = ParseRichText("<color=#FF0000><size=99999>a</size>b</color>c", true);
  ASSERT_EQ(styled.size(), 3);
  EXPECT_EQ(styled[0].style.color, Color::Parse("FF0000"));
  // The size asked for is 99999, and is capped.
  EXPECT_EQ(styled[0].style.fontSize, 300);
  EXPECT_EQ(styled[1].style.fontSize, std::nullopt);
  EXPECT_EQ(styled[2].style.color, std::nullopt);
}

TEST_F(TextTest, HostileTextIsBounded) {
  for (const std::string_view unit : {"<", "<b>", "</b>", "<b></size>", "\xff"}) {
    std::string text;
    while (text.size() < 1 << 20) text += unit;
    // A mebibyte of "<" alone would make 1,048,576 glyphs, eight times the limit.
    EXPECT_LE(TextShape::Of(text, {.richText = true, .wrapWidth = 0}).glyphs.size(), 128 << 10);
  }
}

TEST_F(TextTest, LinesBreakWhereAReaderExpects) {
  EXPECT_EQ(Wrapped("天地玄黄宇宙", 41), "天地玄黄|宇宙");
  // A comma may not begin a line, so the character before it moves down too. Likewise an opening
  // bracket may not end one, and a number is kept whole.
  EXPECT_EQ(Wrapped("天地玄黄，宇宙", 41), "天地玄|黄，宇宙");
  EXPECT_EQ(Wrapped("天地玄（黄）", 41), "天地玄|（黄）");
  EXPECT_EQ(Wrapped("获得灵12345", 41), "获得灵|12345");
  EXPECT_EQ(Wrapped("天\n\n地", 41), "天\n|\n|地");
  // Even where nothing fits, a line takes one character, or wrapping would never end.
  EXPECT_EQ(Wrapped("天地", 1), "天|地");
}

TEST_F(TextTest, ANoBreakRunStaysOnOneLineWhileItFitsOne) {
  // A run moves down whole if the rest of the line is too short, and two runs may part between
  // them. The comma still clings to the run before it, and a run of six, too long for any line,
  // breaks as usual.
  const std::pair<const char*, const char*> cases[] = {
      {"天地<nobr>玄黄宇</nobr>宙", "天地|玄黄宇宙"},
      {"<nobr>天地</nobr><nobr>玄黄宇</nobr>", "天地|玄黄宇"},
      {"<color=#22E210><nobr>天地玄</nobr></color>,<nobr>黄宇</nobr>", "天地玄,|黄宇"},
      {"<nobr>天地玄黄宇宙</nobr>", "天地玄黄|宇宙"},
  };
  for (const auto& [text, wrapped] : cases) EXPECT_EQ(Wrapped(text, 41, true), wrapped) << text;
}

}  // namespace
}  // namespace qiluan
