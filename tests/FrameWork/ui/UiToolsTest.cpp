/*
 * Pins down small interface helpers by their results: coloured text, clock text, checks of typed
 * text and a gliding picture. The text helpers need just a call, while the glide needs a node and
 * engine time to move it.
 */
#include "FrameWork/tools/QLTimeTools.h"
#include "FrameWork/tools/StringTools.h"
#include "FrameWork/ui/ColorTools.h"
#include "FrameWork/ui/Movers.h"
#include "support/EngineTest.h"

namespace qiluan {
namespace {

using UiTools = EngineTest;

TEST_F(UiTools, ColoursAndTheirFallbacks) {
  EXPECT_EQ(ColorTools::GetColorMsg("丹", ColorType::QingSe), "<color=#10E2C8>丹</color>");
  // An enum value without a colour gives an empty string, so the text itself is lost too. The
  // overload for a plain number falls back instead: -1 gets 4D4940, the colour of AnHei.
  EXPECT_EQ(ColorTools::GetColorMsg("丹", static_cast<ColorType>(8)), "");
  EXPECT_EQ(ColorTools::GetColorMsg("丹", 5), "<color=#B0712A>丹</color>");
  EXPECT_EQ(ColorTools::GetColorMsg("丹", -1), "<color=#4D4940>丹</color>");
  EXPECT_EQ(ColorTools::GetPingZhiColorStr(ColorPingZhiType::AnHei), "4D4940");
  EXPECT_EQ(ColorTools::GetPingZhiColorStr(static_cast<ColorPingZhiType>(6)), "");
  EXPECT_EQ(ColorTools::GerColor(2), Color::FromBytes(42, 117, 176));
  EXPECT_EQ(ColorTools::GerColor2(2), Color::FromBytes(42, 53, 176));
  for (const int none : {0, 6}) {
    EXPECT_EQ(ColorTools::GerColor(none), Color{});
    EXPECT_EQ(ColorTools::GerColor2(none), Color::FromBytes(0, 255, 0));
    EXPECT_EQ(ColorTools::GetXiangKuangImgPathForPingZhi(none), "");
  }
}

TEST_F(UiTools, ClockText) {
  // Hours are not wrapped into days: 360000 / 3600 gives 100, in three digits. A negative time
  // counts as zero.
  const std::pair<int, const char*> cases[] = {{0, "00:00:00"},     {60, "00:01:00"},      {3661, "01:01:01"},
                                               {86399, "23:59:59"}, {360000, "100:00:00"}, {-5, "00:00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(QLTimeTools::Instance().GetChangGuiTime(seconds), text);
}

TEST_F(UiTools, ChecksOfTypedText) {
  for (const char* text : {"13300000000", "17612345678", "14712345678"}) {
    EXPECT_TRUE(StringTools::IsPhoneNumber(text)) << text;
  }
  for (const char* text : {"", "12000000000", "1330000000", " 13300000000", "13300000000\n", "133000000000"}) {
    EXPECT_FALSE(StringTools::IsPhoneNumber(text)) << text;
  }

  EXPECT_FALSE(StringTools::IsHaveUnsafeString("修仙abc123"));
  // The two bytes are a UTF-8 sequence cut short, and U+9FA6 lies just past the accepted
  // characters. Each refusal must log exactly one message.
  for (const char* text : {"", "修仙 abc", "a;b", "abc\n", "\xe4\xbf", "\u9FA6"}) {
    EXPECT_TRUE(StringTools::IsHaveUnsafeString(text)) << text;
    EXPECT_THAT(infos.Take(), testing::ElementsAre("文本框内包含非法字符!"));
  }

  EXPECT_TRUE(StringTools::IsNumber(" -42 "));
  // One more than a 32-bit int can hold.
  EXPECT_FALSE(StringTools::IsNumber("2147483648"));
  EXPECT_FALSE(StringTools::IsNumber("4.5"));
}

TEST_F(UiTools, AGlideRestsNearItsTarget) {
  const Handle<Node> node = Node::Create("picture");
  const auto glide = node->AddComponent<QLImgMove>();
  glide->SetPos({8, 0, 0}, 0.5f);
  engine.Run(1);
  // 8 halved seven times is 0.0625: the glide stops short of its target and does not jump onto it.
  EXPECT_EQ(node->LocalPosition().x, 8 - 0.0625f);
  EXPECT_FALSE(glide->isCan);
}

}  // namespace
}  // namespace qiluan
