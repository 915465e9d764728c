#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace qiluan {

/// The settings section "sms".
struct SMSConfig {
  static SMSConfig& Current();

  std::string accessKeyId;
  std::string accessKeySecret;
  std::string signName = "GameQiluan";  ///< The sender that the message names.
  std::string templateCode;
  std::string region;
  std::string endpoint;
  std::string caFile;
  DESCRIBE(SMSConfig, (), accessKeyId, accessKeySecret, signName, templateCode, region, endpoint, caFile)
};

/// A developer's tool that sends verification codes by text message. Each call blocks, and logs its outcome.
class SMSTools {
 public:
  static void SendSMS(const std::string& phoneNumber, const std::string& code);
  /// The same code to every number, in one request.
  static void SendSMSForList(const std::vector<std::string>& phoneList, const std::string& code);
  /// A fixed sample of a batch, in which each number has its own sender and code.
  static void SendSMSForJSonList();
};

/// A component that does nothing.
class SMSDemo : public Component {
 public:
  DESCRIBE(SMSDemo, (Component))
};

}  // namespace qiluan
