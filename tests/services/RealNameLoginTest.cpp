/*
 * Drives the login window of a real client through the real-name check, and separately puts store
 * logins straight to a server. The client fixture turns the check on in the server's world,
 * registers an account and logs in, so that its tests start with the login held back. From there
 * one test passes the check through a loopback HTTPS service, the other through the store's
 * button.
 */
#include "engine/input/Gestures.h"
#include "play/Controls.h"
#include "services/account/AccountMessages.h"
#include "services/identity/AutiManager.h"
#include "support/ClientTest.h"
#include "support/LoopbackServer.h"
#include "support/ServerTest.h"

namespace qiluan {
namespace {

using play::FindControl;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* Login = "UILoginPanel";

/// A new account that has logged in to a server which asks for the real-name check.
class RealNameLogin : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    // Set before the login below, so that this login already meets the check.
    session->Server().GetWorld().asksRealName = true;
    Press(Login, "btnYSYes");
    Press(Login, "btnRegister");
    Press("UIRegisterPanel", "btnKuaiSu");
    Press(Login, "btnLogin");
    ASSERT_FALSE(Root().isUpApplication);
  }

  static void Press(const char* window, const char* button) {
    Tap(FindControl(window, button));
    Run(0.2);
  }
};

TEST_F(RealNameLogin, ANumberGoesToTheServiceAloneAndIsAskedForOnce) {
  const std::string number = "000000199001010000";
  const LoopbackServer service(LoopbackServer::Scheme::Https, 200, "认证成功");
  RealNameSettings::Current() = {service.Address(), "code", service.CaFile()};
  Press(Login, "btnRZSelf");
  TypeInto(FindControl("UIAutiPanel", "inputName"), "张三");
  TypeInto(FindControl("UIAutiPanel", "inputCode"), number);
  Press("UIAutiPanel", "btnYes");

  EXPECT_TRUE(Root().isUpApplication);
  EXPECT_FALSE(IsShown("UIAutiPanel"));
  EXPECT_THAT(errors.Take(), ElementsAre("认证成功"));
  EXPECT_THAT(infos.Take(), Each(Not(HasSubstr(number))));
  EXPECT_THAT(Summaries(session->TakeSent()), Each(Not(HasSubstr(number))));

  // The new client gets in without a second visit to the panel, so the passed check has outlived
  // the first one.
  session->Restart();
  WaitFor(Login);
  Press(Login, "btnLogin");
  EXPECT_TRUE(Root().isUpApplication);
}

TEST_F(RealNameLogin, TheStoreCanVouchInstead) {
  Press(Login, "btnRZTap");
  EXPECT_TRUE(Root().isUpApplication);
}

using StoreAccounts = ServerTest;

TEST_F(StoreAccounts, NeedTheTokenTheyFirstCameWith) {
  const auto logIn = [this](const std::string& id, const std::string& token) {
    return Summaries(Ask(*Connect(), {op::Account, account::StoreLogin, Credentials(id, token)}));
  };
  // The first login ties u1 to its token: another token gets -1 and no id, and the first one still
  // leads to 100001 afterwards. An id with a ";" is refused, as that character separates the
  // fields of the 0/21 reply.
  EXPECT_THAT(logIn("u1", "token"), ElementsAre("0/13 100001", "0/8 1", "0/21 2;u1"));
  EXPECT_THAT(logIn("u1", "guess"), ElementsAre("0/8 -1", "0/21 3;"));
  EXPECT_THAT(logIn("u;2", "token"), ElementsAre("0/8 -1", "0/21 1;"));
  EXPECT_THAT(logIn("u1", "token"), ElementsAre("0/13 100001", "0/8 1", "0/21 4;u1"));
}

}  // namespace
}  // namespace qiluan
