/*
 * Exercises the mall from both ends. On the client, replies are injected and the tests read what
 * the managers hold, which requests, toasts and rewards follow, and what the windows show. On the
 * server, requests are asked and the answers compared in order. Messages appear as opcode/sub-code
 * and then the text, where opcode 16 is the mall; the offline client sends -1 in front. Taking
 * requests, toasts or errors empties their list, so each check covers what happened since the last
 * one.
 */
#include "FrameWork/ui/UIManager.h"
#include "FrameWork/ui/UIManagerTools.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "game/characters/spirits/QLYuanShengManager.h"
#include "game/economy/mall/MallDialogs.h"
#include "game/economy/mall/MallMessages.h"
#include "game/economy/mall/MallPanels.h"
#include "game/economy/mall/QLShangChengManager.h"
#include "game/items/ItemIds.h"
#include "game/items/props/QLPropManager.h"
#include "game/items/rewards/QLJiangLiManager.h"
#include "support/ClientTest.h"
#include "support/ServerTest.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Pair;

/// The mall's and the spirits' replies and requests, on a client without a link, so that only the test answers.
class MallReplies : public OfflineClientTest {
 protected:
  static QLShangChengManager& Mall() { return QLShangChengManager::Instance(); }
  static QLYuanShengManager& Spirits() { return QLYuanShengManager::Instance(); }
  static void Reply(int subCode, std::string text) { Receive(op::Mall, subCode, std::move(text)); }

  // The reward list keeps growing while a test runs, so a caller that checks several replies must
  // skip what was there before.
  static std::vector<std::string> Rewards() {
    std::vector<std::string> shown;
    for (const auto& reward : QLJiangLiManager::Instance().GetAllMap())
      shown.push_back(reward.Name + " x" + std::to_string(reward.Count));
    return shown;
  }
};

// The row id decides the request. 18004 and 18011 share sub-code 32 and send row and amount; 18000
// and 18003 have their own sub-codes and send the amount alone; 18001 and 18002 send neither, so
// the 5 is dropped. A row without a purchase, a missing amount or an id that is no number sends
// nothing.
TEST_F(MallReplies, APurchaseGoesOutByItsRow) {
  const struct {
    const char* text;
    std::vector<std::string> requests;
  } cases[] = {
      {"18004;25", {"16/32 -1;18004;25"}},
      {"18011;3", {"16/32 -1;18011;3"}},
      {"18000;7", {"16/0 -1;7"}},
      {"18003;2", {"16/14 -1;2"}},
      {"18001;1", {"16/2 -1"}},
      {"18002;5", {"16/4 -1"}},
      {"18012;1", {}},
      {"17999;1", {}},
      {"18000", {}},
      {"x;1", {}},
  };
  for (const auto& [text, requests] : cases) {
    Mall().SendGouMaiMsg(text);
    EXPECT_THAT(TakeRequests(), ElementsAreArray(requests)) << text;
  }
  infos.Take();
}

TEST_F(MallReplies, RatiosStayAsFirstHeldAndCountsAreReplacedWhole) {
  EXPECT_EQ(Mall().GetShowGMCount(18000), 0);
  EXPECT_EQ(Mall().GetBiLi(18000), 0);
  // A ratio needs two numbers, neither of them zero, so only the entry for 1000 is kept. One
  // usable entry is enough for the reply to log no error.
  Reply(mall::Ratios, "1000,20/1;1001,0/0;1003,x/1;bad;1002,5/0");
  EXPECT_THAT(Mall().allMap, ElementsAre(Pair(1000, "20/1")));
  // 1000 is already held and keeps 20/1, while 1001 is new and is added.
  Reply(mall::Ratios, "1000,5/1;1001,2/1");
  EXPECT_THAT(Mall().allMap, ElementsAre(Pair(1000, "20/1"), Pair(1001, "2/1")));
  // Ratios held are never overwritten by a reply, so the map is emptied by hand to let 3/2 in
  // below. With nothing held, a reply without any usable ratio logs the error.
  Mall().allMap.clear();
  Reply(mall::Ratios, "1001,0/1");
  EXPECT_THAT(errors.Take(), ElementsAre("获取比例数据错误..."));
  Reply(mall::Ratios, "1000,20/1;1001,3/2");

  const struct {
    int idSC, price, goods;
    float rate;
  } rows[] = {
      {18000, 3, 2, 1.5f},    {18003, 20, 1, 20.0f}, {18004, 66, 1, 0.015f}, {18005, 42, 1, 0.028f},
      {18010, 24, 1, 0.042f}, {18011, 10, 1, 0.1f},  {18001, 0, 0, 0.0f},    {18012, 0, 0, 0.0f},
  };
  // Row 18000 shows the 3/2 received for 1001, so 3 pay for 2 at a rate of 1.5, and row 18003 the
  // 20/1 received for 1000. Rows 18004, 18005, 18010 and 18011 have prices that no reply here
  // carried. Rows without a ratio give zeros.
  for (const auto& [idSC, price, goods, rate] : rows) {
    EXPECT_EQ(Mall().GetShowGMCount(idSC), price) << idSC;
    EXPECT_EQ(Mall().GetShowWuCount(idSC), goods) << idSC;
    EXPECT_EQ(Mall().GetBiLi(idSC), rate) << idSC;
  }

  Reply(mall::Counts, "2021,3;2022,1");
  // Unlike ratios, counts are replaced as a whole. The first of two entries for 2021 wins, and
  // 2022 has no count in this reply, so it falls from 1 to 0 instead of keeping its old value.
  Reply(mall::Counts, "2021,3;2021,5;2022;x,1");
  EXPECT_EQ(Mall().GetShangChengPropCount(mall::RandomChest), 3);
  EXPECT_EQ(Mall().GetShangChengPropCount(mall::ChosenChest), 0);
}

TEST_F(MallReplies, ThePriceHeldIsReadByItsKind) {
  auto& props = QLPropManager::Instance();
  props.SetDicPropMap(item::GoldStone, "2,5");
  props.SetDicPropMap(mall::Merit, "0,7300");
  // Materials such as 2024 are held by a second manager, so the lookups below have to choose the
  // manager by the item's id.
  QLPropTwoManager::Instance().ServerSetMap({{2024, 90}});
  const struct {
    int id, most;
    const char* shown;
  } cases[] = {
      {item::GoldStone, 999'999'999, "2亿"},
      {mall::Merit, 7300, "7300"},
      {2024, 90, "90"},
      {2033, 0, ""},  // a material that pays no exchange
      {mall::SoulJade, 0, ""},
  };
  for (const auto& [id, most, shown] : cases) {
    EXPECT_EQ(Mall().GetMaxGouMaiNowCount(id), most) << id;
    EXPECT_EQ(Mall().GetYongYouCount(id), shown) << id;
  }
}

TEST_F(MallReplies, AnOpenedChestShowsItsPartnerOrHandsTheOwnedOneToTheLottery) {
  std::vector<std::pair<int, int>> owned;
  int opened = 0;
  // The partner already owned is passed on through this hook with its jade, and does not enter the
  // reward list.
  Mall().ownedPartnerShown = [&](int id, int jade) { owned.emplace_back(id, jade); };
  Mall().chestOpened = [&] { ++opened; };

  // The first field is the outcome: 1 is a new partner, 2 one already owned, 3 a missing chest. A
  // new partner also causes request 5/9; both openings ask for the chest counts again with 16/10.
  Reply(mall::RandomChestOpened, "1;1017;0");
  EXPECT_THAT(Rewards(), ElementsAre("青鸾 x1"));
  EXPECT_THAT(TakeRequests(), ElementsAre("16/10 -1", "5/9 -1"));
  Reply(mall::ChosenChestOpened, "2;1012;30");
  EXPECT_THAT(owned, ElementsAre(Pair(1012, 30)));
  EXPECT_THAT(TakeRequests(), ElementsAre("16/10 -1"));
  EXPECT_EQ(opened, 2);

  // The refusal shows one toast. A reply with a field missing and one with an unknown outcome show
  // nothing, and none of the three counts as an opened chest.
  for (const char* quiet : {"3;0;0", "1;1012", "4;1012;0"}) Reply(mall::RandomChestOpened, quiet);
  EXPECT_THAT(session->TakeToasts(), ElementsAre("道具不足，请稍后尝试......"));
  EXPECT_THAT(TakeRequests(), IsEmpty());
  EXPECT_EQ(opened, 2);
  // Both hooks capture locals of this test while the manager lives on, so they are cleared before
  // the locals go.
  Mall().ownedPartnerShown = nullptr;
  Mall().chestOpened = nullptr;
}

TEST_F(MallReplies, EachAnswerToastsItsRefusalOrActs) {
  const struct {
    int sub;
    const char* text;
    std::vector<std::string> toasts, requests, rewards;
  } cases[] = {
      {mall::MeritExchanged, "1;0", {"功德道具不足..."}, {}, {}},
      {mall::MeritExchanged, "2;30", {}, {}, {"金灵石 x30"}},
      {mall::RandomChestBought, "1;0", {"缺少魂玉道具..."}, {}, {}},
      {mall::ChosenChestBought, "2;1", {}, {"16/10 -1"}, {"自选伙伴宝箱 x1"}},
      {mall::GoldExchanged, "1;0", {"金灵石道具不足..."}, {}, {}},
      {mall::PoolRefreshed, "1;0", {"当前刷新次数不足..."}, {}, {}},
      {mall::PoolRefreshed, "2;0", {"道具不足..."}, {}, {}},
      {mall::PoolRefreshed, "3;0", {}, {"16/18 -1"}, {}},
      {mall::SpiritBought, "2;0", {"购买数据异常..."}, {}, {}},
      {mall::SpiritBought, "3;0", {"缺少道具..."}, {}, {}},
      {mall::SpiritBought, "4;0", {"元神储存到达最大个数了..."}, {}, {}},
      {mall::SpiritBought, "5;7/0/3", {}, {"16/18 -1"}, {}},
      {mall::SpiritBought, "5;100007/0/3/1,2,3,4/1/5/0", {}, {"16/18 -1"}, {"元神 x1"}},
      {mall::SpiritAttached, "2;0", {"伙伴已经拥有了元神..."}, {}, {}},
      {mall::SpiritAttached, "4;0", {}, {"16/18 -1"}, {}},
      {mall::SpiritDetached, "2;0", {"伙伴和元神的数据id出现差异,数据异常..."}, {}, {}},
      {mall::SpiritDeleted, "1;0", {"元神数据异常..."}, {}, {}},
      {mall::MaterialExchanged, "1;0", {"兑换的数量不可以超过99999999..."}, {}, {}},
      {mall::MaterialExchanged, "3;2026/4", {}, {"6/10 -1"}, {"陨金矿石 x4"}},
      {mall::MaterialExchanged, "3;2026", {}, {}, {}},
  };
  // In the table, a refusal shows a toast and sends nothing, while a success asks again for what
  // it changed. A bought spirit with too few fields, 7/0/3, still asks for the state but shows no
  // reward. A material without its amount does nothing at all.
  for (const auto& [sub, text, toasts, requests, rewards] : cases) {
    const auto before = Rewards().size();
    Reply(sub, text);
    EXPECT_THAT(session->TakeToasts(), ElementsAreArray(toasts)) << sub << " " << text;
    EXPECT_THAT(TakeRequests(), ElementsAreArray(requests)) << sub << " " << text;
    auto shown = Rewards();
    // Rewards from earlier rows are cut off, so that a row is compared with its own additions.
    shown.erase(shown.begin(), shown.begin() + before);
    EXPECT_THAT(shown, ElementsAreArray(rewards)) << sub << " " << text;
  }
  // An answer without its second field is logged as an error.
  Reply(mall::SpiritDeleted, "2");
  EXPECT_THAT(errors.Take(), ElementsAre("数据异常:2"));
}

TEST_F(MallReplies, TheSpiritStateIsTakenWholeOrNotAtAll) {
  int changes = 0;
  Spirits().OnAllDataChange.Add([&] { ++changes; });
  // The sections between # are, from the third on, the spirits on offer, the seconds left, the
  // refreshes left and the spirits owned. A dot separates spirits and a slash their fields: first
  // the id, third the quality, fourth the four attributes.
  Reply(mall::Spirits,
        "3#3#11/0/4/120,80,60,40/1/5,9/0.12/0/2/50,30,20,10/1/3/0.13/0/5/300,200,150,100/1/8,12,15/0#95#7#"
        "20/205/5/310,220,160,90/2/7,11/0");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Spirits().allChiZiStr.size(), 3u);
  EXPECT_EQ(Spirits().allChiZiStr[2].SiWeiShuXing, "300,200,150,100");
  EXPECT_EQ(Spirits().timeChiZi, 95);
  EXPECT_EQ(Spirits().shengYuCiShu, 7);
  // 205 is the second field of the owned spirit and the key it is found by; 20, the first field,
  // is its YuanShengId.
  EXPECT_TRUE(Spirits().IsHaveYuanSheng(205));
  EXPECT_EQ(Spirits().GetYuanShengByData(205)->YuanShengId, 20);
  EXPECT_THAT(Spirits().GetYongYouYuanShengKongXianData(), IsEmpty());

  // In turn: a section too few, a section too many, seconds that are no number, and refreshes that
  // are no whole number. Each logs one error and leaves the earlier state as it was, without
  // raising a change.
  for (const char* bad : {"1#3#1/0/4/1,2,3,4/1/5/0#95#7", "1#3##95#7#0#x", "1#3##x#7#0", "1#3##95#7.5#0"}) {
    Reply(mall::Spirits, bad);
    EXPECT_EQ(errors.Take().size(), 1u) << bad;
  }
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Spirits().allChiZiStr.size(), 3u);
  EXPECT_EQ(Spirits().timeChiZi, 95);

  // An empty pool, a spirit of eight fields left out, and "0" for none owned.
  Reply(mall::Spirits, "1#3##60#10#7/0/3/1,2,3,4/1/5/0/9.8/0/1/1,2,3,4/1//0");
  EXPECT_THAT(Spirits().allChiZiStr, IsEmpty());
  ASSERT_EQ(Spirits().allYongYouStr.size(), 1u);
  EXPECT_EQ(Spirits().allYongYouStr[0].YuanShengId, 8);
  // The sixth field of this spirit is empty, which reads as an empty list and not as a malformed
  // spirit.
  EXPECT_THAT(Spirits().GetCiTiaoByYunaShengStr(Spirits().allYongYouStr[0].CiTiaoStr), IsEmpty());
  Reply(mall::Spirits, "1#3##60#10#0");
  EXPECT_THAT(Spirits().allYongYouStr, IsEmpty());
  // One change for the first state and one for each of the last two; the four bad replies raised
  // none.
  EXPECT_EQ(changes, 3);

  // Qualities outside 1 to 5 cost as much as the highest one.
  const std::pair<int, int> prices[] = {{0, 10000}, {1, 1000}, {3, 4000}, {4, 6000}, {5, 10000}, {6, 10000}};
  for (const auto& [quality, price] : prices) EXPECT_EQ(Spirits().GetYuanShengGoldByPingZhi(quality), price);
  // The price is 11 minus the refreshes left, times 1000: with 9 left it is 2000. Values outside 1
  // to 10 give the highest price, 10000.
  const std::pair<int, int> refreshes[] = {{10, 1000}, {9, 2000}, {2, 9000}, {1, 10000}, {0, 10000}, {11, 10000}};
  for (const auto& [left, price] : refreshes) EXPECT_EQ(QLShangChengObj2::RefreshPrice(left), price) << left;
}

TEST_F(MallReplies, TheCountdownAsksAtZeroAndEverySecondUntilAStateComes) {
  Spirits().Init(&Root());
  EXPECT_THAT(TakeRequests(), ElementsAre("16/18 -1"));
  // Two seconds are left. Nothing is sent after 1.5 seconds, and one request goes out by 2.5, when
  // zero has been reached.
  Spirits().timeChiZi = 2;
  Run(1.5);
  EXPECT_THAT(TakeRequests(), IsEmpty());
  Run(1);
  EXPECT_THAT(TakeRequests(), ElementsAre("16/22 -1"));
  // The counter stays at zero as long as no answer comes, so each further second repeats the
  // request.
  Run(2);
  EXPECT_THAT(TakeRequests(), ElementsAre("16/22 -1", "16/22 -1"));
  // A new state restarts the countdown at 600, which stops the requests; three seconds later 597
  // are left.
  Reply(mall::Spirits, "1#3##600#10#0");
  Run(3);
  EXPECT_THAT(TakeRequests(), IsEmpty());
  EXPECT_EQ(Spirits().timeChiZi, 597);
}

TEST_F(MallReplies, TheExchangeDialogOffersWhatThePriceHeldAffords) {
  QLPropTwoManager::Instance().ServerSetMap({{2024, 100}});
  const auto row = QLShangChengDataManager::Instance().GetData(18005);
  ASSERT_TRUE(row);
  // The dialog opens on the row clicked last, so the click has to come before the window.
  Mall().OnItemClick(*row);
  UIManagerTools::Instance().OpenUIQLShangChengItemPanel();
  WaitFor("UIQLShangChengItemPanel");
  const auto window = UIManager::Instance().FindWindowByName<Window>("UIQLShangChengItemPanel");
  const auto dialog = window->MyGameObj->GetComponent<UIQLShangChengItemPanel>()->itemA;
  EXPECT_EQ(dialog->biLi, 1.0f / 42);
  // One unit costs 42 of item 2024, and 100 are held: two units take 84, and the 16 left over buy
  // nothing.
  EXPECT_EQ(dialog->wuMaxCount, 2);
  EXPECT_EQ(dialog->txGMCount->text, "x0 (拥有:100)");

  const struct {
    float at;
    int goods;
    const char* price;
  } cases[] = {{1, 2, "x84 (拥有:100)"}, {0.5f, 1, "x42 (拥有:100)"}, {0.4f, 0, "x0 (拥有:100)"}};
  for (const auto& [at, goods, price] : cases) {
    // The slider picks a share of the affordable amount, cut to a whole number: 0.5 of 2 is 1,
    // while 0.4 of 2 is 0.8 and gives 0.
    dialog->txWuCountSlider->SetValue(at);
    EXPECT_EQ(dialog->wuC, goods) << at;
    EXPECT_EQ(dialog->txGMCount->text, price) << at;
  }
  // The slider was left at zero units, so the click sends no request and still closes the dialog.
  dialog->OnbtnGouMaiClick();
  EXPECT_THAT(TakeRequests(), IsEmpty());
  Run(0.1);
  EXPECT_FALSE(IsShown("UIQLShangChengItemPanel"));

  // No ratio held: nothing is affordable, and no slider divides by nothing.
  auto unrated = *QLShangChengDataManager::Instance().GetData(18000);
  Mall().OnItemClick(unrated);
  QLPropManager::Instance().SetDicPropMap(mall::Merit, "0,500");
  UIManagerTools::Instance().OpenUIQLShangChengItemPanel();
  WaitFor("UIQLShangChengItemPanel");
  const auto again = UIManager::Instance().FindWindowByName<Window>("UIQLShangChengItemPanel");
  const auto empty = again->MyGameObj->GetComponent<UIQLShangChengItemPanel>()->itemA;
  EXPECT_EQ(empty->wuMaxCount, 0);
  empty->txWuCountSlider->SetValue(1);
  EXPECT_EQ(empty->wuC, 0);
  EXPECT_EQ(empty->txGMCount->text, "x0 (拥有:500)");
}

TEST_F(MallReplies, ThePoolPageShowsExactlyThreeAndForgetsTheStateOnceGone) {
  // Two spirits are one short of the three slots. The page shows either three or none, so all the
  // slots stay empty.
  const std::string two = "1#3#1/0/2/1,2,3,4/1/1/0.2/0/5/1,2,3,4/1/2/0#90#10#0";
  Reply(mall::Spirits, two);
  // The page to show is read when the window opens, so it is set beforehand.
  Mall().openPage = mall::PoolPage;
  UIManagerTools::Instance().OpenUIQLShangChenPanel();
  WaitFor("UIQLShangChenPanel");
  Run(1.1);
  const auto window = UIManager::Instance().FindWindowByName<Window>("UIQLShangChenPanel");
  const auto page = window->MyGameObj->GetComponent<UIQLShangChenPanel>()->obj2;
  ASSERT_EQ(page->objMap.size(), 3u);
  const Color empty{0.3019608f, 0.2627451f, 0.3764706f, 1};
  for (const auto& slot : page->objMap) {
    EXPECT_TRUE(slot->allObjHide.at(0)->IsActiveSelf());
    EXPECT_FALSE(slot->imgMan->GetNode().IsActiveSelf());
    EXPECT_EQ(slot->imgPZ->color, empty);
  }
  EXPECT_EQ(page->txCiShu->text, "剩余次数: 10 / 10");
  EXPECT_EQ(page->txTime->text, "自动刷新时间: 00:01:30");  // this client counts nothing down

  Reply(mall::Spirits, "1#3#1/0/2/1,2,3,4/1/1/0.2/0/5/1,2,3,4/1/2/0.3/0/4/1,2,3,4/1/3/0#90#2#0");
  Run(1.1);
  for (const auto& slot : page->objMap) {
    EXPECT_FALSE(slot->allObjHide.at(0)->IsActiveSelf());
    EXPECT_EQ(slot->txNum->text, "x1");
  }
  // Two refreshes are left, so the next one costs (11 - 2) × 1000 = 9000.
  EXPECT_EQ(page->txCount->text, "x9000");
  // The third slot hands over its index, counted from 0, and the quality 4 of its spirit; the
  // purchase dialog then opens on them.
  page->objMap[2]->OnSelectClick();
  EXPECT_EQ(Spirits().buyIndex, 2);
  EXPECT_EQ(Mall().mData.ItemType, 3);
  EXPECT_EQ(Mall().mData.PingZhiLv, 4);
  WaitFor("UIQLShangChengItemPanel");

  UIManagerTools::Instance().CloseUIQLShangChengItemPanel();
  UIManagerTools::Instance().CloseUIQLShangChenPanel();
  Run(0.1);
  Reply(mall::Spirits, two);  // no page is left to fill
  // The closed page must have removed its listener, or the reply just received would reach a page
  // that is gone.
  EXPECT_FALSE(Spirits().OnAllDataChange.HasListeners());
}

/// The server's answers, with the user's own id in front.
class MallServer : public UserServerTest {
 protected:
  // The opcode is fixed here, so a test passes Ask just a sub-code and the fields behind the user
  // id.
  MallServer() : UserServerTest(op::Mall) {}
};

TEST_F(MallServer, RefusalsChangeNothing) {
  Ask(mall::AskCounts);  // the newcomer's gift: soul jade and merit
  const struct {
    int sub;
    const char* fields;
    const char* answer;
  } refusals[] = {
      {mall::ExchangeMerit, "0", "16/1 1;0"},
      {mall::ExchangeMerit, "100000000", "16/1 1;0"},
      {mall::ExchangeMerit, "25001", "16/1 1;0"},
      {mall::ExchangeGold, "6", "16/15 1;0"},
      {mall::ExchangeMaterial, "18012;1", "16/33 4;0"},
      {mall::ExchangeMaterial, "18003;1", "16/33 4;0"},
      {mall::ExchangeMaterial, "18007;0", "16/33 1;0"},
      {mall::ExchangeMaterial, "18007;2", "16/33 2;0"},  // ten iron pay for one
      {mall::OpenRandomChest, "", "16/7 3;0;0"},
      {mall::OpenChosenChest, "1018", "16/9 3;0;0"},
      {mall::BuySpirit, "3", "16/25 2;0"},
      {mall::BuySpirit, "x", "16/25 1;0"},
      {mall::AttachSpirit, "1018;100001", "16/27 1;0"},  // not owned
      {mall::AttachSpirit, "1009;100001", "16/27 1;0"},  // owned, of too low a quality
      {mall::AttachSpirit, "1000;100001", "16/27 3;0"},  // no such spirit
      {mall::DetachSpirit, "1000;100001", "16/29 2;0"},
      {mall::DeleteSpirit, "100001", "16/31 1;0"},
  };
  // The fields are printed when a row fails. All rows run on the same account, which works because
  // no refusal may change anything; the counts asked for next confirm it for the chests.
  for (const auto& [sub, fields, answer] : refusals) EXPECT_THAT(Ask(sub, fields), ElementsAre(answer)) << fields;
  EXPECT_THAT(Ask(mall::AskCounts), ElementsAre("16/11 2021,0;2022,0"));
  // A negative gift takes gold stones away, so that the refresh can no longer be paid for and is
  // refused with 2.
  Give(item::GoldStone, -100);
  EXPECT_THAT(Ask(mall::RefreshPool), ElementsAre("16/21 2;0"));
}

TEST_F(MallServer, ChestsAreBoughtThenOpenedAfterTheCounts) {
  Ask(mall::AskCounts);
  Give(mall::SoulJade, -100);  // of a newcomer's 250, what pays a chosen chest and a random one
  // 250 less 100 leaves 150 jade; the chest costs 100, so 50 remain. The new jade and chest counts
  // arrive before the result, so the client is up to date when it shows it.
  EXPECT_THAT(Ask(mall::BuyChosenChest), ElementsAre("6/9 2012;0,50", "16/11 2021,0;2022,1", "16/5 2;1"));
  EXPECT_THAT(Ask(mall::BuyChosenChest), ElementsAre("16/5 1;0"));
  EXPECT_THAT(Ask(mall::OpenChosenChest, "1013"), ElementsAre("16/9 3;0;0"));  // quality 4
  // The chest is used up, partner 1018 arrives through 5/8, and outcome 1 follows last.
  EXPECT_THAT(Ask(mall::OpenChosenChest, "1018"), ElementsAre("16/11 2021,0;2022,0", "5/8 1018", "16/9 1;1018;0"));
  Give(mall::SoulJade, 100);
  Ask(mall::BuyChosenChest);
  // Jade goes from 50 to 150, down to 50 for the chest, and up to 100 because 1018 is owned by
  // now: outcome 2 pays 50 jade instead of a partner.
  EXPECT_THAT(Ask(mall::OpenChosenChest, "1018"),
              ElementsAre("16/11 2021,0;2022,0", "6/9 2012;0,100", "16/9 2;1018;50"));
}

TEST_F(MallServer, ASpiritIsBoughtAttachedDetachedAndDeleted) {
  // By the client's price list, ten refreshes cost 1000 up to 10000, 55000 together, and a spirit
  // at most 10000, so 200000 covers the whole test.
  Give(item::GoldStone, 200000);
  const auto state = Ask(mall::AskSpirits);
  ASSERT_EQ(state.size(), 1u);
  EXPECT_THAT(state[0], testing::StartsWith("16/19 1#3#100001/0/"));
  EXPECT_THAT(state[0], testing::HasSubstr("#600#10#0"));
  const auto bought = Ask(mall::BuySpirit, "0");
  ASSERT_EQ(bought.size(), 2u);
  EXPECT_THAT(bought[1], testing::StartsWith("16/25 5;100001/0/"));
  // The order matters: an attached spirit can neither be attached again nor deleted, so it has to
  // be detached before the delete succeeds.
  EXPECT_THAT(Ask(mall::AttachSpirit, "1000;100001"), ElementsAre("16/27 4;0"));
  EXPECT_THAT(Ask(mall::AttachSpirit, "1000;100001"), ElementsAre("16/27 2;0"));
  EXPECT_THAT(Ask(mall::DeleteSpirit, "100001"), ElementsAre("16/31 1;0"));
  EXPECT_THAT(Ask(mall::DetachSpirit, "1000;100001"), ElementsAre("16/29 3;0"));
  EXPECT_THAT(Ask(mall::DeleteSpirit, "100001"), ElementsAre("16/31 2;0"));
  EXPECT_THAT(Ask(mall::PoolTimeUp), ElementsAre("16/23"));

  // Every spirit offered is of a quality from 1 to 5, over the ten refreshes of a day.
  for (int refresh = 0; refresh < 10; ++refresh) {
    EXPECT_THAT(Ask(mall::RefreshPool), testing::Contains("16/21 3;0"));
    const std::string text = Ask(mall::AskSpirits).at(0);
    // The spirits on offer are the third section of the state, and the quality is the third field
    // of each.
    const auto pool = Split(Split(text, '#').at(2), '.');
    ASSERT_EQ(pool.size(), 3u);
    for (const auto spirit : pool) {
      const int quality = ParseInt(Split(spirit, '/').at(2));
      EXPECT_TRUE(quality >= 1 && quality <= 5) << spirit;
    }
  }
  // The ten refreshes are used up, so this one is refused with 1, although the gold would still
  // pay for it.
  EXPECT_THAT(Ask(mall::RefreshPool), ElementsAre("16/21 1;0"));
}

}  // namespace
}  // namespace qiluan
