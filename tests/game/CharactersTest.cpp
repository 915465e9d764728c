/*
 * Feeds server messages through Receive to the singletons that keep the player and the partners,
 * then reads their records back. Growth and titles come first on plain inputs, and later
 * expectations such as 2 * base + 23 rest on that growth rule. The player's tests call StartPlayer
 * before they expect a record, whereas the partner tests fill the roster by message. The
 * singletons carry state from one message to the next, so the order of the Receive calls inside a
 * test matters. The last test logs in on the server side and looks at the answers to line-up
 * requests.
 */
#include "game/characters/QLAtrTools.h"
#include "game/characters/partners/QLHuoBanManager.h"
#include "game/characters/partners/QLHuoBanSkillManager.h"
#include "game/characters/player/QLUserPerManager.h"
#include "game/characters/player/QLUserSaveAtrManager.h"
#include "game/characters/realms/Realms.h"
#include "platform/Files.h"
#include "support/ClientTest.h"
#include "support/ServerTest.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Realms = EngineTest;

// The rows with lv below 10 fit lv * base + 10 * lv + fuLv: 9 and 10 on 100 give 900 + 90 + 10 =
// 1000. At 10 and 20 the rows fit 5 per level, as in 1000 + 50 + 1 = 1051, and at 21 and 40 they
// fit 4. For 81 on 600 the result 45531 lies below 81 * 600 = 48600, so the plain product no
// longer holds there. The last row would overflow an int and expects its maximum instead.
TEST_F(Realms, GrowthFollowsTheBandsAndTheirRounding) {
  const struct {
    int lv, fuLv, base, grown;
  } cases[] = {
      {1, 1, 100, 111},    {1, 1, 0, 11},      {9, 10, 100, 1000},   {10, 1, 100, 1051},
      {20, 10, 100, 2110}, {21, 1, 100, 2185}, {40, 1, 100, 4161},   {41, 1, 100, 4223},
      {50, 1, 100, 5150},  {61, 1, 100, 6222}, {81, 10, 600, 45531}, {81, 10, 2'000'000'000, 2'147'483'647},
  };
  for (auto [lv, fuLv, base, grown] : cases) {
    // LingLiValue is a control: it must come out as 7, which shows that growth leaves it alone.
    CombatValues values{.LingLiValue = 7, .JiChuFaShuFangYuValue = base};
    QLAtrTools::Instance().Grow(values, lv, fuLv);
    EXPECT_EQ(values.JiChuFaShuFangYuValue, grown) << lv;
    EXPECT_EQ(values.LingLiValue, 7);
  }
}

// 境 follows the name up to realm 48 and is gone from 49 on. A sub-level of 0 or 11 reads as 一阶.
// The fallback name is a string of its own, written 练气 where realm 1 has 炼气, and it still obeys
// the suffix rule: 0 gets 境 and 82 doesn't.
TEST_F(Realms, TitlesHaveASuffixOnlyForMortalsAndFallBackOutsideTheRange) {
  const struct {
    int lv, minLv;
    const char* title;
  } cases[] = {{1, 1, "炼气境.一阶"},     {16, 3, "筑基境.三阶"}, {48, 10, "飞升境.十阶"}, {49, 11, "人仙.一阶"},
               {81, 10, "永生仙帝.十阶"}, {0, 0, "练气境.一阶"},  {82, 2, "练气.二阶"}};
  for (auto [lv, minLv, title] : cases) EXPECT_EQ(QLJingJieManager::Instance().GetTitle(lv, minLv), title);
  // The two managers name the last realm differently, 永生仙域 here and 永生仙帝 in the title above, so
  // neither can stand in for the other.
  EXPECT_EQ(QLXiuLianConfigManager::Instance().GetJingJieStr(QLXiuLianType::yongShengXianDi), "永生仙域");
  EXPECT_THAT(QLJingJieManager::Instance().GetAllJingJingName(),
              testing::HasSubstr("<color=#22E210>真气境</color>,<color=#1068E2>聚元境</color>"));
}

class Characters : public ClientTest {
 protected:
  static QLUserPerManager& Player() { return QLUserPerManager::Instance(); }
  static QLHuoBanManager& Partners() { return QLHuoBanManager::Instance(); }

  /// Starts the player's records without a word from the server.
  static void StartPlayer() {
    NetMsgCenter::Instance().Dispose();
    Player().Init(&Root());
  }

  // The fixed 5 is what the player's record later shows as LingXiuValue.
  static Value Realm(int lv, int minLv) { return MakeRef<XiuLianAttributeDto>(XiuLianAttributeDto{{}, lv, minLv, 5}); }
  // Only the first and the last of the five lists vary; "0" is how this text format writes an
  // empty list.
  static Value Roster(const char* common, const char* immortal) {
    return MakeRef<QLAllHuoBanDataMapDto>(QLAllHuoBanDataMapDto{{}, common, "0", "0", "0", immortal});
  }
};

// The second realm is lower than the first on purpose. Growth that started from the already grown
// value would end far above 2 * base + 23, the result for realm 2.3 from the untouched base.
TEST_F(Characters, ThePlayerGrowsFromTheBaseValuesHoweverOftenTheRealmArrives) {
  Receive(op::Cultivation, 1, Realm(9, 9));
  EXPECT_FALSE(Player().GetUserAttribute());

  StartPlayer();
  // Read before a realm arrives, so this is the value without growth.
  const int base = Player().userSaveAtr->ShengMingMaxValue;
  Receive(op::Cultivation, 1, Realm(5, 1));
  Receive(op::Cultivation, 1, Realm(2, 3));
  EXPECT_EQ(Player().userSaveAtr->ShengMingMaxValue, 2 * base + 23);
  EXPECT_EQ(Player().xiuLianAttribute->LingXiuValue, 5);
}

TEST_F(Characters, AResetKeepsWhatTheServerSaidAndNoBonusStaysOnTheLiveRecord) {
  StartPlayer();
  Receive(op::Cultivation, 1, Realm(2, 3));
  Receive(op::Attributes, 1, MakeRef<UserAttribute01Dto>(UserAttribute01Dto{{}, "云游", 7, 9999, 3}));
  Receive(op::Equipment, 3, "1000,13001/0/0/0/0/0");
  const int attack = Player().userSaveAtr->JiChuWuLiGongJiValue;
  // Spoils the live record. The call below must bring it back to the grown attack and put the worn
  // piece's tenth only on the record it returns.
  Player().userSaveAtr->JiChuWuLiGongJiValue *= 3;

  EXPECT_EQ(Partners().GetPlayerAtrByEndChange(PlayerId)->JiChuWuLiGongJiValue, attack + attack / 10);
  const QLUserSelfAtr& live = *Player().userSaveAtr;
  EXPECT_EQ(live.JiChuWuLiGongJiValue, attack);
  // The life value of 9999 is cut to its maximum while the 3 passes unchanged; the next message
  // swaps the two, so both limits are covered.
  EXPECT_EQ(std::tie(live.Name, live.LingTiId, live.ShouYuanValue, live.YuanQiValue),
            std::tuple("云游", 7, live.ShouYuanMaxValue, 3));
  Receive(op::Attributes, 1, MakeRef<UserAttribute01Dto>(UserAttribute01Dto{{}, "云游", 7, 5, 9999}));
  EXPECT_EQ(std::pair(Player().userSaveAtr->ShouYuanValue, Player().userSaveAtr->YuanQiValue),
            std::pair(5, Player().userSaveAtr->YuanQiMaxValue));
}

TEST_F(Characters, ThePlayersSkillsSurviveAnEmptyOrBrokenList) {
  StartPlayer();
  // The repeated 3001 is kept once. None of the next five messages changes the list: an empty
  // text, a part that isn't a number, a number in place of text, a "0" list, and a list for
  // another character.
  Receive(op::Attributes, 3, "3001/3002/3001");
  Receive(op::Attributes, 3, "");
  Receive(op::Attributes, 3, "3005/x");
  Receive(op::Attributes, 3, 3005);
  Receive(op::Partners, 7, "1000;0");
  Receive(op::Partners, 7, "1001;3005");
  EXPECT_THAT(Player().skillMap, ElementsAre(3001, 3002));
  // Just two of the messages above are logged, so some are ignored without an error.
  EXPECT_THAT(errors.Take(), SizeIs(2));

  // A good list replaces the old one instead of adding to it.
  Receive(op::Partners, 7, "1000;7/8/7");
  EXPECT_THAT(Player().skillMap, ElementsAre(7, 8));
}

TEST_F(Characters, TheRosterTakesEachKnownPartnerOnceWithItsTablesQuality) {
  // 9999 is unknown and drops out. The second entry for 1009 must not override the first: realm
  // 2.3 gives 2 * base + 23 below, while 7.7 would give 7 * base + 77.
  Receive(op::Partners, 1, Roster("1009,2,3,0;9999,1,1,0;1001,1,1,0", "1009,7,7,0"));
  Receive(op::Partners, 8, 1009);
  Receive(op::Partners, 8, 1002);
  EXPECT_THAT(Partners().allHuoBanMap,
              ElementsAre(testing::Key(1009), testing::Key(1001), testing::Key(PlayerId), testing::Key(1002)));
  EXPECT_EQ(Partners().GetHuoBanData(1009)->PingZhiLv, 3);

  const int base = QLHuoBanDataManager::Instance().GetData(1009)->JiChuWuLiFangYuValue;
  // Zeroing the returned record must not last, since the next call works the value out again from
  // the table.
  Partners().GetPlayerAtr(1009)->JiChuWuLiFangYuValue = 0;
  EXPECT_EQ(Partners().GetPlayerAtr(1009)->JiChuWuLiFangYuValue, 2 * base + 23);
  EXPECT_FALSE(Partners().GetPlayerAtr(1003));
  EXPECT_THAT(errors.Take(), ElementsAre("1003"));

  Receive(op::Partners, 3, "1002;1003;1001;1009");
  Partners().UpdateHuoBanList(Partners().huoBanMoLingMap);  // Given its own list, it keeps it.
  std::vector<int> lineUp;
  for (const auto& partner : Partners().GetAllSZHuoBanData()) lineUp.push_back(partner->Id);
  // 1003 isn't owned and is left out. The rest come in the roster's order, not in the order of the
  // message.
  EXPECT_THAT(lineUp, ElementsAre(1009, 1001, 1002));
  Receive(op::Partners, 3, "");
  EXPECT_THAT(Partners().GetAllSZIDList(), IsEmpty());
}

TEST_F(Characters, AnImmortalPartnersSkillsFollowItsSeal) {
  Receive(op::Partners, 1, Roster("0", "1017,1,1,9/5"));
  // Each entry is a seal level and its three skills. Until a seal message arrives they count for
  // nothing, so only the partner's own 9 and 5 show.
  Partners().GetHuoBanData(1017)->SkillStrMap = "1,1/2/3;2,4/5/6";
  EXPECT_THAT(Partners().GetAllHuoBanSkill(1017), ElementsAre(9, 5));
  EXPECT_THAT(*Partners().GetMoRenSkill(1017, 1), IsEmpty());

  // 1017 is listed with level 2 and then level 1, and the first one wins. Its skills 4, 5, 6 come
  // before the partner's own 9 and 5, and the shared 5 appears once. The malformed messages that
  // follow must leave this seal in force.
  Receive(op::Partners, 10, "0;0;0,0,0,0,0;1017,2/1017,1/3;0,0,0");
  Receive(op::Partners, 10, "0;0;0,0,0,0,0;0;0,0");
  EXPECT_THAT(errors.Take(), ElementsAre("数据异常"));
  for (const char* broken : {"0;0;0,x,0,0,0;1017,1;0,0,0", "0;0;0,0,0,0,0;1017,1;0,0,"}) {
    Receive(op::Partners, 10, broken);
    EXPECT_THAT(errors.Take(), SizeIs(1)) << broken;
  }
  EXPECT_THAT(Partners().GetAllHuoBanSkill(1017), ElementsAre(4, 5, 6, 9));
  EXPECT_THAT(*Partners().GetMoRenSkill(1017, 1), ElementsAre(1, 2, 3));

  session->TakeSent();
  // The list text opens with 0 whether or not ids follow, so two ids go out as 03001/3002 and an
  // empty list as 0.
  QLHuoBanSkillManager::Instance().ChangeHuoBanSkill(1005, {3001, 3002});
  QLHuoBanSkillManager::Instance().ChangeHuoBanSkill(1005, {});
  EXPECT_THAT(Summaries(session->TakeSent()), ElementsAre("5/4 -1;1005;03001/3002", "5/4 -1;1005;0"));
}

TEST_F(Characters, TheLocalCopyIsWrittenOnlyOverAnExistingFile) {
  const auto& saves = QLUserSaveAtrManager::Instance();
  const auto record = MakeRef<QLUserSelfAtr>();
  record->MeiLiValue = 42;
  saves.Save(record);
  EXPECT_EQ(saves.GetData()->MeiLiValue, 42);

  // A file cut off in the middle of its first tag gives no record and an error, not a half-filled
  // record.
  WriteFile(saves.pathXML, "<QLUserSave");
  EXPECT_FALSE(saves.GetData());
  EXPECT_THAT(errors.Take(), testing::Not(IsEmpty()));

  std::filesystem::remove(saves.pathXML);
  // With the file gone, Save doesn't create one, so there is nothing to read back.
  saves.Save(record);
  EXPECT_FALSE(saves.GetData());
}

using PartyServer = ServerTest;

TEST_F(PartyServer, RefusesALineUpThatIsNotThePlayersToGive) {
  const auto peer = Connect();
  const int user = LogIn(*peer);
  const auto change = [&](const std::string& text) { return Summaries(Ask(*peer, {op::Partners, 2, text})); };
  const std::string uid = std::to_string(user);

  EXPECT_THAT(change(uid + "/1001;1002"), ElementsAre("5/3 1001;1002"));
  // A user id without a list is a valid request and empties the line-up.
  EXPECT_THAT(change(uid), ElementsAre("5/3 "));
  for (const std::string& bad :
       {uid + "/1020", uid + "/1000", uid + "/1001;1002;1005;1006;1009;1013", std::to_string(user + 1) + "/1001"}) {
    EXPECT_THAT(change(bad), IsEmpty()) << bad;
  }
  // What the refusals log is drained here without being compared.
  errors.Take();
}

}  // namespace
}  // namespace qiluan
