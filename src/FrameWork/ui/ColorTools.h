#pragma once

#include <string>
#include <string_view>

#include "base/Geometry.h"

namespace qiluan {

/// Yellow, red, green, blue, cyan, purple, black and white.
enum class ColorType { HuangSe, HongSe, LvSe, LanSe, QingSe, ZiSe, HeiSe, BaiSe };
DESCRIBE_ENUM(ColorType, HuangSe, HongSe, LvSe, LanSe, QingSe, ZiSe, HeiSe, BaiSe)

/// The qualities (PingZhi) from 1 to 5, and a dark one below them.
enum class ColorPingZhiType { AnHei, PingYong, YouXiu, JiPing, ChuanShuo, XianPing };
DESCRIBE_ENUM(ColorPingZhiType, AnHei, PingYong, YouXiu, JiPing, ChuanShuo, XianPing)

/// Colour tags for rich text, and the colours and frames of the qualities. A quality has one colour for tags and
/// another, not always the same, for pictures.
struct ColorTools {
  /// Empty for a value that is no `ColorType`.
  static std::string GetColorMsg(std::string_view str, ColorType colorType);
  static std::string GetColorMsg(std::string_view strMsg, int pingZhiLv);
  /// `colorType` is "RRGGBB".
  static std::string GetColorMsg(std::string_view str, std::string_view colorType);
  /// The tag colour as "RRGGBB"; empty for a value that is no tier.
  static std::string GetPingZhiColorStr(ColorPingZhiType typeColor);

  /// The picture colour; white for what is no quality.
  static Color GerColor(int lv);
  /// The tag colour; green for what is no quality.
  static Color GerColor2(int lv);
  /// The frame (XiangKuang); empty for what is no quality.
  static std::string GetXiangKuangImgPathForPingZhi(int lv);

  /// A table's description with its "@" turned into the "<" that opens a tag.
  static std::string ExpandTags(std::string_view description);

  DESCRIBE(ColorTools, ())
};

}  // namespace qiluan
