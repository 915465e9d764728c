/*
 * Covers the pool of clones made from templates: handing out, parking, reuse, queued creation and
 * clearing. A clone in use holds one reference on its template; a release gives it back and either
 * parks the clone or destroys it. References reads 0 for a template that is cached but unused and
 * -1 for one that is not cached. Destroyed nodes need an engine step before their handles turn
 * false, and queued clones need engine time to appear.
 */
#include "FrameWork/res/ObjectManager.h"

#include "FrameWork/res/AssetBundleManager.h"
#include "FrameWork/res/EffectPanel.h"
#include "FrameWork/res/ResourceManager.h"
#include "FrameWork/tools/Crc32.h"
#include "support/PackageTest.h"

namespace qiluan {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr char Cell[] = "cell.prefab";
constexpr char Icon[] = "icon.prefab";
constexpr char Text[] = "text.txt";

class ObjectPool : public PackageTest {
 protected:
  void SetUp() override {
    AddTemplate("cells", Cell, "UIOfflineData");
    AddTemplate("icons", Icon);
    AddAsset("texts", Text, "no template");
    Install();
  }

  // The handler notes whatever it is given, even an empty handle, so an empty list means that it
  // was not called. The returned id serves to withdraw the request.
  int64_t Request(const char* path, Handle<Node> parent) {
    const auto note = [this](const std::string&, Handle<Object> clone, auto&&...) { made.push_back(clone.As<Node>()); };
    return objects.InstaObjByAsync(path, note, LoadResPriority::resHight, parent);
  }

  ObjectManager& objects = ObjectManager::Instance();
  std::vector<Handle<Node>> made;
};

TEST_F(ObjectPool, ParksUpToTheLimitAndDestroysBeyondIt) {
  const auto first = objects.LoadInstaObj(Cell, host);
  const auto second = objects.LoadInstaObj(Cell, host);
  EXPECT_EQ(References(Cell), 2);
  // With a limit of 1 the first clone is parked, and the second finds the place taken and is
  // destroyed. Both give back their reference, 2 - 2 = 0, and the template stays cached because
  // destryCache is false.
  objects.ReleaseObject(first, 1, /*destryCache=*/false);
  objects.ReleaseObject(second, 1, /*destryCache=*/false);
  engine.Step();
  EXPECT_FALSE(first->IsActiveSelf());
  EXPECT_FALSE(second);
  EXPECT_EQ(References(Cell), 0);

  // A parked clone is still on record, so a second release is recognised as such.
  objects.ReleaseObject(first);
  objects.ReleaseObject(second);
  objects.ReleaseObject(nullptr);
  EXPECT_THAT(errors.Take(), ElementsAre("该资源已经被释放过了,多次释放错误", "释放了一个空物体"));
  EXPECT_THAT(infos.Take(), Contains("此对象不是ObjectManager创建的对象"));
  EXPECT_EQ(objects.LoadInstaObj(Cell, host), first);
  EXPECT_EQ(References(Cell), 1);
}

TEST_F(ObjectPool, AReusedCloneLooksNew) {
  const auto cell = objects.LoadInstaObj(Cell, host);
  const auto child = cell->Find("child");
  child->SetActive(false);
  child->anchoredPosition = child->localScale = Vector3(7);
  child->sizeDelta = child->pivot = Vector2(7);
  const auto added = Node::Create("added", cell);
  // This child comes from the pool, unlike the node above, so the reset must leave it alive while
  // it destroys the other.
  const auto icon = objects.LoadInstaObj(Icon, cell);
  objects.ReleaseObject(cell, -1, /*destryCache=*/false, /*recycleParent=*/true);
  EXPECT_EQ(cell->Parent(), recycleRoot);

  ASSERT_EQ(objects.LoadInstaObj(Cell, host), cell);
  engine.Step();
  EXPECT_TRUE(child->IsActiveInHierarchy());
  EXPECT_EQ(child->anchoredPosition, Vector3(0));
  EXPECT_EQ(child->localScale, Vector3(1));
  EXPECT_EQ(child->LocalRect(), Rect());
  EXPECT_FALSE(added);
  EXPECT_TRUE(icon);
}

TEST_F(ObjectPool, ClearingSparesClonesThatAreNotClearable) {
  objects.PreLoadGameObject(Cell, host, 2);
  objects.PreLoadGameObject(Icon, host, 3, /*bClear=*/true);
  // Icon was preloaded as clearable and loses its three clones and its template; Cell was not, and
  // keeps its two clones and its template.
  objects.ClearCache();
  ResourceManager::Instance().ClearCache();
  engine.Step();
  EXPECT_EQ(recycleRoot->ChildCount(), 2);
  EXPECT_EQ(References(Cell), 0);
  EXPECT_EQ(References(Icon), -1);
}

TEST_F(ObjectPool, AParkedCloneWhoseTemplateWasUnloadedIsNotHandedOut) {
  objects.PreLoadGameObject(Cell, host, 2);
  const auto stale = recycleRoot->Child(1);
  // One of the two parked clones is taken and released with the default arguments, which unloads
  // the template while the other is still parked.
  objects.ReleaseObject(objects.LoadInstaObj(Cell, host));
  ASSERT_EQ(References(Cell), -1);

  EXPECT_NE(objects.LoadInstaObj(Cell, host), stale);
  EXPECT_EQ(References(Cell), 1);
  // Only the new clone counts, so the record of the stale one must be gone as well.
  EXPECT_EQ(objects.CloneCount(), 1);
}

TEST_F(ObjectPool, ClonesThatDiedWithTheirWindowAreGivenBack) {
  const auto window = Node::Create("window");
  const auto released = objects.LoadInstaObj(Cell, window);
  objects.LoadInstaObj(Cell, window);
  window->Destroy();
  engine.Step();

  // The dead handle still finds its record, so this gives back one reference of two. ClearCache
  // then finds the clone that was never released and gives back the other.
  objects.ReleaseObject(released, -1);
  EXPECT_EQ(References(Cell), 1);
  objects.ClearCache();
  EXPECT_EQ(References(Cell), -1);
  EXPECT_EQ(objects.CloneCount(), 0);
}

TEST_F(ObjectPool, ASharedCloneIsHandedOutAgainUntilItIsReleased) {
  const auto released = objects.InstaObjByMyMap(Icon, host);
  objects.ReleaseObject(released);
  EXPECT_EQ(References(Icon), -1);

  const auto shared = objects.InstaObjByMyMap(Icon, host);
  EXPECT_NE(shared, released);
  EXPECT_EQ(objects.InstaObjByMyMap(Icon, host), shared);
  // The clone was handed out twice but counted once, so one release is enough.
  objects.ReleaseObject(shared);
  EXPECT_EQ(References(Icon), -1);
}

TEST_F(ObjectPool, QueuedClonesCanBeWithdrawnUntilTheirLoadStarts) {
  const int64_t alone = Request(Icon, host);
  const int64_t withdrawn = Request(Cell, host);
  const int64_t tooLate = Request(Cell, host);
  objects.InstaObjByAsync(Cell, nullptr, LoadResPriority::resHight, host);
  EXPECT_EQ(alone, 1);
  // Icon has no other request, so its load never starts; Cell still loads for the two requests
  // that are left.
  objects.CanCleAsyncLoad(alone);
  objects.CanCleAsyncLoad(withdrawn);
  EXPECT_FALSE(objects.IsingAsyncLoad(alone) || objects.IsingAsyncLoad(withdrawn));
  engine.Step();
  // The step has started the load, and from then on the request cannot be withdrawn.
  objects.CanCleAsyncLoad(tooLate);
  EXPECT_TRUE(objects.IsingAsyncLoad(tooLate));

  engine.Run(0.2);
  EXPECT_FALSE(objects.IsingAsyncLoad(tooLate));
  // Child 1 belongs to the request without a handler: its clone is made and counted too, hence two
  // references.
  EXPECT_THAT(made, ElementsAre(host->Child(0)));
  EXPECT_TRUE(objects.IsCreateByObjManager(host->Child(1)));
  EXPECT_EQ(References(Cell), 2);
  EXPECT_EQ(References(Icon), -1);
}

TEST_F(ObjectPool, AQueuedCloneThatFailsOrLosesItsParentEnds) {
  const auto window = Node::Create("window");
  const int64_t requests[] = {Request("unlisted", host), Request(Cell, window)};
  window->Destroy();
  engine.Run(0.2);

  for (const int64_t request : requests) EXPECT_FALSE(objects.IsingAsyncLoad(request));
  EXPECT_THAT(errors.Take(), Contains("异步加载资源为空,路径:unlisted"));
  EXPECT_TRUE(made.empty());
  EXPECT_EQ(References(Cell), -1);
}

TEST_F(ObjectPool, WhatCannotBeMadeIsLoggedAndHoldsNothing) {
  const struct {
    std::function<bool()> make;
    std::vector<std::string> errors;
  } cases[] = {
      {[&] { return Request("", host) != 0; }, {"加载路径为空"}},
      {[&] { return static_cast<bool>(objects.InstaObjByMyMap("unlisted", host)); },
       {fmt::format("加载ResourcesItem失败,CRC:{}", Crc32::GetCrc32("unlisted")),
        "加载obj内存对象失败,资源路径:unlisted"}},
      {[&] { return static_cast<bool>(objects.LoadInstaObj(Text, host)); }, {"实例化资源失败,路径:text.txt"}},
  };
  for (const auto& [make, expected] : cases) {
    EXPECT_FALSE(make());
    EXPECT_EQ(errors.Take(), expected);
  }
  // Gives a request that was queued in spite of its refusal the time to show up.
  engine.Run(0.2);
  EXPECT_TRUE(made.empty());
  EXPECT_EQ(objects.CloneCount(), 0);
  EXPECT_EQ(References(Text), -1);
  EXPECT_EQ(AssetBundleManager::Instance().BundleCount(), 0);
}

TEST_F(ObjectPool, AnEffectThatEndsIsSwitchedOffAndHandedBack) {
  EffectRecycler::Instance().recycleEffect.Add([&](const Handle<Node>& effect) { made.push_back(effect); });
  const auto effect = objects.LoadInstaObj(Icon, host);
  // The panel sits on a child, yet the whole clone is switched off and handed back.
  effect->Find("child")->AddComponent<EffectPanel>()->Dispose();
  EXPECT_FALSE(effect->IsActiveSelf());
  EXPECT_THAT(made, ElementsAre(effect));
}

}  // namespace
}  // namespace qiluan
