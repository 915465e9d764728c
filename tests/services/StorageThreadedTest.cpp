/*
 * Checks the object storage tools against a loopback server, from the signature of a request to
 * the buttons that upload configured files. The fixture points the bucket and the certificate
 * settings at that server and gives the shared tools a component to work with. Transfers with
 * progress report from another thread, so tests wait on a promise or a latch and call Disposs
 * before they judge what a transfer left behind.
 */
#include <future>
#include <latch>

#include "engine/scene/Node.h"
#include "engine/ui/Controls.h"
#include "platform/Files.h"
#include "services/storage/OSSTools.h"
#include "services/storage/PublishingTools.h"
#include "services/storage/ServerConfig.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace qiluan {
namespace {

using namespace testing;
using testing::IsEmpty;
using enum LoopbackServer::Scheme;

class Storage : public EngineTest {
 protected:
  void Use(const LoopbackServer& server, bool trusted = true) {
    OSSConfig::Current() = {"id", "secret", server.Address(), "bucket", "north"};
    // Without this certificate the client can't verify the self-signed server, and the connection
    // fails before a request is sent.
    StorageSettings::Current() = {server.Address(), trusted ? server.CaFile() : ""};
    tools.Init(Node::Create("host")->AddComponent<Component>());
  }

  /// Runs a transfer with progress to its end, and gives the values it reported.
  std::vector<float> ProgressOf(void (OSSTools::*transfer)(std::string, OSSTools::Path, OSSTools::ProgressAction)) {
    std::vector<float> steps;
    std::promise<void> finished;
    (tools.*transfer)("key", file, [&](float progress) {
      steps.push_back(progress);
      // The transfer has to report exactly 1, and just once: without it the wait below never ends,
      // and a second set_value throws. The push comes first, so the list is complete when the
      // waiting thread returns it.
      if (progress == 1) finished.set_value();
    });
    finished.get_future().wait();
    return steps;
  }

  OSSTools& tools = OSSTools::Instance();
  TemporaryFolder folder;
  const std::filesystem::path file = folder / "file";
};

TEST_F(Storage, RequestsCarryAVersion4Signature) {
  const ObjectStorage bucket({"https://storage.example/", "bucket", "north", "id", "secret"});
  auto put = bucket.Sign("PUT", "a b/仙+1", {}, "hello", engine.Date());
  // The "/" of the key stays, while the space becomes %20, the "+" %2B and 仙 its three UTF-8 bytes
  // E4 BB 99.
  EXPECT_EQ(put.url, "https://storage.example/bucket/a%20b/%E4%BB%99%2B1");
  // The scope takes its day from the engine's date, here 20250101, so the signature is the same at
  // each run.
  EXPECT_THAT(put.headers["Authorization"],
              AllOf(HasSubstr("Credential=id/20250101/north/s3/"),
                    EndsWith("=2c4cfe8ebdab2e0adf9d49094d80afb45a5d3f5fba38986af672cd6cfda661a0")));
  // Version 4 signs the query sorted by name and encoded: continuation-token goes first, and its
  // value counts as a%2Fb%3D.
  auto list = bucket.Sign("GET", "", {{"list-type", "2"}, {"continuation-token", "a/b="}}, "", engine.Date());
  EXPECT_THAT(list.headers["Authorization"],
              EndsWith("=de8691db20d6ac3f8bdeeca0ed4fa4a75438a1f51c0f2a3fc89248987171d6fc"));
}

TEST_F(Storage, TransfersFilesWithProgressInHundredths) {
  const std::string content(3'000'000, 'x');
  LoopbackServer server(Https, 200, content);
  Use(server);
  const auto down = ProgressOf(&OSSTools::AsyncGetObjectByProgress);
  const auto up = ProgressOf(&OSSTools::AsyncPutObjectByProgress);
  tools.Disposs();

  for (const auto& steps : {down, up}) EXPECT_TRUE(steps.size() > 1 && std::ranges::is_sorted(steps));
  // Request 0 was the download.
  const auto upload = server.Take().at(1);
  EXPECT_EQ(upload.method + upload.path, "PUT/bucket/key");
  // Compared as a bool, so that a failure doesn't print three million characters.
  EXPECT_TRUE(upload.body == content);
  EXPECT_THAT(infos.Take(), ElementsAre("文件key上传成功!!!"));

  // 509 of 1000 is 50.9 hundredths, which is cut to 50 and not rounded to 51.
  EXPECT_EQ(OSSTools::ProgressValue(509, 1000), 0.5f);
  // Both sizes are above 2'147'483'647, so a signed 32-bit count would not hold them.
  EXPECT_EQ(OSSTools::ProgressValue(3'000'000'000, 4'000'000'000), 0.75f);
  EXPECT_EQ(OSSTools::ProgressValue(5, 0), 0);
}

TEST_F(Storage, ANewDownloadCancelsTheRunningOne) {
  // The first latch proves that the slow request is running before the next download starts, the
  // second holds back its answer until that one has ended. Both are declared before the server, so
  // that they outlive the threads that use them.
  std::latch arrived(1), release(1);
  const LoopbackServer server(Https, [&](const LoopbackServer::Request& request) {
    if (request.path == "/bucket/slow") {
      arrived.count_down();
      release.wait();
    }
    // The body repeats the path, so the content of the file tells which download wrote it.
    return HttpReply{200, request.path};
  });
  Use(server);
  tools.AsyncGetObject("slow", file, [] { ADD_FAILURE() << "the cancelled download called back"; });
  arrived.wait();
  ProgressOf(&OSSTools::AsyncGetObjectByProgress);
  release.count_down();
  tools.Disposs();
  EXPECT_EQ(ReadFile(file), "/bucket/key");
}

TEST_F(Storage, FailuresAreLoggedAndLeaveTheFile) {
  LoopbackServer server(Https, 403, "<Error><Code>AccessDenied</Code><Message>no</Message></Error>");
  WriteFile(file, "kept");
  Use(server, false);
  tools.PutObjWithStr("key", "text");
  EXPECT_THAT(errors.Take(), ElementsAre(AllOf(StartsWith("client:"), HasSubstr("certificate"))));
  EXPECT_THAT(server.Take(), IsEmpty());

  Use(server);
  tools.PutObjFromLocal("key", file);
  tools.AsyncPutObjFromLocal("key", "/missing", nullptr);
  tools.GetObjectSimple("key", file);
  tools.DelectObj("");
  tools.WebRequstDownLoadAssets("key", file, [] { ADD_FAILURE() << "the refused download called back"; });
  engine.Step();
  // One line for each of the five calls, in their order. The missing file and the empty key have
  // no HTTP status, as neither failure comes from the server's reply.
  EXPECT_THAT(errors.Take(),
              ElementsAre("oss:HTTP 403 AccessDenied no", "上传的文件不存在:/missing",
                          "简单下载报错:HTTP 403 AccessDenied no", "删除文件的错误:an object needs a key", "HTTP 403"));
  EXPECT_EQ(ReadFile(file), "kept");
}

TEST_F(Storage, ListsEveryPageAndReportsAKeyThatWasNotDeleted) {
  // A POST is the deletion of several keys, another request is a page of the list. The first page
  // names the token t, and the second names none, which ends the listing.
  LoopbackServer server(Https, [](const LoopbackServer::Request& request) -> HttpReply {
    if (request.method == "POST") return {200, "<R><Error><Key>b</Key><Code>Locked</Code></Error></R>"};
    if (request.parameters.contains("continuation-token")) return {200, "<R><Contents><Key>b</Key></Contents></R>"};
    return {200, "<R><Contents><Key>a&amp;</Key></Contents><NextContinuationToken>t</NextContinuationToken></R>"};
  });
  Use(server);
  const auto keys = tools.GetAllFileName();
  EXPECT_THAT(keys, ElementsAre("a&", "b"));
  tools.DelectObjs(keys);
  EXPECT_THAT(server.Take().back().body, HasSubstr("<Key>a&amp;</Key></Object><Object><Key>b</Key>"));
  // The reply has status 200 although b is still there, so the failure can only be found in its
  // body.
  EXPECT_THAT(errors.Take(), ElementsAre(StartsWith("删除多个文件的错误:b: Locked")));
}

TEST_F(Storage, TheDevelopersButtonsUploadTheConfiguredFiles) {
  std::latch uploads(2);
  LoopbackServer server(Https, [&](const auto&) {
    uploads.count_down();
    return HttpReply{200};
  });
  Use(server);
  WriteFile(file, "bytes");
  PublishingSettings::Current() = {.manifestFile = file, .testUploadFile = file};
  const auto node = Node::Create("tools");
  const auto button = node->AddComponent<Button>();
  node->AddComponent<PackeServerManager>()->btnUpdateServerInfo = button;
  node->AddComponent<OSSTest>()->btnUpload = button;
  // Comes after the button is set and before the click, so that both components can attach to it.
  engine.Step();
  button->onClick.Raise();
  uploads.wait();
  // The latch opens when the server gets the requests, which is before the replies are back.
  tools.Disposs();

  const auto requests = server.Take();
  EXPECT_EQ(requests.at(0).path, "/bucket/GameServerMain/OSSFarmWorkAssetsForAndroid/ServerInfo.xml");
  EXPECT_EQ(requests.at(1).path, "/bucket/TestA/Test1/launcher-release1.apk");
}

}  // namespace
}  // namespace qiluan
