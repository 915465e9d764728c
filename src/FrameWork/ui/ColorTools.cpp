/*
 * Wraps text in rich-text colour tags, and turns a quality into its colours and frame path. The
 * tables are indexed directly by an enum's value or by the quality, and the lookups check the
 * range first, so an odd number from outside gives a fallback, not a read past the end.
 */
#include "FrameWork/ui/ColorTools.h"

#include <array>

#include "base/Containers.h"
#include "base/Strings.h"

namespace qiluan {
namespace {

// In the order of ColorType, whose value is the index: HongSe is 1 and gives "E21014".
constexpr std::array WordColors = {"E29810", "E21014", "22E210", "1068E2", "10E2C8", "D410E2", "000000", "FFF9F9"};

// By quality.
constexpr std::array TagColors = {"4D4940", "2EB02A", "2A35B0", "9D2AB0", "B0882A", "B0712A"};
constexpr std::array PictureColors = {Color{},
                                      Color::FromBytes(46, 176, 42),
                                      Color::FromBytes(42, 117, 176),
                                      Color::FromBytes(157, 42, 176),
                                      Color::FromBytes(176, 123, 42),
                                      Color::FromBytes(176, 106, 42)};

// Checks the size of TagColors, but GerColor indexes PictureColors on its answer, so both tables
// must stay equally long. With six entries, 1 to 5 pass, while 0 and 6 do not.
bool IsQuality(int lv) { return lv > 0 && HasIndex(TagColors, lv); }

}  // namespace

std::string ColorTools::GetColorMsg(std::string_view str, ColorType colorType) {
  const int index = static_cast<int>(colorType);
  return HasIndex(WordColors, index) ? GetColorMsg(str, WordColors[index]) : "";
}

// Text of no quality is still tagged, in the colour of entry 0: a level of 7 gives "4D4940".
std::string ColorTools::GetColorMsg(std::string_view strMsg, int pingZhiLv) {
  return GetColorMsg(strMsg, TagColors[IsQuality(pingZhiLv) ? pingZhiLv : 0]);
}

std::string ColorTools::GetColorMsg(std::string_view str, std::string_view colorType) {
  return fmt::format("<color=#{}>{}</color>", colorType, str);
}

std::string ColorTools::GetPingZhiColorStr(ColorPingZhiType typeColor) {
  // Tests the index alone and not IsQuality, since AnHei, which is 0, has a colour here.
  const int index = static_cast<int>(typeColor);
  return HasIndex(TagColors, index) ? TagColors[index] : "";
}

Color ColorTools::GerColor(int lv) { return PictureColors[IsQuality(lv) ? lv : 0]; }

Color ColorTools::GerColor2(int lv) { return IsQuality(lv) ? Color::Parse(TagColors[lv]) : Color{0, 1, 0}; }

std::string ColorTools::GetXiangKuangImgPathForPingZhi(int lv) {
  return IsQuality(lv) ? fmt::format("Assets/GameCS/QiluanXianlv/Res/img/uiprop/kuang{:02}.png", lv) : "";
}

std::string ColorTools::ExpandTags(std::string_view description) { return ReplaceAll(description, "@", "<"); }

}  // namespace qiluan
