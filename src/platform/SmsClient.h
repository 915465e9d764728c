#pragma once

#include <chrono>
#include <map>
#include <string>

#include "platform/Http.h"

namespace qiluan {

/// An account of the cloud service that sends text messages.
struct SmsClient {
  using Parameters = std::map<std::string, std::string>;

  /// Calls an action of the service and returns its answer. Blocks, and throws when it is refused or no answer comes.
  std::string Call(const std::string& action, Parameters parameters) const;

  /// The request for that call, signed by the service's scheme: HMAC-SHA1 over the sorted, percent-encoded query.
  HttpRequest Sign(const std::string& action, Parameters parameters, std::chrono::system_clock::time_point time,
                   const std::string& nonce) const;

  std::string endpoint;  ///< Such as "https://sms.example".
  std::string region;
  std::string keyId;
  std::string secret;
  std::string caFile;
};

}  // namespace qiluan
