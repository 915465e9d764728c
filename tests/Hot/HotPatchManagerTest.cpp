/*
 * Runs the patch manager against a local HTTP server and a temporary data folder, from reading the
 * manifest to the verified bundle on disk. Check serves a manifest and returns the text that the
 * manager's events left in outcome. Download then fetches what that check found missing, so it
 * needs a Check before it, and Fetched lists the requests made. Two further tests cover the stored
 * digests and the parsing of the package's version text.
 */
#include "Hot/HotPatchManager.h"

#include "Hot/MD5Manager.h"
#include "Hot/PackageVersion.h"
#include "Hot/UpdateSettings.h"
#include "engine/assets/Resources.h"
#include "platform/Archive.h"
#include "platform/Crypto.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Xml.h"
#include "services/storage/ServerConfig.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/TestData.h"

namespace qiluan {
namespace {

using namespace testing;
namespace fs = std::filesystem;

/// A package of version 1.2.3, and a storage whose every bundle holds the path it is fetched from.
class HotUpdate : public EngineTest {
 protected:
  // The data folder, the storage address and the package with its version are in place before
  // Init. Each listener only writes outcome, so one string tells which way the manager went.
  HotUpdate() {
    Device::Instance().SetDataFolder(data.Path());
    StorageSettings::Current().baseAddress = server.Address();
    Resources::Instance().Use(Bundle::LoadFromBytes(WriteArchive({{"Resources/Version.txt", "v|1.2.3;n|game"}})));
    patcher.Init(host);
    patcher.ServerInfoError.Add([this] { outcome = "no manifest"; });
    patcher.BigVersionError.Add([this] { outcome = "new package"; });
    patcher.LoadOver.Add([this] { outcome = "updated"; });
    patcher.DownLoadError.Add([this](const std::string& names) { outcome = "failed " + names; });
  }

  // The server answers with the path itself, so the digest of the path is the right one for an
  // undamaged bundle.
  Patch Bundled(const std::string& name, const std::string& path, const std::string& platform = "Android") const {
    return {name, server.Address() + path, platform, ToHex(Md5(path)), 1024};
  }

  // Taking the requests here drops the one for the manifest, which leaves Fetched with bundles
  // only. Exchanging outcome keeps the result of one check from passing for that of the next.
  std::string Check(const std::string& manifest) {
    WriteFile(data / "served", manifest);
    patcher.CheckVersion([this](bool hot) { outcome = hot ? "download" : "current"; });
    engine.Step();
    server.Take();
    return std::exchange(outcome, "");
  }

  std::string Check(std::vector<Patch> bundles, const std::string& label = "1") {
    return Check(WriteXml(View::Of(ServerInfo{{{"1.2.0", {{.Version = label, .AllPathces = std::move(bundles)}}}}})));
  }

  std::string Download() {
    host->StartRoutine(patcher.StartDownLoadAB([] {}));
    engine.Run(1);
    return std::exchange(outcome, "");
  }

  std::vector<std::string> Fetched() {
    std::vector<std::string> paths;
    for (const auto& request : server.Take()) paths.push_back(request.path);
    return paths;
  }

  TemporaryFolder data;
  // Declared after data so that it is destroyed first: the handler reads the served manifest from
  // that folder.
  LoopbackServer server{
      LoopbackServer::Scheme::Http, [this](const LoopbackServer::Request& request) {
        return HttpReply{200, request.path.ends_with(".xml") ? ReadFile(data / "served") : request.path};
      }};
  Handle<Component> host = Node::Create("host")->AddComponent<Component>();
  HotPatchManager& patcher = HotPatchManager::Instance();
  std::string outcome;
};

TEST_F(HotUpdate, ReadsTheReferenceManifest) {
  const std::string manifest = ReadFile(TestData("ServerInfo.xml"));
  EXPECT_EQ(Check(manifest), "download");
  EXPECT_EQ(patcher.LoadSumSize, 2560.5f);
  EXPECT_EQ(patcher.CurrentPatches.Des, "修复");
  EXPECT_EQ(patcher.CurrentPatches.AllPathces.at(0).Url, "https://storage.example/ui");
  EXPECT_EQ(ReadFile(data / "LocalInfo.xml"), manifest);
  EXPECT_FALSE(fs::exists(data / "ServerInfo.xml"));
}

TEST_F(HotUpdate, TheNewestVersionDecides) {
  EXPECT_EQ(Check("<ServerInfo/>"), "current");
  // The package is 1.2.3. The newest entry here, 1.2.9, differs in the last number only and leaves
  // it current, while 1.3.0 below asks for a new package even though 1.2.3 is listed too.
  EXPECT_EQ(Check(R"(<ServerInfo><GameVersion Version="1.1.0"/><GameVersion Version="1.2.9"/></ServerInfo>)"),
            "current");
  EXPECT_EQ(Check(R"(<ServerInfo><GameVersion Version="1.2.3"/><GameVersion Version="1.3.0"/></ServerInfo>)"),
            "new package");
  for (const char* broken : {"", "<Error/>", "<ServerInfo>"}) {
    EXPECT_EQ(Check(broken), "no manifest") << broken;
    EXPECT_THAT(errors.Take(), SizeIs(1));
  }
}

TEST_F(HotUpdate, DownloadsWhatIsMissingOrDamagedUnderItsName) {
  // Holds what the server would send, so its digest matches and it is not fetched; the old content
  // of stale does not match.
  WriteFile(data / "Download/good", "/good");
  WriteFile(data / "Download/stale", "old");
  EXPECT_EQ(Check({Bundled("good", "/good"), Bundled("stale", "/other-name"), Bundled("new", "/new"),
                   Bundled("new", "/repeated")}),
            "download");
  EXPECT_THAT(errors.Take(), ElementsAre("热更了重复的资源,资源命:new"));
  EXPECT_EQ(patcher.ComputeABPath("stale"), "") << "it is not verified yet";

  std::vector<std::pair<float, float>> reports;
  patcher.DowningOne.Add([&](float progress, float speed) { reports.emplace_back(progress, speed); });
  EXPECT_EQ(Download(), "updated");
  EXPECT_THAT(Fetched(), ElementsAre("/other-name", "/new"));
  EXPECT_THAT(reports, ElementsAre(Pair(0.5f, 0), Pair(1, FloatEq(60))));
  EXPECT_EQ(ReadFile(patcher.ComputeABPath("stale")), "/other-name");
  EXPECT_EQ(patcher.ComputeABPath("unpatched"), "");
}

TEST_F(HotUpdate, TriesABadBundleSixTimesAndNeverOffersIt) {
  Patch corrupt = Bundled("corrupt", "/corrupt");
  corrupt.Md5 = ToHex(Md5("something else"));
  // The last two names are refused without a request: one would lead out of the download folder,
  // the other is empty. The message puts a semicolon after each name, so the empty one shows as a
  // second semicolon at the end.
  Check({Bundled("good", "/good"), corrupt, Bundled("../escape", "/escape"), Bundled("", "/x/good")});
  EXPECT_EQ(Download(), "failed corrupt;../escape;;");
  EXPECT_THAT(Fetched(), ElementsAre("/good", "/corrupt", "/corrupt", "/corrupt", "/corrupt", "/corrupt", "/corrupt"));
  EXPECT_EQ(errors.Take().back(), "重复下载的资源MD5校验失败,资源命名:corrupt;../escape;;");
  EXPECT_FALSE(patcher.mStarDownLoad);
  EXPECT_FALSE(fs::exists(data / "escape"));
  EXPECT_EQ(patcher.ComputeABPath("corrupt"), "");
  EXPECT_NE(patcher.ComputeABPath("good"), "");
}

TEST_F(HotUpdate, TakesOnlyThisPlatformsBundles) {
  // No check has verified this file, and it has to go even on Android, the first platform tried,
  // which takes no bundle of that name.
  WriteFile(data / "Download/ios", "unverified");
  const std::vector bundles{Bundled("ios", "/ios", "IOS"), Bundled("both", "/both", "StandaloneWindows64|Android")};
  using enum RuntimePlatform;
  // Android and Windows each match one half of the second bundle's list, IPhone matches the first
  // bundle alone, and Editor takes both.
  for (const auto& [platform, count] : {std::pair{Android, 1}, {Windows, 1}, {IPhone, 1}, {Editor, 2}}) {
    UpdateSettings::Current().platform = platform;
    Check(bundles);
    EXPECT_EQ(patcher.LoadFileCount, count);
    EXPECT_EQ(patcher.ComputeABPath("ios").empty(), platform == IPhone || platform == Editor);
    EXPECT_FALSE(fs::exists(data / "Download/ios"));
  }
}

TEST_F(HotUpdate, KeepsTheManifestOfANewPatchSetOnly) {
  for (const auto& [label, changed] : {std::pair{"1", true}, {"1", false}, {"2", true}}) {
    Check({}, label);
    // A manifest with a new label ends up as LocalInfo.xml, so ServerInfo.xml is gone; when the
    // label is already held, the download stays where it was.
    EXPECT_EQ(fs::exists(data / "ServerInfo.xml"), !changed) << label;
  }
  // Without bundles the total is zero, and the progress must still be a plain 0.
  EXPECT_EQ(patcher.GetProgress(), 0);
}

TEST_F(HotUpdate, DigestsAreLowerCaseAndCanBeKept) {
  const MD5Manager& digests = MD5Manager::Instance();
  WriteFile(data / "abc", "abc");
  EXPECT_EQ(digests.GetMd5(data / "abc"), "");
  digests.SaveMd5(data / "abc");
  EXPECT_EQ(digests.GetMd5(data / "abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_FALSE(digests.Matches(data / "abc", "900150983CD24FB0D6963F7D28E17F72"));
  EXPECT_EQ(digests.BuildFileMd5(data / "missing"), std::nullopt);
  EXPECT_THAT(errors.Take(), SizeIs(1));
}

TEST(PackageVersion, NeedsTwoLabelledFieldsInItsFirstLine) {
  EXPECT_THAT(PackageVersion::Parse("a|1.2.3;b|game\r\nc|9"), Optional(FieldsAre("1.2.3", "game")));
  // The last text has a good second line, but only the first is read, and that one is empty.
  for (const char* text : {"", "a|1.2.3", "1.2.3;b|game", "a|1.2.3;game", "\na|1.2.3;b|game"}) {
    EXPECT_FALSE(PackageVersion::Parse(text)) << text;
  }
}

}  // namespace
}  // namespace qiluan
