/*
 * Checks how divine-power books are held, taught to a character and copied. The client tests
 * inject replies, drop book cards on skill slots and read the managers, windows, toasts and
 * requests. The server tests send the same kinds of request and compare the answers. A book's item
 * id, such as 12003, differs from the id of the skill it teaches, such as 3012; character 1000 is
 * the player, the other characters are partners.
 */
#include "FrameWork/res/ObjectManager.h"
#include "FrameWork/ui/QLObjXiangQingManager.h"
#include "FrameWork/ui/UIManager.h"
#include "FrameWork/ui/UIManagerTools.h"
#include "base/Strings.h"
#include "base/TypeOf.h"
#include "devserver/Inventory.h"
#include "game/characters/partners/QLHongYinManager.h"
#include "game/characters/partners/QLHuoBanManager.h"
#include "game/characters/partners/QLHuoBanSelectManager.h"
#include "game/characters/player/QLUserPerManager.h"
#include "game/items/rewards/QLJiangLiManager.h"
#include "game/progression/powers/QLShengTongManager.h"
#include "game/progression/powers/QLShengTongUIManager.h"
#include "game/progression/powers/QLSkillFuKeItemA.h"
#include "game/progression/powers/SkillSlots.h"
#include "game/progression/powers/UIQLGongFaPanel.h"
#include "game/progression/replication/QLSkillChanChuManager.h"
#include "services/account/UserLoginManager.h"
#include "support/ClientTest.h"
#include "support/ServerTest.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int ZhiWei = 1013;      // Quality 4, with two active skills of its own.
constexpr int QingLuan = 1017;    // Immortal.
constexpr int LingShuang = 1009;  // Quality 3.

QLShengTongManager& Powers() { return QLShengTongManager::Instance(); }

/// A new player in the game, the divine-power window open on the player.
class DivinePowers : public ClientTest {
 protected:
  // Entering the game sends requests and shows toasts of its own. They are taken here, so that a
  // test sees only what it causes itself.
  void SetUp() override {
    ClientTest::SetUp();
    EnterGame();
    session->TakeSent();
    session->TakeToasts();
  }

  /// What was sent since the last call, of those opcodes, with "uid" for the user id.
  std::vector<std::string> Sent(std::initializer_list<int> opCodes = {op::DivinePowers, op::Partners, op::Items}) {
    // This empties the whole queue. Messages of other opcodes are dropped for good and cannot be
    // asked for by a later call.
    auto messages = session->TakeSent();
    std::erase_if(messages, [&](const NetMsg& message) { return !Contains(opCodes, message.opCode); });
    auto texts = Summaries(messages);
    for (auto& text : texts) text = ReplaceAll(text, std::to_string(UserLoginManager::Instance().GetUserID()), "uid");
    return texts;
  }

  UIQLGongFaPanel& OpenWindow() {
    UIManagerTools::Instance().OpenUIQLGongFaPanel();
    // The window is not there at once after the request to open it, so the lookup has to wait. The
    // reference returned is good only while the window exists.
    WaitFor("UIQLGongFaPanel");
    return *UIManager::Instance().FindWindowByName("UIQLGongFaPanel")->MyGameObj->GetComponent<UIQLGongFaPanel>();
  }

  static std::vector<std::string> Held() {
    std::vector<std::string> books;
    for (const auto& book : Powers().GetAllSTMap())
      books.push_back(fmt::format("{}x{}", book->ShengTongId, book->Count));
    return books;
  }
};

TEST_F(DivinePowers, TheBooksHeldChangeOnlyByTheirCounts) {
  int replaced = 0;
  int changed = 0;
  Powers().OnYongYouShengTongAllDataChange.Add(&Root(), [&] { ++replaced; });
  Powers().OnShengTongDataChange.Add(&Root(), [&] { ++changed; });

  // The first count of a repeated book wins and an entry that is no number is skipped.
  Receive(op::DivinePowers, 1, "12003,2;12003,5;x;12007,1");
  EXPECT_THAT(Held(), ElementsAre("12003x2", "12007x1"));
  // 99999 is no known book and 12008 has no count, so nothing usable is left. Then, as with the
  // bare 0 after it, the books held stay and no replacement is raised.
  Receive(op::DivinePowers, 1, "99999,1;12008");
  Receive(op::DivinePowers, 1, "0");
  EXPECT_THAT(Held(), ElementsAre("12003x2", "12007x1"));
  EXPECT_EQ(replaced, 1);

  Receive(op::DivinePowers, 4, "12003,7");
  // A count of 0 removes the book. The next one, 12050, is not held, and its count does not add
  // it.
  Receive(op::DivinePowers, 4, "12007,0");
  Receive(op::DivinePowers, 4, "12050,3");
  Receive(op::DivinePowers, 4, "12003");
  EXPECT_THAT(Held(), ElementsAre("12003x7"));
  EXPECT_EQ(Powers().GetShengTongYongYouCountById(12003), 7);
  EXPECT_EQ(Powers().GetShengTongYongYouCountById(12007), 0);
  // Three of the four count messages raise a change, and three requests for the whole list go out;
  // the one without a count changes nothing.
  EXPECT_EQ(changed, 3);
  EXPECT_THAT(Sent(), ElementsAre("11/0 uid", "11/0 uid", "11/0 uid"));

  Receive(op::DivinePowers, 4, "12003,0");
  // With the last book removed by its count, the 0 finds an empty list and leaves it empty.
  Receive(op::DivinePowers, 1, "0");
  EXPECT_THAT(Held(), IsEmpty());
}

TEST_F(DivinePowers, LearntSkillsReachTheLoadoutAndThePartnersRecord) {
  auto& player = QLUserPerManager::Instance();
  const struct {
    int subCode;
    const char* text;
    std::vector<int> playerSkills, loadout;
    const char* zhiWeiLearnt;
  } cases[] = {
      {3, "1000;3012/3001/3012", {3012, 3001}, {3012, 3001}, "0"},
      {7, "1000;0", {3012, 3001}, {3012, 3001}, "0"},
      {3, "1000;0", {0}, {0}, "0"},  // This reply has no word for none.
      {7, "1000;3001/3002", {3001, 3002}, {3001, 3002}, "0"},
      {3, "1013;3093/3093", {3001, 3002}, {3093}, "3093"},
      {7, "1013;0", {3001, 3002}, {}, "0"},
      {7, "1013;3143/3093", {3001, 3002}, {3143, 3093}, "3143/3093"},
      {3, "1013", {3001, 3002}, {3143, 3093}, "3143/3093"},
  };
  // The rows build on each other. Repeated skills are dropped, so 3012/3001/3012 becomes two.
  // Opcode 11 takes 0 literally, as a skill, whereas a partner reply with 0 leaves the player's
  // skills alone and clears a partner's. A reply without a skill field changes nothing. The
  // loadout follows whichever character was named last, but the player's own list changes only for
  // 1000.
  for (const auto& [subCode, text, playerSkills, loadout, zhiWeiLearnt] : cases) {
    Receive(subCode == 3 ? op::DivinePowers : op::Partners, subCode, text);
    EXPECT_EQ(player.GetSkillMap(), playerSkills) << text;
    EXPECT_EQ(Powers().addSkillMap, loadout) << text;
    EXPECT_EQ(QLHuoBanManager::Instance().GetHuoBanData(ZhiWei)->SkillAddMap, zhiWeiLearnt) << text;
  }
  // The partner's next fighter has the skill.
  EXPECT_THAT(QLHuoBanManager::Instance().GetAllHuoBanSkill(ZhiWei), ElementsAre(3131, 3132, 3133, 3143, 3093));
  // Three requests match the three usable replies of sub-code 3; neither the partner replies nor
  // the malformed one asks for the books.
  EXPECT_THAT(Sent({op::DivinePowers}), ElementsAre("11/0 uid", "11/0 uid", "11/0 uid"));
}

TEST_F(DivinePowers, EditingACharacterTakesItsDefaultSkillsAndAsksForTheRest) {
  Powers().SetMainId(PlayerId);
  // The player has no default skills: all three count as learnt and may be replaced.
  EXPECT_THAT(Powers().moRenSkillMap, IsEmpty());
  EXPECT_THAT(Powers().addSkillMap, ElementsAre(3001, 3002, 3003));

  // An immortal partner's skills depend on its seal level; level 2 selects 3171, 3172 and 3174.
  QLHongYinManager::Instance().allHuoBanMap[QingLuan] = 2;
  Powers().SetMainId(QingLuan);
  EXPECT_THAT(Powers().moRenSkillMap, ElementsAre(3171, 3172, 3174));
  EXPECT_THAT(QLUserPerManager::Instance().GetSkillMap(), ElementsAre(3001, 3002, 3003));
  EXPECT_EQ(Powers().GetCurIdPingZhiLv(), 5);

  // The list for level 2 has only two skills, so it is logged as an error and the loadout ends up
  // empty instead of half filled.
  QLHuoBanManager::Instance().GetHuoBanData(QingLuan)->SkillStrMap = "1,11/12/13;2,21/22";
  Powers().SetMainId(QingLuan);
  EXPECT_THAT(errors.Take(), ElementsAre("21/22"));
  EXPECT_THAT(Powers().GetAllItemSkillMap(), IsEmpty());
  Powers().SetMainId(1020);  // Not owned.
  // Quality 5 is left from 1017, as a partner not owned does not replace it.
  EXPECT_EQ(Powers().GetCurIdPingZhiLv(), 5);
  // 1017 was set twice but asked for once, and 1020 not at all.
  EXPECT_THAT(Sent({op::Partners}), ElementsAre("5/6 uid;1000", "5/6 uid;1017"));
}

TEST_F(DivinePowers, TheWindowEditsOnlyACharacterMet) {
  OpenWindow();
  session->TakeToasts();
  auto& picker = QLHuoBanSelectManager::Instance();
  // SetMainId only proposes a character and OnEndIdSelect decides. For one not met, the picker
  // goes back to the character being edited, so that both managers agree.
  picker.SetMainId(1020);
  picker.OnEndIdSelect();
  EXPECT_THAT(session->TakeToasts(), ElementsAre("尚未结识这位伙伴"));
  EXPECT_EQ(Powers().CurentSetMainId, PlayerId);
  EXPECT_EQ(picker.CurMainHuoBanId, PlayerId);
  picker.SetMainId(ZhiWei);
  picker.OnEndIdSelect();
  EXPECT_EQ(Powers().CurentSetMainId, ZhiWei);
}

TEST_F(DivinePowers, AnActiveSkillIsRefusedBesideTwoOthers) {
  const struct {
    std::vector<int> loadout;
    int skill;
    bool refused;
  } cases[] = {
      {{}, 3012, false},
      {{3131, 3132}, 3012, false},
      {{3131, 3132, 3133}, 3012, true},
      {{3131, 3132, 3133}, 3093, false},
      {{3131, 3132, 3133}, 3001, false},
      {{3131}, 9999, true},
      {{9999, 3132}, 3012, false},
  };
  for (const auto& [loadout, skill, refused] : cases) {
    // With 3131 and 3132 there is still room for the active skill 3012; with 3133 as well there is
    // not. Skills that are not active, such as 3093, always pass. A skill without a row is refused
    // when it is to be added, but does not block others when it is already in the loadout.
    Powers().SetMoRenList(loadout);
    // Emptied so that a row tests its defaults alone.
    Powers().SetAddSkillList({});
    EXPECT_EQ(Powers().IsHaveMoreTwoZhuDongSkill(skill), refused) << skill;
  }
}

TEST_F(DivinePowers, ADropIsSpentOnlyWhereTheRulesAllow) {
  UIQLGongFaPanel& window = OpenWindow();
  const auto card = window.itemTf->Child(0)->GetComponent<UiShengTongItem>();
  const auto slot = window.allPointItem.at(3)->GetComponent<UIQLShowSkillMapItem>();
  int asked = 0;
  Powers().OnJiNengShuXiaoHao.Add(&Root(), [&] { ++asked; });
  using skillSlot::Free, skillSlot::Locked;
  constexpr int Held = skillSlot::Skill;
  const struct {
    int character;
    std::vector<int> defaults, learnt;
    int index, state, slotSkill, bookSkill;
    const char* toast;
    int use, replaced;
  } cases[] = {
      {ZhiWei, {3131, 3132, 3133}, {}, 2, Free, 0, 3093, "无法替换技默认技能", -1, 0},
      {PlayerId, {}, {3001, 3093}, 3, Free, 0, 3093, "当前技能的对象已经学习过了...", -1, 0},
      {PlayerId, {3093}, {}, 3, Free, 0, 3093, "无法替换技默认技能", -1, 0},
      {LingShuang, {3091}, {}, 3, Locked, 0, 3143, "当前角色不支持替换技能...", -1, 0},
      {999, {}, {}, 3, Free, 0, 3143, "当前角色不支持替换技能...", -1, 0},
      {ZhiWei, {3131, 3132, 3133}, {}, 3, Locked, 0, 3012, "", 0, 0},
      {ZhiWei, {3131, 3132, 3133}, {}, 3, Free, 0, 3012, "无法学习两个以上的主动技能...", -1, 0},
      {ZhiWei, {3131, 3132, 3133}, {}, 3, Free, 0, 3093, "", 1, 0},
      {ZhiWei, {3131, 3132}, {3012}, 3, Held, 3012, 3052, "", 2, 12003},
      {ZhiWei, {3131, 3132, 3133}, {3093}, 3, Held, 3093, 3012, "无法学习两个以上的主动技能...", -1, 0},
      {ZhiWei, {3131, 3132, 3133}, {9999}, 3, Held, 9999, 3012, "无法学习两个以上的主动技能...", -1, 0},
      {ZhiWei, {3131, 3132, 3133}, {9999}, 3, Held, 9999, 3143, "", 2, 0},
  };
  // Expected use: -1 is refused, 0 met a locked slot, 1 fills a free slot, 2 replaces a learnt
  // skill. A slot index below the number of defaults is a default's slot, hence the refusal at
  // index 2 with three defaults. Replacing 3012 reports its book 12003; 9999 has no book and
  // reports 0.
  for (const auto& [character, defaults, learnt, index, state, slotSkill, bookSkill, toast, use, replaced] : cases) {
    Powers().DisposeSaveData();
    // Set to -1, so that a refusal, which leaves it untouched, can be told from 0, the locked
    // slot.
    Powers().CurUsedStateLv = -1;
    // Set directly, because SetMainId would load the character's own skills and send a request.
    Powers().CurentSetMainId = character;
    Powers().SetMoRenList(defaults);
    Powers().SetAddSkillList(learnt);
    slot->index = index;
    // The state is checked before the limit on active skills: book skill 3012 on a locked slot
    // gives no toast, while on a free one it is refused as a third active skill.
    slot->lvMap = state;
    slot->skillId = slotSkill;
    Powers().CurPointEnterSkillItem = slot;
    Powers().CurDragShengTongData = MakeRef<QLShengTongData>(QLShengTongData{.ShengTongId = 1, .SkillId = bookSkill});
    asked = 0;
    card->OnMyDragEnd();
    const std::vector<std::string> toasts = session->TakeToasts();
    EXPECT_EQ(toasts, std::string(toast).empty() ? std::vector<std::string>() : std::vector<std::string>{toast})
        << character << " " << bookSkill;
    EXPECT_EQ(Powers().CurUsedStateLv, use) << bookSkill;
    EXPECT_EQ(Powers().CurFuGaiShengTongId, replaced) << bookSkill;
    // The confirmation is asked for only when a book would really be spent, in a free slot or over
    // a learnt skill.
    EXPECT_EQ(asked, use > 0 ? 1 : 0) << bookSkill;
    // The dragged book is let go whatever the outcome, or the next drop would use it again.
    EXPECT_EQ(Powers().CurDragShengTongData, nullptr);
  }

  // Without a slot or a book being dragged, a drop is no drop.
  asked = 0;
  Powers().CurPointEnterSkillItem = nullptr;
  Powers().CurDragShengTongData = MakeRef<QLShengTongData>(QLShengTongData{.SkillId = 3093});
  card->OnMyDragEnd();
  Powers().CurPointEnterSkillItem = slot;
  // No new book was picked up: the drop before already let go of it, so this one has a slot and no
  // book.
  card->OnMyDragEnd();
  EXPECT_EQ(asked, 0);
  EXPECT_THAT(session->TakeToasts(), IsEmpty());
}

TEST_F(DivinePowers, AnEmptiedSlotForgetsItsSkillAndAStrangeStateLooksLocked) {
  UIQLGongFaPanel& window = OpenWindow();
  const auto slot = window.allPointItem.at(0)->GetComponent<UIQLShowSkillMapItem>();
  ASSERT_EQ(slot->skillId, 3001);
  // State 4 is unknown. The slot falls back to the locked look and drops the skill it was given,
  // so that a later drop cannot act on it.
  slot->ShowImg("", 3001, 4, 0);
  EXPECT_EQ(slot->skillId, 0);
  EXPECT_TRUE(slot->suoObj->IsActiveSelf());
  EXPECT_FALSE(slot->addImgObj->IsActiveSelf());
  EXPECT_FALSE(slot->imgManObj->IsActiveSelf());
  slot->ShowImg("", 9999, 1, 0);  // A skill without a row has no badge.
  EXPECT_FALSE(slot->objPz->IsActiveSelf());
  EXPECT_EQ(slot->skillId, 9999);
}

TEST_F(DivinePowers, TheCardsPoolAtMostElevenAndShowNothingWithoutBooks) {
  std::vector<std::string> books;
  for (int id = 12001; id <= 12014; ++id) books.push_back(fmt::format("{},1", id));
  Receive(op::DivinePowers, 1, Join(books, ";"));
  UIQLGongFaPanel& window = OpenWindow();
  auto& cards = QLShengTongUIManager::Instance();
  EXPECT_EQ(cards.allLoad.size(), 14u);
  EXPECT_EQ(Powers().GetAllSTMap().front()->PingZhiLv, 4);
  int selected = 0;
  cards.OnSelectClick.Add(&Root(), [&](int) { ++selected; });
  // No book has quality 5, so all fourteen cards leave the list. Eleven go to the pool for reuse
  // and the other three are not kept. With no card left, none is selected and no selection is
  // raised.
  cards.LoadOneTypeItem(window.itemTf, 5);
  EXPECT_THAT(cards.allLoad, IsEmpty());
  EXPECT_EQ(cards.poolMap.size(), 11u);
  EXPECT_EQ(selected, 0);
}

TEST_F(DivinePowers, AReplicationResultIsToldAndRefreshes) {
  Receive(op::DivinePowers, 6, "4;2030");
  // Item 1 has no name to show, so there is no toast; only the first and third replies give one.
  Receive(op::DivinePowers, 6, "4;1");
  Receive(op::DivinePowers, 6, "1;0");
  EXPECT_THAT(session->TakeToasts(), ElementsAre("缺少道具: <color=#D410E2>千年参</color>。", "伙伴数据错误..."));
  Receive(op::DivinePowers, 6, "6;99999");
  // The success asks for the books and materials again even though 99999 is no known book; the
  // refusals before it asked for nothing.
  EXPECT_THAT(Sent(), ElementsAre("11/0 uid", "6/10 uid"));
  Receive(op::DivinePowers, 6, "6;12012");
  // 12012 is the only reward, so the unknown book added none.
  EXPECT_THAT(QLJiangLiManager::Instance().GetAllMap(), ElementsAre(testing::Field(&QLJiangLiData::Id, 12012)));
  Receive(op::DivinePowers, 6, "6");
  EXPECT_THAT(errors.Take(), ElementsAre("数据出错了..."));
}

TEST_F(DivinePowers, AReplicationSlotChoosesOnlyASkill) {
  const Handle<Node> node = ObjectManager::Instance().LoadInstaObj(
      "Assets/GameCS/QiluanXianlv/Res/qlfight/UIQLSkillChanChuItem.prefab", Root().uiWindRoot);
  const auto slot = node->GetComponent<UIQLSkillChanChuItem>();
  // The slot gets a step to start before it is used.
  Step();
  std::vector<int> chosen;
  auto& replication = QLSkillChanChuManager::Instance();
  replication.OnSelectShow.Add(&Root(), [&](int index) { chosen.push_back(index); });
  // This slot has no skill, as -1 says, so clicking it chooses nothing.
  slot->ShowImg("", -1, 2, 1);
  slot->btnSelectClick->onClick.Raise();
  // With a skill the click reports the slot's index, 2, and makes the skill the current one.
  slot->ShowImg("Assets/GameCS/QiluanXianlv/Res/skills/skill3093.png", 3093, 1, 2);
  slot->btnSelectClick->onClick.Raise();
  EXPECT_THAT(chosen, ElementsAre(2));
  EXPECT_EQ(replication.curSkillId, 3093);
  // Six bytes are two Chinese characters in UTF-8, the skill's name at the start of the
  // description.
  EXPECT_EQ(QLObjXiangQingManager::Instance().strMap.substr(0, 6), "剑心");
}

TEST_F(DivinePowers, TheReplicationWindowMarksOnlyASlotItHas) {
  UIManagerTools::Instance().OpenUIQLChanChuJiNengPanel();
  WaitFor("UIQLChanChuJiNengPanel");
  Step();
  const auto window = UIManager::Instance().FindWindowByName("UIQLChanChuJiNengPanel")->MyGameObj;
  const auto& marks = window->GetComponent<QLSkillFuKeItemA>()->allMapSelect;
  auto& picker = QLHuoBanSelectManager::Instance();
  picker.SetMainId(ZhiWei);
  picker.OnEndIdSelect();
  ASSERT_TRUE(marks.at(0)->IsActiveSelf());
  // The text is skill;slot. The window has no slot 9, so the mark on the first slot goes out and
  // no other lights up, but the skill is still taken.
  QLSkillChanChuManager::Instance().SetSkillId("3132;9");
  EXPECT_TRUE(std::ranges::none_of(marks, [](const Handle<Node>& mark) { return mark->IsActiveSelf(); }));
  EXPECT_EQ(QLSkillChanChuManager::Instance().curSkillId, 3132);
}

using DivinePowerServer = ServerTest;

TEST_F(DivinePowerServer, TeachesABookOnlyWithinTheRules) {
  const auto peer = Connect();
  const std::string uid = std::to_string(LogIn(*peer));
  const auto ask = [&](int opCode, int subCode, const std::string& text) {
    return Summaries(Ask(*peer, {opCode, subCode, uid + text}));
  };
  // The fields are the character, the use (1 for a free slot, 2 for a replacement), the book, and
  // the book whose skill is replaced or 0.
  const auto spend = [&](const std::string& text) { return ask(op::DivinePowers, 2, ";" + text); };

  for (const char* refused : {"1014;1;12022;0", "1009;1;12022;0", "1013;1;12001;0", "1013;1;12099;0", "1013;1;12007;0",
                              "1000;2;12003;12001", "1000;2;12003;0", "1000;0;12003;0", "1000;1;12003"}) {
    // A refusal has no answer at all. Among the cases are a partner not owned, one of too low a
    // quality, a replacement that names nothing to replace, use 0, and a request with its last
    // field missing.
    EXPECT_THAT(spend(refused), IsEmpty()) << refused;
  }
  // The skill goes into the player's fourth slot, and one of the two copies of 12003 is spent.
  EXPECT_THAT(spend("1000;1;12003;0"), ElementsAre("11/3 1000;3001/3002/3003/3012", "11/4 12003,1"));
  EXPECT_THAT(spend("1000;1;12003;0"), IsEmpty()) << "had already";
  EXPECT_THAT(spend("1000;1;12022;0"), IsEmpty()) << "no slot is free";
  // 3143 takes the place of 3012. The replaced book is not given back: 12003 still stands at 1 in
  // the list below.
  EXPECT_THAT(spend("1000;2;12022;12003"), ElementsAre("11/3 1000;3001/3002/3003/3143", "11/4 12022,0"));
  EXPECT_THAT(spend("1013;1;12022;0"), IsEmpty()) << "the book is gone";
  EXPECT_THAT(spend("1013;1;12012;0"), ElementsAre("11/3 1013;3093", "11/4 12012,1"));

  // The skills taught are kept by the server and come back when asked for. A partner without any
  // is answered with 0, one not owned not at all.
  EXPECT_THAT(ask(op::Partners, 6, ";1013"), ElementsAre("5/7 1013;3093"));
  EXPECT_THAT(ask(op::Partners, 6, ";1017"), ElementsAre("5/7 1017;0"));
  EXPECT_THAT(ask(op::Partners, 6, ";1014"), IsEmpty());
  // 12022 has been used up and is left out of the list, not sent with a count of 0.
  EXPECT_THAT(Summaries(Ask(*peer, {op::DivinePowers, 0, std::stoi(uid)})),
              ElementsAre("11/1 12003,1;12007,1;12012,1;12033,1"));
  EXPECT_THAT(Summaries(Ask(*peer, {op::Attributes, 2, std::stoi(uid)})), ElementsAre("4/3 3001/3002/3003/3143"));
  EXPECT_THAT(Summaries(Ask(*peer, {op::Partners, 0, std::stoi(uid)})).at(0), HasSubstr("1013,1,1,3093"));
  errors.Take();
}

TEST_F(DivinePowerServer, ReplicatesAPartnersSkillForItsMaterialsAtTheShownChance) {
  const auto peer = Connect();
  const int user = LogIn(*peer);
  const auto replicate = [&](const std::string& text) {
    std::vector<std::string> results;
    for (const std::string& answer : Summaries(Ask(*peer, {op::DivinePowers, 5, std::to_string(user) + ";" + text}))) {
      // Only replication results are kept, without their "11/6 " in front; other answers to the
      // request are ignored.
      if (answer.starts_with("11/6 ")) results.push_back(answer.substr(5));
    }
    return results;
  };
  for (const auto& [text, result] : {std::pair{"1000;3001", "1;1000"},
                                     {"1014;3142", "1;1014"},
                                     {"1013;9999", "3;9999"},
                                     {"1013;3131", "2;3131"},
                                     {"1013;3012", "2;3012"},
                                     {"1013;3132", "4;2031"}}) {
    // Result 1 refuses the player and a partner not owned, 3 an unknown skill, 2 a skill this
    // partner cannot have copied, and 4 names the missing material.
    EXPECT_THAT(replicate(text), ElementsAre(result)) << text;
  }

  // An immortal partner's skills are those of the seal level it bears.
  server.GetWorld().store.WriteRecord(user, "devserver::SoulSeals", R"({"levels":[{"id":1017,"level":2}]})");
  EXPECT_THAT(replicate("1017;3173"), ElementsAre("2;3173"));
  // 3174 belongs to seal level 2, so the request gets as far as the materials and fails there,
  // while 3173 is refused before.
  EXPECT_THAT(replicate("1017;3174"), ElementsAre("4;2032"));

  // Enough for three copies of 凌霜's 凝霜剑气, of quality 3.
  server.GetWorld().store.WriteRecord(user, TypeOf<devserver::Inventory>().name,
                                      R"({"holdings":[{"id":2030,"count":1800},{"id":2025,"count":1800}]})");
  int made = 0;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const auto results = replicate("1009;3092");
    // Either outcome is valid, as success is a matter of chance: 5 is a failed attempt and 6
    // brings the book.
    ASSERT_THAT(results, ElementsAre(testing::AnyOf("5;0", "6;12011")));
    made += results.front() == "6;12011";
  }
  // 1800 of each material are 600 per attempt. After three attempts none is left, however many
  // succeeded, so a failure costs the materials too.
  EXPECT_THAT(replicate("1009;3092"), ElementsAre("4;2030"));
  const std::string held = Summaries(Ask(*peer, {op::DivinePowers, 0, user})).at(0);
  // The count held must equal the successes seen; without any, the book must not be listed at all.
  if (made == 0) {
    EXPECT_THAT(held, testing::Not(HasSubstr("12011,")));
  } else {
    EXPECT_THAT(held, HasSubstr(fmt::format("12011,{}", made)));
  }
}

}  // namespace
}  // namespace qiluan
