/*
 * Starts a whole client against an in-process server and follows the update screen from the
 * manifest check to the login window or the quit request. Prepare builds a client on the folder
 * the last one used and Start runs its first frames, so files survive from one client to the next.
 * Settings that a start depends on are changed between the two. Edit changes a copy of the
 * content, and Publish has the packer turn that copy into an update. Results are read from toasts,
 * the captured log and the screen's controls.
 */
#include <gmock/gmock.h>

#include "FrameWork/core/GameStartManager.h"
#include "FrameWork/tools/AESTools.h"
#include "FrameWork/ui/RemindMsgManager.h"
#include "FrameWork/ui/UIManager.h"
#include "Hot/HotNewInstallManager.h"
#include "Hot/HotPatchManager.h"
#include "Hot/UIHotfixPanel.h"
#include "Hot/UpdateSettings.h"
#include "app/Client.h"
#include "base/Strings.h"
#include "devserver/InProcessServer.h"
#include "engine/input/Gestures.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "services/storage/ServerConfig.h"
#include "support/TestData.h"

namespace qiluan {
namespace {

using namespace testing;
using testing::Contains;
namespace fs = std::filesystem;

/// A real client from its first frame, and the real packer to publish updates for it.
class UpdateScreen : public Test {
 protected:
  UpdateScreen() { Prepare(); }
  // The client goes first so that errors logged while it closes are counted too. A test that
  // expects errors has to take them before it ends.
  void TearDown() override {
    client.reset();
    EXPECT_THAT(errors.Take(), testing::IsEmpty());
  }

  /// A new client, on the files that the last one left.
  void Prepare() {
    client.reset();
    client.emplace(ClientOptions{.dataFolder = folder / "client"});
    server.DirectClient();
  }

  void Start() {
    client->Start();
    // Joined before the first frames run, so that the toasts they queue are recorded. The list
    // outlives a restart, so a test empties it itself where that matters.
    RemindMsgManager::Instance()->toastQueued.Add([this](const std::string& text) { toasts.push_back(text); });
    Run(0.1);
  }

  void Restart() {
    Prepare();
    Start();
  }

  void Run(double seconds) { client->GetEngine().Run(seconds); }

  /// Changes a file of a copy of the content.
  void Edit(const fs::path& file, std::string_view from, std::string_view to) {
    const fs::path copy = folder / "content";
    // The first edit makes the copy, so Publish needs an edit before it.
    if (!fs::exists(copy)) fs::copy(TestData("../../content"), copy, fs::copy_options::recursive);
    WriteFile(copy / file, ReplaceAll(ReadFile(copy / file), from, to));
  }

  /// Runs the packer, and tells whether it succeeded.
  bool Pack(const std::string& arguments) {
    WriteFile(folder / "settings.json",
              fmt::format(R"({{"storage": {{"baseAddress": "{}"}}}})", StorageSettings::Current().baseAddress));
    // On Linux this link leads to the running test program, and the packer is expected in the same
    // folder. Below, {:?} writes the paths in quotes, which keeps one with a space whole in the
    // shell.
    const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("pack");
    const auto command =
        fmt::format("cd {:?} && {:?} --config settings.json {}", folder.Path().string(), program.string(), arguments);
    return std::system(command.c_str()) == 0;
  }

  bool Publish() { return Pack("--content content --publish server/storage --description 山门焕然一新"); }

  /// Publishes two bundles: the script, whose login window now greets, and that window's template.
  void PublishGreeting() {
    Edit("account/UILoginPanel.lua", "function Login:OnAwake()", "function Login:OnAwake() Window.toast('道友好')");
    Edit("account/UILoginPanel.xml", "进入游戏", "踏上仙途");
    ASSERT_TRUE(Publish());
  }

  static UIHotfixPanel& Screen() { return *UIHotfixPanel::Instance(); }
  static bool IsAtLogin() {
    return !UIHotfixPanel::Instance() && UIManager::Instance().FindWindowByName<Window>("UILoginPanel");
  }
  static int InstallCount() { return GameStartManager::Instance()->newInstallCount; }

  LogCapture errors{LogLevel::Error};
  LogCapture infos{LogLevel::Info};
  TemporaryFolder folder;
  // Declared after folder and before client, so that it is destroyed before its files and after
  // the client.
  devserver::InProcessServer server{{.data = folder / "server"}};
  std::optional<Client> client;
  std::vector<std::string> toasts;
};

TEST_F(UpdateScreen, APublishedPatchIsOfferedDownloadedAndRun) {
  PublishGreeting();
  UpdateSettings::Current().mobileData = true;
  Start();
  EXPECT_THAT(Screen().showDownTx->text,
              MatchesRegex(R"(当前版本:1\.0\.0; 需要更新的资源:[0-9]+\.[0-9]{2}m;是否下载\?)"));
  Tap(Screen().btnMiMa->GetNode());
  Screen().btnDown->onClick.Raise();
  // A second click during the download must not start another: the log tells of completion just
  // once.
  Screen().btnDown->onClick.Raise();
  EXPECT_EQ(Screen().hotShowTx->text, "山门焕然一新");
  Run(0.1);
  EXPECT_TRUE(IsAtLogin());
  EXPECT_THAT(infos.Take(), Contains("资源下载完成").Times(1));
  EXPECT_THAT(std::exchange(toasts, {}),
              ElementsAre("当前网络属于移动网络,是否需要继续下载?", "账户:    ", "更新完成...", "道友好"));

  // The downloaded files are still there, so the patched script greets again although nothing is
  // fetched.
  Restart();
  EXPECT_THAT(toasts, ElementsAre("资源检查完毕,无需更新资源...", "道友好"));
}

TEST_F(UpdateScreen, AClientKilledDuringTheDownloadFetchesTheRest) {
  PublishGreeting();
  Start();
  Screen().btnDown->onClick.Raise();
  // One frame is enough for the first bundle to arrive. The second is then left half written, so
  // it alone counts as missing after the restart.
  Run(Engine::FrameTime);
  const Patch second = HotPatchManager::Instance().CurrentPatches.AllPathces.at(1);
  Prepare();
  WriteFile(folder / "client/Download" / second.Name, "half of it");

  Start();
  EXPECT_EQ(HotPatchManager::Instance().LoadFileCount, 1);
  Tap(Screen().btnDown->GetNode());
  Run(0.1);
  EXPECT_TRUE(IsAtLogin());
  EXPECT_THAT(toasts, Contains("道友好"));
}

TEST_F(UpdateScreen, ACorruptBundleIsReportedAfterSixTries) {
  PublishGreeting();
  // Overwritten after publishing, so the manifest still holds the digest of the good bundle and
  // none of the tries can match.
  WriteFile(folder / "server/storage" / ServerConfig::AndroidBundlesKey / "1.0.0/1/account", "corrupt");
  Start();
  Tap(Screen().btnDown->GetNode());
  Run(1);
  EXPECT_THAT(infos.Take(), Contains("下载的本地文件和服务器的MD5校验出错,文件命:account").Times(6));
  EXPECT_THAT(errors.Take(), ElementsAre("重复下载的资源MD5校验失败,资源命名:account;", "account;"));
  EXPECT_THAT(toasts, ElementsAre("服务器资源下载失败,请联系开发者反馈此问题,下载失败的资源名:account;"));
  Tap(Screen().btnQuit->GetNode());
  EXPECT_TRUE(Device::Instance().IsQuitRequested());
}

TEST_F(UpdateScreen, ANewAssetNeedsANewVersionWhichStopsAtTheNotice) {
  Edit("update/resources/Version.txt", "1.0.0", "1.0.1");
  // An added file under update cannot go out when only the last number rises, from 1.0.0 to 1.0.1;
  // with 2.0.0 the packer accepts it.
  WriteFile(folder / "content/update/new.txt", "new");
  EXPECT_FALSE(Publish());
  Edit("update/resources/Version.txt", "1.0.1", "2.0.0");
  ASSERT_TRUE(Publish());

  Start();
  Tap(Screen().btnReturn2->GetNode());
  EXPECT_TRUE(Device::Instance().IsQuitRequested());
}

TEST_F(UpdateScreen, StaysWithoutAManifest) {
  StorageSettings::Current().baseAddress += "elsewhere/";
  Start();
  EXPECT_THAT(toasts, ElementsAre("服务器列表下载异常..."));
  fs::remove(folder / "client/ConfigData/UserSettingData.xml");
  Tap(Screen().btnMiMa->GetNode());
  EXPECT_EQ(toasts.back(), "账户和密码数据为空...");
}

TEST_F(UpdateScreen, AManifestPastItsBoundIsRefusedWithTheScreensError) {
  PublishGreeting();
  const fs::path manifest = folder / "server/storage" / ServerConfig::serverInfoXmlAndroidPath;
  const std::string published = ReadFile(manifest);
  // A manifest of exactly the bound is accepted and one byte more is refused. The published text
  // has to be shorter than the bound, because the difference below is unsigned.
  for (const int64_t size : {ServerConfig::MaxManifestBytes, ServerConfig::MaxManifestBytes + 1}) {
    // Blanks after the root element leave the document as it was.
    WriteFile(manifest, published + std::string(size - published.size(), ' '));
    const bool fits = size <= ServerConfig::MaxManifestBytes;
    toasts.clear();
    Restart();
    EXPECT_EQ(Screen().downShowObj->IsActiveInHierarchy(), fits) << size;
    EXPECT_EQ(toasts, fits ? std::vector<std::string>{} : std::vector<std::string>{"服务器列表下载异常..."}) << size;
  }
  EXPECT_EQ(Screen().proTx->text, "服务器列表下载异常...");
}

TEST_F(UpdateScreen, QuitsAfterSixTriesWithoutANetwork) {
  Device::Instance().probeNetwork = [] { return false; };
  Start();
  // Start has already run 0.1 seconds, so the two checks stand at 20.6 and 21.1. The quit falls
  // between them, after the three seconds that the last toast announces.
  Run(20.5);
  ASSERT_THAT(toasts, SizeIs(7));
  EXPECT_EQ(toasts[5], "网络错误,重新尝试连接网络中,重连次数:6");
  EXPECT_EQ(toasts[6], "网络连接失败,三秒后将会退出游戏");
  EXPECT_FALSE(Device::Instance().IsQuitRequested());
  Run(0.5);
  EXPECT_TRUE(Device::Instance().IsQuitRequested());
}

TEST_F(UpdateScreen, EncipheredBundlesAreCopiedOutAndVerified) {
  ASSERT_TRUE(Pack("--encipher --out package"));
  const auto start = [&] {
    Prepare();
    Device::Instance().SetPackageFolder(folder / "package");
    CipherSettings::Current().isEncrypt = true;
    Start();
    Run(2);
  };
  start();
  EXPECT_TRUE(IsAtLogin());

  WriteFile(folder / "client/Origin/assetbundleconfig", "damaged");
  start();
  EXPECT_TRUE(IsAtLogin());
  // The log is taken here for both starts, so the single match shows that only the damaged copy
  // was extracted again.
  EXPECT_THAT(infos.Take(), Contains(StartsWith("异常解压:")).Times(1));

  fs::remove(folder / "client/Origin/identity");
  // With the copy gone and its source damaged as well, no extraction can pass verification.
  WriteFile(folder / "package/GameData/identity", "damaged");
  start();
  EXPECT_THAT(toasts.back(), EndsWith("下载失败的资源名:identity;"));
  EXPECT_THAT(errors.Take(), ElementsAre(StartsWith("UnPack error"), "identity;"));
}

TEST_F(UpdateScreen, TheFirstStartOfAPackageIsToldFromLaterOnes) {
  const fs::path record = folder / "client/ConfigData/HotNewInstallSaveData.xml";
  const fs::path settings = folder / "client/ConfigData/UserSettingData.xml";
  Start();
  EXPECT_EQ(InstallCount(), 2);
  Run(1);
  EXPECT_THAT(*HotNewInstallManager::Instance().GetData()->Data, FieldsAre("1.0.0", "qiluan", true));

  const std::string recorded = ReadFile(record);
  WriteFile(settings, R"(<UserSettingData Account="kept"/>)");
  // The count is 1 when the record fits the package, 3 when its version or name differs, and 2
  // when it holds nothing usable, as on a first start.
  const struct {
    std::string record;
    int count;
  } cases[] = {{recorded, 1},
               {ReplaceAll(recorded, "1.0.0", "0.9.0"), 3},
               {ReplaceAll(recorded, "qiluan", "other"), 3},
               {"<HotNewInstallSaveData/>", 2},
               {"<broken", 2}};
  for (const auto& [text, count] : cases) {
    WriteFile(record, text);
    Restart();
    EXPECT_EQ(InstallCount(), count) << text;
    EXPECT_TRUE(IsAtLogin()) << text;
  }
  // Only the text that is not well-formed XML logs an error; the empty record passes in silence.
  EXPECT_THAT(errors.Take(), SizeIs(1));
  EXPECT_THAT(ReadFile(settings), HasSubstr("kept"));
}

}  // namespace
}  // namespace qiluan
