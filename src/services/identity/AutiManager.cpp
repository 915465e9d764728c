/*
 * Checks a player's name and identity number with a web service and sorts the player into adult,
 * minor or failed. Load sends the request and waits for the reply, looks for the success phrase,
 * and only then works out the age from the number itself. The service confirms the identity; the
 * age is computed locally.
 */
#include "services/identity/AutiManager.h"

#include <fmt/chrono.h>

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/TypeOf.h"
#include "engine/Engine.h"
#include "platform/Http.h"
#include "platform/Settings.h"

namespace qiluan {
namespace {

constexpr const char* path = "/web/interface/grsfyz";
constexpr const char* method = "POST";
constexpr std::chrono::seconds Timeout{10};
constexpr int AdultAge = 18;

// Dates are numbers of the form YYYYMMDD, as the identity number has them.
constexpr size_t BirthDateOffset = 6;
constexpr size_t DateLength = 8;
// Adding 10000 to a YYYYMMDD number moves it one year on and leaves month and day alone.
constexpr int OneYear = 1'00'00;

// Reads the eight characters after the first six, so a number with 20080315 there gives 20080315.
// Text that is too short or has a non-digit in that span gives none; the calendar isn't consulted.
std::optional<int> BirthDate(std::string_view codeNum) {
  if (codeNum.size() < BirthDateOffset + DateLength) return std::nullopt;
  const std::string_view digits = codeNum.substr(BirthDateOffset, DateLength);
  if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  return ParseInt(digits);
}

int Today() {
  // Local time, so a player comes of age at midnight on this device's clock.
  const std::time_t now = std::chrono::system_clock::to_time_t(Engine::Current().Date());
  return ParseInt(fmt::format("{:%Y%m%d}", fmt::localtime(now)));
}

HttpReply AskService(const std::string& name, const std::string& codeNum) {
  const RealNameSettings& service = RealNameSettings::Current();
  // Without a host or appcode no request is sent; the reply has an empty body, which Load turns
  // into Failed.
  if (service.host.empty() || service.appcode.empty()) return {.error = "the settings give no host and appcode"};
  return SendHttp({.method = method,
                   .url = service.host + path,
                   .headers = {{"Authorization", "APPCODE " + service.appcode},
                               {"Content-Type", "application/x-www-form-urlencoded; charset=UTF-8"}},
                   .body = EncodeQuery({{"idcard", codeNum}, {"name", name}}),
                   .timeout = Timeout,
                   .caFile = service.caFile});
}

}  // namespace

RealNameSettings& RealNameSettings::Current() { return Settings::Instance().Section<RealNameSettings>("realName"); }

int AutiManager::Load(const std::string& name, const std::string& codeNum) const {
  const HttpReply reply = AskService(name, codeNum);
  if (reply.IsNetworkError()) LogWarning("The real-name service did not answer: {}", reply.error);
  if (reply.body.find("认证成功") == std::string::npos) {
    LogError("认证失败");
    return Failed;
  }
  LogError("认证成功");
  const auto born = BirthDate(codeNum);
  if (!born) return Failed;
  // Someone born on 20080315 reaches 20080315 + 180000 = 20260315, and so counts as an adult from
  // the birthday itself and as a minor on 20260314.
  return Today() >= *born + AdultAge * OneYear ? Adult : Minor;
}

}  // namespace qiluan
