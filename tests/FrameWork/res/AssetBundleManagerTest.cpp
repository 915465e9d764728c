/*
 * Builds small packages and checks when bundles are opened, kept and closed. An asset load takes a
 * hold on its own bundle and on those it depends on; releasing the asset gives these back, and the
 * last hold closes the bundle. BundleCount covers the bundles held this way, while
 * Bundle::OpenCount also includes the one with the configuration.
 */
#include "FrameWork/res/AssetBundleManager.h"

#include "FrameWork/res/ResourceManager.h"
#include "FrameWork/tools/Crc32.h"
#include "engine/assets/Template.h"
#include "platform/Archive.h"
#include "platform/Device.h"
#include "support/PackageTest.h"
#include "support/TestData.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Bundles : public PackageTest {
 protected:
  AssetBundleManager& bundles = AssetBundleManager::Instance();
  ResourceManager& cache = ResourceManager::Instance();
  // Collects warnings apart from errors, so that the reason for a failed Init can be read.
  LogCapture reasons{LogLevel::Warning};
};

TEST_F(Bundles, AreSharedAndGoWithTheirLastAsset) {
  AddAsset("ui", "a.txt", "", {"art"});
  AddAsset("ui", "b.txt");
  AddAsset("art", "c.txt");
  Install();
  const auto a = cache.LoadResource<TextAsset>("a.txt");
  const auto b = cache.LoadResource<TextAsset>("b.txt");
  // Loading a opens ui and art; b finds ui open, so there are two.
  EXPECT_EQ(bundles.BundleCount(), 2);

  // The art bundle goes with its only user, while b still holds ui.
  cache.ReleaseResource(a);
  EXPECT_EQ(bundles.BundleCount(), 1);
  bundles.ReleaseAssetBundle("ui", /*isABDestroy=*/false);
  EXPECT_TRUE(b);
  cache.ReleaseResource(b);
  EXPECT_FALSE(b);
  EXPECT_EQ(Bundle::OpenCount(), 1);  // The configuration's.

  bundles.ReleaseAssetBundle("ui");
  EXPECT_THAT(errors.Take(), ElementsAre("需要释放的AssetBundle无法找到对应的AssetbundleItem,abName:ui"));
}

TEST_F(Bundles, AReleaseOfNothingOrWithoutDestructionKeepsEveryBundle) {
  AddAsset("ui", "a.txt");
  Install();
  const auto a = cache.LoadResource<TextAsset>("a.txt");
  bundles.ReleaseAssetBundle(Ref<ResourceItem>());
  bundles.ReleaseAssetBundle("");
  bundles.ReleaseAssetBundle("ui", /*isABDestroy=*/false);
  EXPECT_THAT(errors.Take(), ElementsAre("需要是否的ResourcesItem为空", "需要释放的AssetBundle名字为空"));
  EXPECT_THAT(infos.Take(),
              testing::Contains("资源:ui--未被销毁,因为他没有被标记销毁,如果想彻底销毁请将isABDestroy设置为true"));
  EXPECT_TRUE(a);
  EXPECT_EQ(bundles.BundleCount(), 1);
}

TEST_F(Bundles, OneUnloadedBehindTheirBackIsOpenedAgainOrForgotten) {
  AddAsset("ui", "a.txt");
  Install();
  // Closes the bundle without telling the manager, whose entry stays listed.
  bundles.LoadAssetBundle("ui")->Unload();
  EXPECT_TRUE(bundles.LoadAssetBundle("ui"));
  EXPECT_THAT(errors.Take(), ElementsAre("发现了空的AssetBundleItem,已经重新加载了新的,包名:ui"));

  bundles.LoadAssetBundle("ui")->Unload();
  // LoadAssetBundle has run three times by now, yet one release removes the entry: once its bundle
  // is closed, the count no longer keeps it.
  bundles.ReleaseAssetBundle("ui");
  EXPECT_THAT(errors.Take(), ElementsAre("需要释放的AssetBundle为空AB,对象池已经做了回收处理,abName:ui"));
  EXPECT_EQ(bundles.BundleCount(), 0);
  EXPECT_EQ(Bundle::OpenCount(), 1);  // The configuration's.
}

TEST_F(Bundles, ADependencyThatCouldNotBeReadIsNeverReleased) {
  AddAsset("ui", "a.txt", "", {"art"});
  AddAsset("art", "c.txt");
  Install();
  const std::string art = ReadFile(package / "GameData/art");
  WriteFile(package / "GameData/art", "rubbish");
  // The asset loads without its dependency, so it holds ui alone.
  EXPECT_TRUE(cache.LoadResource<TextAsset>("a.txt"));
  EXPECT_THAT(errors.Take(), ElementsAre("加载AssetBundle出错,ab包名:art"));

  WriteFile(package / "GameData/art", art);
  const auto c = cache.LoadResource<TextAsset>("c.txt");
  // If this release also counted against art, it would take away the hold of c and destroy that
  // asset.
  cache.ReleaseResource("a.txt");
  EXPECT_TRUE(c);
}

TEST_F(Bundles, AFailedAssetGivesItsBundlesBack) {
  AddAsset("art", "c.txt");
  AddAsset("ui", "damaged.prefab", "rubbish", {"art"});
  config.ABList.push_back({"lost.txt", Crc32::GetCrc32("lost.txt"), "nowhere", "lost.txt", {"art"}});
  Install();

  // Four ways to fail: a text asked for as a template, bytes that do not decode, a bundle with no
  // file, and a path with no entry. A count of 0 shows that the hold on art is returned too.
  for (const char* path : {"c.txt", "damaged.prefab", "lost.txt", "unlisted"}) {
    EXPECT_FALSE(cache.LoadResource<Template>(path)) << path;
    EXPECT_FALSE(errors.Take().empty()) << path;
    EXPECT_EQ(bundles.BundleCount(), 0) << path;
  }
}

TEST_F(Bundles, APatchedOneIsReadFromItsDownload) {
  AddAsset("ui", "a.txt", "packaged");
  AddAsset("art", "c.txt", "packaged");
  Install();
  WriteFile(package / "download", WriteArchive({{"a.txt", "patched"}}));
  // An empty path stands for no download, and the package is read instead.
  bundles.computePatchedPath = [&](const std::string& name) { return name == "ui" ? package / "download" : ""; };
  EXPECT_EQ(cache.LoadResource<TextAsset>("a.txt")->bytes, "patched");
  EXPECT_EQ(cache.LoadResource<TextAsset>("c.txt")->bytes, "packaged");
}

TEST_F(Bundles, ARepeatedKeyEndsTheConfiguration) {
  for (const char* path : {"first", "first", "later"}) AddAsset("ui", path);
  Install();
  EXPECT_THAT(errors.Take(), ElementsAre("配置表创建中间类出现重复CRC,资源名:first"));
  EXPECT_TRUE(bundles.FindResourceItem(Crc32::GetCrc32("first")));
  // Reading stops at the repeated key, so the entry before it stays and the one after it is
  // unknown.
  EXPECT_FALSE(bundles.FindResourceItem(Crc32::GetCrc32("later")));
}

TEST_F(Bundles, ReadsTheReferenceConfigurationAndReportsAMissingOne) {
  Device::Instance().SetPackageFolder(package.Path());
  bundles.Init();
  EXPECT_THAT(errors.Take(), ElementsAre("asset加载失败"));
  // The error says only that the load failed; the warning names the file.
  EXPECT_THAT(reasons.Take(), ElementsAre(HasSubstr("assetbundleconfig")));

  WriteFile(package / "GameData/assetbundleconfig",
            WriteArchive({{"AssetbundleConfigBianry", ReadFile(TestData("AssetBundleConfig.bytes"))}}));
  // Init can run again after a failure and then reads the configuration now in place.
  bundles.Init();
  EXPECT_THAT(bundles.FindResourceItem(Crc32::GetCrc32("Assets/a.prefab"))->mDependsABNameMap,
              ElementsAre("art", "fonts"));
  EXPECT_EQ(bundles.FindResourceItem(Crc32::GetCrc32("Assets/b.png"))->mABName, "art");
}

}  // namespace
}  // namespace qiluan
