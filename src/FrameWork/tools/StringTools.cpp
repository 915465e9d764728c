/*
 * Checks text typed by a user against fixed patterns and character ranges.
 */
#include "FrameWork/tools/StringTools.h"

#include <regex>

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Strings.h"

namespace qiluan {
namespace {

// Each pattern takes 11 digits: 1, a two-digit prefix and eight more. A number starting 133 fits
// this one, 130 the next and 134 the last.
constexpr auto dianxin = R"(^1(3[3]|5[3]|7[7]|8[019])\d{8}$)";
constexpr auto liantong = R"(^1(3[0-2]|4[5]|7[6]|5[56]|8[56])\d{8}$)";
constexpr auto yidong = R"(^1(3[4-9]|4[7]|5[012789]|8[3478])\d{8}$)";

bool IsAllowed(char32_t c) {
  return (c >= U'\u4E00' && c <= U'\u9FA5') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         (c >= '0' && c <= '9');
}

}  // namespace

bool StringTools::IsPhoneNumber(std::string_view userTelNum) {
  // Static, so the patterns are compiled only on the first call.
  static const std::regex dianxinReg(dianxin), liantongReg(liantong), yidongReg(yidong);
  const auto matches = [&](const std::regex& carrier) {
    return std::regex_match(userTelNum.begin(), userTelNum.end(), carrier);
  };
  return matches(dianxinReg) || matches(liantongReg) || matches(yidongReg);
}

bool StringTools::IsHaveUnsafeString(std::string_view msg) {
  // Empty text needs its own test, because all_of is true for an empty range; it counts as unsafe,
  // as do spaces and punctuation.
  if (!msg.empty() && std::ranges::all_of(DecodeUtf8(msg), IsAllowed)) return false;
  LogInfo("文本框内包含非法字符!");
  return true;
}

bool StringTools::IsNumber(std::string_view str) { return TryParse<int>(str).has_value(); }

}  // namespace qiluan
