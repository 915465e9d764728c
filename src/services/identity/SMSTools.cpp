/*
 * Sends verification codes through the text message service. The public methods only differ in the
 * action and parameters they build; Send adds the template from the settings, makes a client for
 * that one call and logs the reply, so no state is kept between calls.
 */
#include "services/identity/SMSTools.h"

#include "base/Error.h"
#include "base/Strings.h"
#include "platform/Json.h"
#include "platform/Settings.h"
#include "platform/SmsClient.h"

namespace qiluan {
namespace {

void Send(const std::string& action, SmsClient::Parameters parameters) {
  const SMSConfig& config = SMSConfig::Current();
  const SmsClient client{config.endpoint, config.region, config.accessKeyId, config.accessKeySecret, config.caFile};
  parameters["TemplateCode"] = config.templateCode;
  Guarded("Sending a text message", [&] { LogInfo("{}", client.Call(action, std::move(parameters))); });
}

/// The service takes JSON with single quotes, so those need an escape too.
std::string TemplateParam(const std::string& code) {
  const std::string quoted = WriteJson(View::Of(code));
  return "{'code':'" + ReplaceAll(quoted.substr(1, quoted.size() - 2), "'", "\\u0027") + "'}";
}

}  // namespace

SMSConfig& SMSConfig::Current() { return Settings::Instance().Section<SMSConfig>("sms"); }

void SMSTools::SendSMS(const std::string& phoneNumber, const std::string& code) {
  Send("SendSms", {{"PhoneNumbers", phoneNumber},
                   {"SignName", SMSConfig::Current().signName},
                   {"TemplateParam", TemplateParam(code)}});
}

void SMSTools::SendSMSForList(const std::vector<std::string>& phoneList, const std::string& code) {
  if (phoneList.empty()) return LogInfo("填入的手机号为空");
  SendSMS(Join(phoneList, ","), code);
}

void SMSTools::SendSMSForJSonList() {
  // One sender for each of the two numbers below; the three arrays are matched by position, so
  // they must stay equally long.
  const std::vector senders(2, SMSConfig::Current().signName);
  // Numbers that are assigned to nobody.
  Send("SendBatchSms", {{"PhoneNumberJson", R"(["10000000001","10000000002"])"},
                        {"SignNameJson", WriteJson(View::Of(senders))},
                        {"TemplateParamJson", R"([{"code":"1234"},{"code":"5678"}])"}});
}

}  // namespace qiluan
