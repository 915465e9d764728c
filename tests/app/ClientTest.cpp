/*
 * Drives a whole client through its start, play and shutdown, and through the ways its start can
 * be refused. The first two fixtures' tests run against a working session; the plain tests below
 * build a client or a child process of their own and check the error it ends with.
 * EncipheredClient repacks the bundles with encryption before the common set-up runs. What the
 * tests inspect sits mostly in process-wide managers, so the shutdown test reads those directly.
 */
#include "support/ClientTest.h"

#include <csignal>
#include <cstdlib>

#include "FrameWork/core/SceneManagers.h"
#include "FrameWork/res/AssetBundleManager.h"
#include "FrameWork/res/ObjectManager.h"
#include "FrameWork/res/ResourceManager.h"
#include "FrameWork/tools/AESTools.h"
#include "FrameWork/ui/QLNeiRongManager.h"
#include "net/LinkSettings.h"
#include "platform/Archive.h"
#include "platform/Device.h"
#include "support/ChildProcess.h"

namespace qiluan {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(ClientTest, AShutdownInMidGameLeavesNothingReferenced) {
  EnterGame();
  QLMapManager::Instance().LoadMap(1);
  QLNeiRongManager::Instance().OpenPanel(1001, "说明");
  // Without clones at this point, the zero counts after the shutdown would prove nothing.
  ASSERT_GT(ObjectManager::Instance().CloneCount(), 1);

  session->GetClient().Shutdown();
  std::vector<std::string> cached;
  // Collecting the names instead of a count makes a failure list the assets still held.
  for (const auto& [crc, item] : ResourceManager::Instance().mAssetDic) cached.push_back(item->mAssetName);
  EXPECT_THAT(cached, IsEmpty());
  EXPECT_EQ(ObjectManager::Instance().CloneCount(), 0);
  EXPECT_EQ(AssetBundleManager::Instance().BundleCount(), 0);
  EXPECT_FALSE(GameStartManager::Instance());
}

class EncipheredClient : public ClientTest {
 protected:
  void SetUp() override {
    const std::filesystem::path pack = Device().PackageFolder().parent_path() / "pack";
    // The quotes keep paths with spaces whole. A failed assertion returns from SetUp at once, so
    // the client is not started on a half-written package.
    ASSERT_EQ(std::system(fmt::format("'{}' --encipher --out '{}'", pack.string(), package.Path().string()).c_str()),
              0);
    // Comes last, so that the folder named in Configure is already filled when the client comes to
    // read it.
    ClientTest::SetUp();
  }
  void Configure() override {
    Device::Instance().SetPackageFolder(package.Path());
    CipherSettings::Current().isEncrypt = true;
  }

  TemporaryFolder package;
};

TEST_F(EncipheredClient, StartsAndThenReadsItsUnpackedBundles) {
  EXPECT_THAT(ReadFile(AssetBundleManager::ABLoadPath() + "shell"),
              testing::StartsWith(std::string(AESTools::AESHead)));
  // With the packed shell gone, the copy under ABLoadPath is the one left to read when the map
  // loads.
  std::filesystem::remove(package / "GameData/shell");
  QLMapManager::Instance().LoadMap(1);
  EXPECT_TRUE(QLMapManager::Instance().loadObj);
}

TEST(Client, SaysWhatToDoWithoutAPackage) {
  const TemporaryFolder empty;
  // Built outside the lambda: a missing package must be reported by Start, not by the constructor.
  Client client({.dataFolder = empty.Path(), .packageFolder = empty.Path()});
  EXPECT_THAT([&] { client.Start(); }, testing::ThrowsMessage<Error>(HasSubstr("run make")));
}

TEST(Client, SaysInOneLineWhatToDoWithoutADisplay) {
  const TemporaryFolder data;
  // Dropping SDL_VIDEODRIVER as well keeps a driver chosen for the test run from standing in for
  // the missing display.
  ChildProcess client({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", BuiltProgram("qiluan"),
                       "--data", data.Path()});
  while (client.ReadLine()) continue;
  EXPECT_THAT(client.Lines(), testing::ElementsAre("qiluan: there is no display to open the window on: start the game "
                                                   "from a desktop, or set DISPLAY"));
  // The output has already ended, so 1 is the client's own exit code; death by the signal would
  // give a negative number.
  EXPECT_EQ(client.End(SIGTERM), 1);
}

TEST(Client, SaysWhyItCannotStartFromADamagedPackage) {
  // A readable archive whose content cannot be decoded, so the failure comes one stage later than
  // with "no archive".
  const std::string malformed = WriteArchive({{std::string(AssetBundleConfig::AssetName), "no stream"}});
  const struct {
    std::string bundle, bytes, complaint;
  } cases[] = {{"assetbundleconfig", malformed, "cannot start: bad MS-NRBF"},
               {"assetbundleconfig", "no archive", "cannot start"},
               {"account", "no archive", "cannot start: the login window"}};
  for (const auto& [bundle, bytes, complaint] : cases) {
    const LogCapture errors(LogLevel::Error), warnings(LogLevel::Warning), infos(LogLevel::Info);
    const TemporaryFolder package;
    // Each case damages a fresh copy, so no damage carries over to the next case or to the real
    // package.
    std::filesystem::copy(Device().PackageFolder(), package.Path(), std::filesystem::copy_options::recursive);
    WriteFile(package / "GameData" / bundle, bytes);
    const auto start = [&] {
      play::Session session({.configure = [&] { Device::Instance().SetPackageFolder(package.Path()); }});
      // The condition never holds, so the wait can end only through an error.
      session.WaitUntil("the end", [] { return false; });
    };
    EXPECT_THAT(start, testing::ThrowsMessage<Error>(HasSubstr(complaint)));
  }
}

TEST(Client, RefusesMisspeltSettingsAtOnce) {
  const TemporaryFolder folder;
  const auto start = [&](std::string_view json) {
    WriteFile(folder / "settings.json", json);
    // Start is not called: the constructor alone has to read the settings and refuse bad ones.
    const Client client({.dataFolder = folder.Path(), .settingsFile = folder / "settings.json"});
    return LinkSettings::Current().port;
  };
  EXPECT_EQ(start(R"({"link": {"port": 9000}, "privacy": {}})"), 9000);
  EXPECT_THAT([&] { start(R"({"lnik": {}})"); }, testing::ThrowsMessage<Error>(HasSubstr("no section \"lnik\"")));
  // Here the section is known and the key in it is misspelt, so the message must name the key.
  EXPECT_THAT([&] { start(R"({"sms": {"regoin": ""}})"); }, testing::ThrowsMessage<Error>(HasSubstr("regoin")));
}

}  // namespace
}  // namespace qiluan
