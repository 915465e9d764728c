#include "platform/SmsClient.h"

#include <fmt/chrono.h>

#include "base/Error.h"
#include "platform/Crypto.h"
#include "platform/Json.h"

namespace qiluan {
namespace {

constexpr size_t NonceBytes = 16;
constexpr std::chrono::seconds Timeout{10};

/// What every answer holds.
struct SmsAnswer {
  std::string Code;
  std::string Message;
  DESCRIBE(SmsAnswer, (), Code, Message)
};

}  // namespace

std::string SmsClient::Call(const std::string& action, Parameters parameters) const {
  if (endpoint.empty() || keyId.empty() || secret.empty()) {
    throw Error("the SMS service needs an endpoint, a key id and a secret");
  }
  const HttpReply reply =
      SendHttp(Sign(action, std::move(parameters), std::chrono::system_clock::now(), ToHex(SecureRandom(NonceBytes))));
  if (reply.IsNetworkError()) throw Error("{}", reply.error);
  const SmsAnswer answer = reply.body.starts_with('{') ? ReadJson<SmsAnswer>(reply.body) : SmsAnswer{};
  // The message of a refused request may quote it, key id and verification code included.
  if (!reply.IsSuccess()) throw Error("{} {}", reply.Failure(), answer.Code);
  if (answer.Code != "OK") throw Error("{} {}", answer.Code, answer.Message);
  return reply.body;
}

HttpRequest SmsClient::Sign(const std::string& action, Parameters parameters,
                            std::chrono::system_clock::time_point time, const std::string& nonce) const {
  parameters.insert({{"AccessKeyId", keyId},
                     {"Action", action},
                     {"Format", "JSON"},
                     {"RegionId", region},
                     {"SignatureMethod", "HMAC-SHA1"},
                     {"SignatureNonce", nonce},
                     {"SignatureVersion", "1.0"},
                     {"Timestamp", fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(time))},
                     {"Version", "2017-05-25"}});
  const std::string query = EncodeQuery(parameters);
  const std::string signature = ToBase64(HmacSha1(secret + '&', "POST&%2F&" + PercentEncode(query)));
  return {.method = "POST",
          .url = fmt::format("{}{}?{}&Signature={}", endpoint, endpoint.ends_with('/') ? "" : "/", query,
                             PercentEncode(signature)),
          .timeout = Timeout,
          .caFile = caFile};
}

}  // namespace qiluan
