/*
 * Tests the real-name check and the text messages against HTTPS servers on this machine. Each
 * fixture's Use points the current settings at a server and its certificate authority, and must
 * come before the calls. Results are judged by the return value, by the requests the server took
 * and by the captured logs. Taking a log or the requests hands over what has been gathered so far.
 */
#include "platform/SmsClient.h"
#include "services/identity/AutiManager.h"
#include "services/identity/SMSTools.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace qiluan {
namespace {

using namespace testing;
using testing::IsEmpty;
using enum LoopbackServer::Scheme;

class RealNameCheck : public EngineTest {
 protected:
  static void Use(const LoopbackServer& server) {
    RealNameSettings::Current() = {server.Address(), "code", server.CaFile()};
  }
  // The name contains & and =, which would split the form into other fields if they weren't
  // escaped.
  static int Check(const std::string& number) { return AutiManager::Instance().Load("张&三=", number); }

  LogCapture warnings{LogLevel::Warning};
};

TEST_F(RealNameCheck, SendsTheFormAndTellsAdultsFromMinors) {
  // The birthdays below lie within a day of the age limit, so another time zone could change the
  // results.
  setenv("TZ", "UTC", 1);  // The engine's date is 1 January 2025.
  tzset();
  // The status is 500 although the body approves: the body decides the result, and the status only
  // moves the log entry to the errors.
  LoopbackServer server(Https, 500, R"({"result":"认证成功"})");
  Use(server);
  // The date of birth is the eight digits after the first six. On 1 January 2025 someone born on
  // 20070101 is 18 and an adult, and someone born on 20070102 is still a minor. A sign in place of
  // a digit fails, as does a number that ends within the date.
  const struct {
    std::string number;
    int result;
  } cases[] = {{"00000020070101000X", AutiManager::Adult},  {"000000200701020000", AutiManager::Minor},
               {"000000200612310000", AutiManager::Adult},  {"000000200801010000", AutiManager::Minor},
               {"000000+00701010000", AutiManager::Failed}, {"0000002007010", AutiManager::Failed}};
  for (const auto& [number, result] : cases) EXPECT_EQ(Check(number), result) << number;

  auto request = server.Take().at(0);
  EXPECT_EQ(request.method + request.path, "POST/web/interface/grsfyz");
  EXPECT_EQ(request.headers["Authorization"], "APPCODE code");
  EXPECT_THAT(request.parameters, ElementsAre(Pair("idcard", "00000020070101000X"), Pair("name", "张&三=")));
  EXPECT_THAT(errors.Take(), Each("认证成功"));
  EXPECT_THAT(infos.Take(), IsEmpty());
}

TEST_F(RealNameCheck, FailsWithoutSettingsTrustOrApproval) {
  const std::string adult = "000000199001010000";
  // No settings have been given yet, which accounts for the first warning.
  EXPECT_EQ(Check(adult), AutiManager::Failed);

  LoopbackServer untrusted(Https, 200, "认证成功");
  Use(untrusted);
  // Without its authority the server's certificate isn't accepted, so the number must not be sent.
  RealNameSettings::Current().caFile.clear();
  EXPECT_EQ(Check(adult), AutiManager::Failed);
  EXPECT_THAT(untrusted.Take(), IsEmpty());

  // The refusal repeats the identity number. The exact match on the errors below shows that it
  // doesn't reach the log.
  const LoopbackServer refusing(Https, 200, "认证失败 " + adult);
  Use(refusing);
  EXPECT_EQ(Check(adult), AutiManager::Failed);
  EXPECT_THAT(errors.Take(), ElementsAre("认证失败", "认证失败", "认证失败"));
  EXPECT_THAT(warnings.Take(), ElementsAre(HasSubstr("settings"), HasSubstr("certificate")));
}

class TextMessages : public EngineTest {
 protected:
  static void Use(const LoopbackServer& server) {
    SMSConfig::Current() = {.accessKeyId = "id",
                            .accessKeySecret = "secret",
                            .templateCode = "T1",
                            .endpoint = server.Address(),
                            .caFile = server.CaFile()};
  }
};

TEST_F(TextMessages, AreSignedByThePublishedScheme) {
  const SmsClient client{"https://sms.example", "north", "id", "secret"};
  // The date and the nonce n1 are fixed, which makes the signature repeatable. The name has a
  // space, an asterisk and a tilde, on which URL encodings differ. The closing %3D is the escaped
  // = of the Base64 text.
  EXPECT_THAT(client.Sign("SendSms", {{"SignName", "仙 *~"}}, engine.Date(), "n1").url,
              EndsWith("&Signature=r63x5fmfNiIsksot5C04HZShMO0%3D"));
}

TEST_F(TextMessages, JoinTheNumbersAndEscapeTheCode) {
  LoopbackServer server(Https, 200, R"({"Code":"OK"})");
  Use(server);
  // An empty list sends nothing and only logs, hence two requests but three log entries.
  SMSTools::SendSMSForList({}, "1");
  SMSTools::SendSMSForList({"1", "2", "3"}, R"(4','x':'\)");
  SMSTools::SendSMSForJSonList();

  const auto requests = server.Take();
  ASSERT_EQ(requests.size(), 2);
  EXPECT_THAT(requests[0].parameters,
              IsSupersetOf({Pair("Action", "SendSms"), Pair("PhoneNumbers", "1,2,3"), Pair("SignName", "GameQiluan"),
                            Pair("TemplateCode", "T1"),
                            Pair("TemplateParam", R"({'code':'4\u0027,\u0027x\u0027:\u0027\\'})")}));
  EXPECT_EQ(requests[1].parameters.at("SignNameJson"), R"(["GameQiluan","GameQiluan"])");
  EXPECT_THAT(infos.Take(), ElementsAre("填入的手机号为空", R"({"Code":"OK"})", R"({"Code":"OK"})"));
}

TEST_F(TextMessages, LogARefusalAndABadCertificate) {
  // The status is 200, so the refusal can be told only from the Code in the body.
  const LoopbackServer server(Https, 200, R"({"Code":"LIMIT","Message":"too many"})");
  Use(server);
  SMSTools::SendSMS("1", "2");
  // The second message fails on the certificate, before the server can answer.
  SMSConfig::Current().caFile.clear();
  SMSTools::SendSMS("1", "2");
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("LIMIT too many"), HasSubstr("certificate")));
}

}  // namespace
}  // namespace qiluan
