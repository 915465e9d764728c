/*
 * Checks the cache of assets behind direct and queued loads. An asset counts its references; at 0
 * it is parked for reuse or destroyed, depending on the release, and References then reads 0 or
 * -1. Queued requests use the same cache once engine time passes, and their answers collect in the
 * order they arrive. Where a failed or doubled load could leave a bundle open, the bundle count is
 * checked as well.
 */
#include "FrameWork/res/ResourceManager.h"

#include "FrameWork/res/AssetBundleManager.h"
#include "FrameWork/tools/Crc32.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "support/PackageTest.h"

namespace qiluan {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using enum LoadResPriority;

class ResourceCache : public PackageTest {
 protected:
  // Install is left to the tests, since one of them adds more assets first.
  void SetUp() override {
    for (const char* path : {"a", "b", "c"}) AddAsset("texts", path, path);
  }

  /// Its answer is noted as the label, with "!" after it for a failure.
  void Request(const char* path, LoadResPriority priority, const char* label, bool isSprite = false) {
    const auto note = [this](const std::string&, Handle<Object> asset, const Value& label, const Value&, const Value&) {
      answers.push_back(*label.AsText() + (asset ? "" : "!"));
    };
    cache.LoadAssetByAsync(path, note, priority, isSprite, label);
  }

  ResourceManager& cache = ResourceManager::Instance();
  std::vector<std::string> answers;
};

TEST_F(ResourceCache, CountsReferencesAndParksOrDestroysAtTheLast) {
  Install();
  const auto asset = cache.LoadResource<TextAsset>("a");
  EXPECT_EQ(cache.LoadResource<TextAsset>("a"), asset);
  EXPECT_TRUE(cache.ReleaseResource("a"));
  EXPECT_EQ(References("a"), 1);
  EXPECT_TRUE(cache.ReleaseResource(asset, /*destroyObj=*/false));
  EXPECT_EQ(References("a"), 0);

  EXPECT_EQ(cache.LoadResource<TextAsset>("a"), asset);
  EXPECT_TRUE(cache.ReleaseResource(asset));
  EXPECT_FALSE(asset);
  // The asset is destroyed by now, and its dead handle is refused without an error; the path below
  // logs one.
  EXPECT_FALSE(cache.ReleaseResource(asset));
  EXPECT_FALSE(cache.ReleaseResource("a"));
  EXPECT_THAT(errors.Take(), ElementsAre("释放失败无法找到该资源的缓存,资源路径:a"));
}

TEST_F(ResourceCache, EachMisuseIsLoggedAndChangesNothing) {
  Install();
  const auto a = cache.LoadResource<TextAsset>("a");
  const auto unkeyed = MakeRef<ResourceGameObject>();
  const auto lost = MakeRef<ResourceGameObject>(ResourceGameObject{.mCrc = Crc32::GetCrc32("unlisted")});
  const struct {
    std::function<bool()> misuse;
    std::vector<std::string> errors, infos;
  } cases[] = {
      {[&] { return cache.ReleaseResource(Handle<Asset>()); }, {}, {"卸载传入了一个空对象"}},
      {[&] { return cache.ReleaseResource(""); }, {}, {}},
      {[&] { return cache.ReleaseResource(Ref<ResourceGameObject>()); },
       {"是否的资源的ResourceGameObject为空,释放失败"},
       {}},
      {[&] { return cache.ReleaseResource(lost); }, {"释放失败无法找到该资源的缓存,资源命名:"}, {}},
      {[&] { return static_cast<bool>(cache.LoadResource<TextAsset>("unlisted")); },
       {fmt::format("加载ResourcesItem失败,CRC:{}", Crc32::GetCrc32("unlisted"))},
       {"加载失败了,因为ResouceItem为空,路径:unlisted"}},
      {[&] {
         cache.CacheResouce("x", nullptr, 0, a);
         cache.CacheResouce("x", AssetBundleManager::Instance().FindResourceItem(Crc32::GetCrc32("b")), 0, nullptr);
         return static_cast<bool>(cache.GetCacheResourceItem(Crc32::GetCrc32("b")));
       },
       {"ResoucesIetm 为空,加载路径:x", "加载的资源内存obj为空,加载路径:x"},
       {}},
  };
  // Drops what was logged so far, so that the first case sees only its own messages.
  infos.Take();
  for (const auto& [misuse, expectedErrors, expectedInfos] : cases) {
    EXPECT_FALSE(misuse());
    EXPECT_EQ(errors.Take(), expectedErrors);
    EXPECT_EQ(infos.Take(), expectedInfos);
    EXPECT_EQ(References("a"), 1);
    EXPECT_EQ(AssetBundleManager::Instance().BundleCount(), 1);
  }

  // An asset of another kind is none, but the look-up still counts.
  EXPECT_FALSE(cache.LoadResource<Sprite>("a"));
  // The first load and the Sprite look-up make 2 references; taking 3 gives -1, which is logged
  // and returned.
  EXPECT_EQ(cache.DeCreateResourceRef(Crc32::GetCrc32("a"), 3), -1);
  EXPECT_THAT(errors.Take(), ElementsAre("资源引用次数异常,资源名:a"));
  EXPECT_EQ(cache.InCreateResourceRef(Crc32::GetCrc32("unlisted")), 0);
}

TEST_F(ResourceCache, ATemplateRecordWithoutAKeyIsLoadedByItsPath) {
  Install();
  const auto record = MakeRef<ResourceGameObject>(ResourceGameObject{.mBClear = false});
  EXPECT_EQ(cache.LoadResGameObject("b", record), record);
  EXPECT_THAT(infos.Take(), Contains("重新计算了CRC"));
  // The key is computed for the look-up and not written back to the record.
  EXPECT_EQ(record->mCrc, 0u);
  EXPECT_EQ(record->mResItem->mAssetName, "b");
  EXPECT_FALSE(record->mResItem->mClear);
  EXPECT_EQ(References("b"), 1);
}

TEST_F(ResourceCache, ClearingSparesWhatIsReferencedOrPreloaded) {
  Install();
  cache.LoadResource<TextAsset>("a");
  cache.PreLoadRes("b");
  cache.ReleaseResource(cache.LoadResource<TextAsset>("c"), /*destroyObj=*/false);
  cache.ClearCache();
  // The asset a is in use. Both b and c stand at 0, but b was preloaded, which exempts it from
  // clearing.
  EXPECT_THAT((std::vector{References("a"), References("b"), References("c")}), ElementsAre(1, 0, -1));
}

TEST_F(ResourceCache, AThousandParkedAssetsLoseEverySecondOne) {
  for (int i = 0; i < 1000; ++i) AddAsset("many", std::to_string(i));
  Install();
  for (int i = 0; i < 1000; ++i) cache.PreLoadRes(std::to_string(i));
  EXPECT_EQ(cache.mAssetDic.size(), 1000u);

  // This load makes the cache drop half of the 1000 parked assets, those at even places: 1000 -
  // 500 + 1 = 501. Having been preloaded does not spare them here, unlike in ClearCache.
  cache.LoadResource<TextAsset>("a");
  EXPECT_EQ(cache.mAssetDic.size(), 501u);
  EXPECT_THAT((std::vector{References("0"), References("1"), References("998")}), ElementsAre(-1, 0, -1));
}

TEST_F(ResourceCache, QueuesByPriorityAndJoinsRequestsForOnePath) {
  Install();
  Request("a", resSlow, "slow");
  Request("b", resMiddle, "middle");
  // Joins the slow request for the same path without raising its priority, so both are answered
  // last. Each still takes its own reference.
  Request("a", resHight, "joined");
  Request("c", resHight, "high");
  EXPECT_THAT(answers, IsEmpty());
  engine.Run(0.2);
  EXPECT_THAT(answers, ElementsAre("high", "middle", "slow", "joined"));
  EXPECT_EQ(References("a"), 2);

  // A cached asset is answered during the call, without running the engine.
  Request("a", resSlow, "cached");
  EXPECT_EQ(answers.back(), "cached");
  EXPECT_EQ(References("a"), 3);
}

TEST_F(ResourceCache, AFailedQueuedLoadAnswersAndHoldsNothing) {
  Install();
  Request("unlisted", resHight, "unlisted");
  Request("a", resHight, "no sprite", /*isSprite=*/true);
  // This request and the next are refused and never answered, whereas a load that fails calls its
  // handler with an empty asset.
  Request("b", resNull, "refused");
  Request("", resHight, "refused");
  engine.Run(0.2);
  EXPECT_THAT(answers, ElementsAre("unlisted!", "no sprite!"));
  EXPECT_THAT(errors.Take(), testing::AllOf(testing::SizeIs(3), Contains("无效的空路径")));
  EXPECT_EQ(AssetBundleManager::Instance().BundleCount(), 0);
}

TEST_F(ResourceCache, AHandlerMayReleaseAndAskAgain) {
  Install();
  // Runs inside the answer to its own request: it drops the only reference and at once queues the
  // same path again, so answering must cope with the cache and the queue changing meanwhile.
  const auto askAgain = [this](const std::string& path, auto&&...) {
    cache.ReleaseResource(path);
    Request("a", resHight, "again");
  };
  cache.LoadAssetByAsync("a", askAgain, resHight);
  engine.Run(0.2);
  EXPECT_THAT(answers, ElementsAre("again"));
  EXPECT_EQ(References("a"), 1);
}

TEST_F(ResourceCache, ADirectLoadDuringAQueuedOneLeavesNoBundleBehind) {
  Install();
  Request("a", resHight, "queued");
  engine.Step();
  ASSERT_THAT(answers, IsEmpty());
  // Completes while the queued load is under way. The asset is cached once, so a second hold on
  // its bundle must be returned, or the count would stay at 1 after both releases.
  cache.LoadResource<TextAsset>("a");
  engine.Run(0.2);

  EXPECT_EQ(References("a"), 2);
  cache.ReleaseResource("a");
  cache.ReleaseResource("a");
  EXPECT_EQ(AssetBundleManager::Instance().BundleCount(), 0);
}

}  // namespace
}  // namespace qiluan
