/*
 * Checks how the login manager chooses a server and how it reads, protects and replaces its
 * settings file. The fixture points the device at a temporary data folder, where the tests write
 * the file by hand. Choices are made by a new manager each time, the other tests use the shared
 * one.
 */
#include "services/account/UserLoginManager.h"

#include "net/LinkSettings.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "services/account/QLUserSetInYingSiManager.h"
#include "support/EngineTest.h"
#include "support/TestData.h"

namespace qiluan {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

class UserLoginManagerTest : public EngineTest {
 protected:
  UserLoginManagerTest() { Device::Instance().SetDataFolder(folder.Path()); }

  /// The server that a new client chooses.
  std::string Choice(const std::string& servers, const std::string& saved) {
    LinkSettings::Current().servers = servers;
    WriteFile(file, fmt::format(R"(<UserSettingData ServerStr="{}"/>)", saved));
    UserLoginManager fresh;
    fresh.Init(nullptr);
    return fmt::format("{}:{}", fresh.curIp, fresh.curPort);
  }

  TemporaryFolder folder;
  const fs::path file = folder / "ConfigData/UserSettingData.xml";
  const fs::path keyFile = folder / "installation.key";
  UserLoginManager& user = UserLoginManager::Instance();
};

TEST_F(UserLoginManagerTest, ChoosesTheSavedServerIfItIsListed) {
  const std::string servers = "10.0.0.1;7001/junk/10.0.0.2;7002/10.0.0.2;7003/10.0.0.3;x";
  // The address alone is matched and the port comes from the list, so the saved 9999 gives way to
  // 7002, the first of the two entries for 10.0.0.2.
  EXPECT_EQ(Choice(servers, "10.0.0.2;9999"), "10.0.0.2:7002");
  // In turn: an address that isn't listed, a port that is no number, no port, and an address whose
  // listed port is no number.
  for (const char* saved : {"10.0.0.9;7001", "10.0.0.2;x", "10.0.0.2", "10.0.0.3;1"}) {
    EXPECT_EQ(Choice(servers, saved), "127.0.0.1:8686") << saved;
  }
  EXPECT_EQ(Choice("", "0;0"), "127.0.0.1:8686");

  for (const char* none : {"0;0", "0", ""}) {
    std::set<std::string> drawn;
    for (int draw = 0; draw < 12; ++draw) drawn.insert(Choice(servers, none));
    EXPECT_THAT(drawn, testing::ElementsAre("10.0.0.1:7001", "10.0.0.2:7002"));
  }
}

TEST_F(UserLoginManagerTest, APasswordInClearIsReadAndThenProtected) {
  WriteFile(file, ReadFile(TestData("UserSettingData.xml")));
  // Saving the server rewrites the whole file, and the password with it.
  user.WriteIpAndPort();
  EXPECT_THAT(ReadFile(file), Not(HasSubstr("clear")));
  EXPECT_THAT(infos.Take(), testing::Each(Not(HasSubstr("clear"))));
  EXPECT_EQ(fs::status(keyFile).permissions(), fs::perms{0600});

  const auto saved = user.ReadUserLoginSetting();
  EXPECT_EQ(saved->Account, "云<&>游");
  EXPECT_EQ(saved->Password, "clear");
  EXPECT_EQ(saved->AuBeiJingValue, 0.35f);
  EXPECT_EQ(saved->ServerStr, "127.0.0.1;8686");

  // Another key can't recover the password, which then reads as empty, while the settings are
  // still returned.
  WriteFile(keyFile, std::string(32, 'k'));
  EXPECT_EQ(user.ReadUserLoginSetting()->Password, "");
}

TEST_F(UserLoginManagerTest, AMissingFileIsNotWrittenButACorruptOneIsReplaced) {
  user.Login("first", "secret");
  EXPECT_FALSE(fs::exists(file));

  WriteFile(file, "<UserSettingData Acc");
  WriteFile(folder / "ConfigData/UserSetInYingSiData.xml", "");
  EXPECT_FALSE(user.ReadUserLoginSetting());
  EXPECT_FALSE(QLUserSetInYingSiManager::Instance().Read());
  user.Login("second", "secret");
  // The broken files are reported as errors, which must be taken here or the fixture fails the
  // test.
  EXPECT_THAT(errors.Take(), Not(testing::IsEmpty()));
  EXPECT_EQ(user.ReadUserLoginSetting()->Account, "second");
}

TEST_F(UserLoginManagerTest, RefusesANegativeId) {
  user.SetUserID(0);
  user.SetUserID(-5);
  // 0 is accepted, and -5 leaves it as it was.
  EXPECT_EQ(user.GetUserIDStr("a"), "0;a");
  EXPECT_THAT(infos.Take(), testing::ElementsAre("非法ID"));
}

}  // namespace
}  // namespace qiluan
