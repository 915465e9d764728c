/*
 * Feeds server answers to a logged-in client and works the expedition window by hand, then checks
 * the state, toasts and requests that follow. The fixture enters the game and empties what login
 * left behind, so that a test sees its own effects. Answers arrive as text through Receive, pass
 * into singleton managers and come out as fields, queued rewards or new requests. Requests, Toasts
 * and errors.Take hand over what has gathered and empty it, so the order of the checks matters.
 */
#include "FrameWork/ui/RemindMsgManager.h"
#include "FrameWork/ui/UIManager.h"
#include "FrameWork/ui/UIManagerTools.h"
#include "base/Strings.h"
#include "game/characters/expeditions/ExpeditionPanels.h"
#include "game/characters/expeditions/QLXianLvLieDuiObj.h"
#include "game/characters/expeditions/QLXianLvManager.h"
#include "game/characters/partners/QLHuoBanSelectManager.h"
#include "game/items/ItemMessages.h"
#include "game/items/forging/ForgingMessages.h"
#include "game/items/rewards/QLJiangLiManager.h"
#include "game/progression/replication/QLSkillChanChuManager.h"
#include "services/account/UserLoginManager.h"
#include "support/ClientTest.h"
#include "support/ServerTest.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Strings = std::vector<std::string>;

class Expeditions : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    EnterGame();
    TakeRequests();
    session->TakeToasts();
  }

  /// The requests of the expeditions since the last call, with "uid" for the user id.
  Strings Requests() {
    // Requests with another prefix are dropped for good here, as TakeRequests has already emptied
    // the list. With user id 7, "14/2 7" comes back as "14/2 uid".
    auto requests = TakeRequests();
    std::erase_if(requests, [](const std::string& request) { return !request.starts_with("14/"); });
    for (auto& request : requests) {
      request = ReplaceAll(request, std::to_string(UserLoginManager::Instance().GetUserID()), "uid");
    }
    return requests;
  }
  Strings Toasts() { return session->TakeToasts(); }

  // Waits for the window before looking it up, because the node and its panel are dereferenced at
  // once. The party part is then switched on and initialised directly instead of through a click,
  // and kept in `party`.
  QLXianLvLieDuiObj& OpenParty() {
    UIManagerTools::Instance().OpenUIQLXianLvPanel();
    WaitFor("UIQLXianLvPanel");
    Run(0.1);
    const auto window =
        UIManager::Instance().FindWindowByName("UIQLXianLvPanel")->MyGameObj->GetComponent<UIQLXianLvPanel>();
    window->obj2->SetActive(true);
    party = window->obj2->GetComponent<QLXianLvLieDuiObj>();
    party->Init();
    return *party;
  }

  static QLXianLvManager& Expedition() { return QLXianLvManager::Instance(); }

  Handle<QLXianLvLieDuiObj> party;
};

// The fields are, in order, State, MapId, TimeC and the party, whose five places hold a partner id
// or 0 for an empty one.
TEST_F(Expeditions, TheStateNeedsFourFields) {
  int raised = 0;
  Expedition().OnServerData.Add([&] { ++raised; });
  Receive(op::Forging, forging::Expedition, "1;1;300;1009,0,0,0,1005");
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(Expedition().State, 1);
  EXPECT_EQ(Expedition().MapId, 1);
  EXPECT_EQ(Expedition().TimeC, 300);
  EXPECT_THAT(Expedition().GetAllManMap(), ElementsAre(1009, 0, 0, 0, 1005));

  // Three fields and five fields are both refused whole: the text is reported, OnServerData stays
  // silent, and TimeC keeps 300 instead of turning 0.
  for (const char* text : {"0;0;0", "0;0;0;0,0,0,0,0;1"}) {
    Receive(op::Forging, forging::Expedition, text);
    EXPECT_THAT(errors.Take(), ElementsAre(text));
  }
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(Expedition().TimeC, 300);

  // A party of three places is reported as an error, yet its split ids are still returned.
  Expedition().ListLieDui = "1009,0,1005";
  EXPECT_THAT(Expedition().GetAllManMap(), ElementsAre(1009, 0, 1005));
  EXPECT_THAT(errors.Take(), ElementsAre("ListLieDui is error"));
}

// The first field is the result code. Departure code 5 and claim code 4 mean success and ask for
// the state again with 14/2; the other codes at most toast, and the unlisted 6 and 0 pass in
// silence. "4;" is accepted because its empty second field still counts as a field.
TEST_F(Expeditions, DepartureAndClaimAnswersToastAndAskAgainOnSuccess) {
  const struct {
    int subCode;
    const char* text;
    Strings toasts;
    Strings requests;
  } cases[] = {
      {forging::Departed, "1;0", {"数据错误..."}, {}},
      {forging::Departed, "2;0", {"队列状态错误..."}, {}},
      {forging::Departed, "3;0", {"区域设置错误..."}, {}},
      {forging::Departed, "4;0", {"伙伴队列错误..."}, {}},
      {forging::Departed, "5;0", {"队列冒险设置成功了..."}, {"14/2 uid"}},
      {forging::Departed, "6;0", {}, {}},
      {forging::Claimed, "1;0", {"队列状态错误..."}, {}},
      {forging::Claimed, "2;0", {"队列数据错误..."}, {}},
      {forging::Claimed, "3;20", {"时间错误..."}, {}},
      {forging::Claimed, "4;", {}, {"14/2 uid"}},
      {forging::Claimed, "0;0", {}, {}},
  };
  for (const auto& [subCode, text, toasts, requests] : cases) {
    Receive(op::Forging, subCode, text);
    Run(0.1);
    EXPECT_EQ(Toasts(), toasts) << subCode << " " << text;
    EXPECT_EQ(Requests(), requests) << subCode << " " << text;
  }
  // Without a semicolon there is one field, so "5" is an error and sends nothing, although 5 is
  // the success code of a departure.
  for (int subCode : {forging::Departed, forging::Claimed}) {
    Receive(op::Forging, subCode, "5");
    EXPECT_THAT(errors.Take(), ElementsAre("5"));
  }
  EXPECT_THAT(Requests(), IsEmpty());
}

TEST_F(Expeditions, AClaimQueuesEachGoodOnce) {
  const auto& rewards = QLJiangLiManager::Instance();
  const size_t before = rewards.GetAllMap().size();
  // 2001 is queued with 5 and 2003 with 10. The second 2001 is dropped, not added up to 12;
  // "2004,1,1" has three parts and is skipped without a word; "2005,x" has no numeric count and is
  // reported.
  Receive(op::Forging, forging::Claimed, "4;2001,5/2003,10/2001,7/2004,1,1/2005,x");
  EXPECT_THAT(errors.Take(), ElementsAre("R2CXianLvLingQu:2005,x"));
  // Stops the test here if the queue is too short, since the next lines index past `before`.
  ASSERT_EQ(rewards.GetAllMap().size(), before + 2);
  EXPECT_EQ(rewards.GetAllMap()[before].Id, 2001);
  EXPECT_EQ(rewards.GetAllMap()[before].Count, 5);
  EXPECT_EQ(rewards.GetAllMap()[before + 1].Id, 2003);
  EXPECT_THAT(Requests(), ElementsAre("14/2 uid"));
}

TEST_F(Expeditions, APickMustBeAnOwnedPartnerNotYetInTheParty) {
  auto& party = OpenParty();
  Requests();
  auto& picker = QLHuoBanSelectManager::Instance();
  // Four picks for place 3 give three toasts: 1000 is the main character, 1018 is not owned, the
  // first 1009 goes in, and the second is already there.
  Expedition().indexSele = 3;
  for (int id : {1000, 1018, 1009, 1009}) picker.OnMainIdChange.Raise(int{id});
  EXPECT_THAT(Toasts(), ElementsAre("不可以选择主角...", "当前伙伴我们未拥有,不能进入队列中...",
                                    "队列中已经有我们的这个伙伴了..."));
  Expedition().indexSele = 0;
  picker.OnMainIdChange.Raise(1005);
  EXPECT_EQ(party.allItems[3]->id, 1009);

  // Places 0 and 3 are filled by now, and the empty ones are sent as 0, which keeps each partner's
  // position in the list.
  party.btnChuFa->onClick.Raise();
  EXPECT_THAT(Requests(), ElementsAre("14/4 uid;0;1005,0,0,1009,0"));
}

TEST_F(Expeditions, UnderWayThePartShowsTheExpeditionsRegionAndCountsDownTillDisposed) {
  auto& party = OpenParty();
  Expedition().ServerSetData(1, 1, 5, "1009,0,0,0,0");
  // The region chosen in the window differs from the one under way, so Init has to go by the
  // expedition: map id 1 gives map2.png.
  Expedition().curMapId = 0;
  party.Init();
  EXPECT_THAT(party.disTx->text, testing::HasSubstr("天灵州"));
  EXPECT_EQ(party.mapPath, "Assets/GameCS/QiluanXianlv/Res/img/uiprop/map2.png");
  EXPECT_TRUE(party.btnObjs[1]->IsActiveSelf());

  Run(2.1);
  EXPECT_EQ(party.timeC, 3);
  // A second Init during the count must leave it working. The 5.1 seconds that follow outlast it
  // whether it goes on from 3 or starts again from 5.
  party.Init();
  Run(5.1);
  EXPECT_EQ(party.timeC, 0);
  EXPECT_EQ(party.timeTx->text, "00:00:00");
  EXPECT_TRUE(party.btnObjs[2]->IsActiveSelf());

  Expedition().ServerSetData(1, 1, 50, "1009,0,0,0,0");
  party.Init();
  Run(2.1);
  // The count has gone from 50 to 48 by now. A timer that outlived Dispose would take it on to 45
  // in the next three seconds.
  party.Dispose();
  Run(3);
  EXPECT_EQ(party.timeC, 48);
}

TEST_F(Expeditions, AFindCrossesTheMarqueeWhileTheSearchRunsOnItsOwn) {
  int answered = 0;
  QLSkillChanChuManager::Instance().OnSuoSuoYes.Add([&] { ++answered; });
  const auto& rewards = QLJiangLiManager::Instance();
  const auto& messages = *RemindMsgManager::Instance();
  const struct {
    bool isAutomatic;
    const char* text;
    size_t popups;
    const char* marquee;
    int answers;
  } cases[] = {
      {true, "3;2023,2", 0, "探索获得了: 陨铁矿石x2", 1},
      {false, "3;2023,2", 1, "", 1},
      {true, "2;0", 0, "", 1},
      {true, "1;0", 0, "", 0},
      {true, "3;2023", 0, "", 0},
      {true, "3;99,1", 0, "", 1},
  };
  // In automatic mode a find goes to the marquee, otherwise it queues one reward popup. Code 2
  // counts as an answer without a find, while code 1 and a find without a count raise nothing. The
  // unknown item 99 is answered but not shown.
  for (const auto& [isAutomatic, text, popups, marquee, answers] : cases) {
    Expedition().IsZiDong = isAutomatic;
    const size_t queued = rewards.GetAllMap().size();
    answered = 0;
    Receive(op::Items, items::SearchResult, text);
    Run(0.1);
    EXPECT_EQ(rewards.GetAllMap().size(), queued + popups) << text;
    EXPECT_EQ(answered, answers) << text;
    // An empty `marquee` in a case means that the text is not checked, not that it must be empty.
    if (*marquee) EXPECT_EQ(messages.txGD->PlainText(), marquee) << text;
  }
  Toasts();
}

}  // namespace
}  // namespace qiluan
