#include "support/ClientTest.h"

#include <cstdlib>

#include "FrameWork/core/SceneManagers.h"
#include "FrameWork/res/AssetBundleManager.h"
#include "FrameWork/res/ObjectManager.h"
#include "FrameWork/res/ResourceManager.h"
#include "FrameWork/tools/AESTools.h"
#include "FrameWork/ui/QLNeiRongManager.h"
#include "platform/Device.h"

namespace qiluan {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(ClientTest, AShutdownInMidGameLeavesNothingReferenced) {
  EnterGame();
  QLMapManager::Instance().LoadMap(1);
  QLNeiRongManager::Instance().OpenPanel(1001, "说明");
  ASSERT_GT(ObjectManager::Instance().CloneCount(), 1);

  session->GetClient().Shutdown();
  std::vector<std::string> cached;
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
    ASSERT_EQ(std::system(fmt::format("'{}' --encipher --out '{}'", pack.string(), package.Path().string()).c_str()),
              0);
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
  std::filesystem::remove(package / "GameData/shell");
  QLMapManager::Instance().LoadMap(1);
  EXPECT_TRUE(QLMapManager::Instance().loadObj);
}

TEST(Client, SaysWhatToDoWithoutAPackage) {
  const TemporaryFolder empty;
  Client client({.dataFolder = empty.Path(), .packageFolder = empty.Path()});
  EXPECT_THAT([&] { client.Start(); }, testing::ThrowsMessage<Error>(HasSubstr("run make")));
}

}  // namespace
}  // namespace qiluan
