/*
 * Drives the pages of the character detail window directly and reads the result from their nodes.
 * The fixture enters the game, opens the window, turns its pages on and keeps handles to five of
 * them. Each test then writes its data into the manager singletons, calls the page's Init,
 * Dispose, SetPointItem or click method, and compares cells, marks and texts. Pages and managers
 * outlive a single case, so the loops reset whatever an earlier case could have left behind. Data
 * must be in the managers before the page method runs.
 */
#include "FrameWork/ui/UIManager.h"
#include "FrameWork/ui/UIManagerTools.h"
#include "base/Strings.h"
#include "game/characters/UIUserAttibutePanel.h"
#include "game/characters/detail/DetailTabs.h"
#include "game/characters/detail/SpiritTab.h"
#include "game/characters/partners/QLHongYinManager.h"
#include "game/characters/partners/QLHuoBanSelectManager.h"
#include "game/characters/player/QLUserPerManager.h"
#include "game/characters/spirits/QLYuanShengManager.h"
#include "game/combat/skills/QLSkillData.h"
#include "game/items/equipment/QLZhuangBeiManager.h"
#include "game/progression/powers/QLShengTongManager.h"
#include "services/account/UserLoginManager.h"
#include "support/ClientTest.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int LingShuang = 1009;  // Quality 3.
constexpr int ZhiWei = 1013;      // Quality 4.
constexpr int QingLuan = 1017;    // Immortal, and owned by every new player.

/// A new player in the game with the detail window open, whose pages the tests fill themselves.
class DetailTabs : public ClientTest {
 protected:
  // WaitFor has to come before the lookup, whose result is dereferenced without a check. The
  // requests and toasts caused by opening the window are dropped last, so the tests count only
  // their own.
  void SetUp() override {
    ClientTest::SetUp();
    EnterGame();
    UIManagerTools::Instance().OpenUserAttributePanel();
    WaitFor("UIUserAttibutePanel");
    auto& window = *UIManager::Instance().FindWindowByName("UIUserAttibutePanel")->MyGameObj;
    for (const auto& page : window.GetComponent<UIUserAttibutePanel>()->allPanelObj) page->SetActive(true);
    b = window.GetComponentInChildren<QLHuoBanXQItemB>();
    c = window.GetComponentInChildren<QLHuoBanXQItemC>();
    d = window.GetComponentInChildren<QLHuoBanXQItemD>();
    e = window.GetComponentInChildren<QLHuoBanXQItemE>();
    f = window.GetComponentInChildren<QLHuoBanXQItemF>();
    TakeRequests();
    session->TakeToasts();
  }

  // The seal, pill and spirit tests choose their character here. The powers page goes by
  // CurentSetMainId instead.
  static void Show(int id) { QLHuoBanSelectManager::Instance().SetMainId(id); }

  /// Each cell: its skill, "+" for a free slot, "lock" for a locked or cleared one.
  template <class List>
  static std::string Cells(const List& cells) {
    std::vector<std::string> shown;
    for (const auto& cell : cells) {
      // The lock is looked at first, so a cell with both marks on counts as locked. With neither
      // mark on, the skill id is printed, even when it is 0.
      if (cell->suoObj->IsActiveSelf()) {
        shown.emplace_back("lock");
      } else if (cell->addImgObj->IsActiveSelf()) {
        shown.emplace_back("+");
      } else {
        shown.push_back(std::to_string(cell->skillId));
      }
    }
    return Join(shown, " ");
  }

  // Gives the index of the first active mark, or -1 when none is on. Marks after the first aren't
  // looked at.
  static int Marked(const std::vector<Handle<Node>>& marks) {
    for (size_t i = 0; i < marks.size(); ++i) {
      if (marks[i]->IsActiveSelf()) return static_cast<int>(i);
    }
    return -1;
  }

  Handle<QLHuoBanXQItemB> b;
  Handle<QLHuoBanXQItemC> c;
  Handle<QLHuoBanXQItemD> d;
  Handle<QLHuoBanXQItemE> e;
  Handle<QLHuoBanXQItemF> f;
};

// The worn list is used only when it has exactly six entries; five or seven leave every slot at 0,
// even the one for 13007. A piece that the table lacks empties its own slot only, so 13002 still
// shows beside 99999.
TEST_F(DetailTabs, EquipmentSlotsNeedAPieceForEachSlot) {
  const struct {
    std::vector<int> worn;
    std::vector<int> shown;
  } cases[] = {
      {{13007, 0, 0, 0, 0, 13006}, {13007, 0, 0, 0, 0, 13006}},
      {{13007, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
      {{13007, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
      {{99999, 13002, 0, 0, 0, 0}, {0, 13002, 0, 0, 0, 0}},
  };
  for (const auto& [worn, shown] : cases) {
    // Puts a piece into the last slot before each case, so the expected 0 there proves that
    // SetSelectMap clears it and doesn't merely skip it.
    b->allMap[5]->ShowImg("", 1, UIZBMapSelectItem::Worn, 13006);
    QLZhuangBeiManager::Instance().curMainIdZBMap = worn;
    b->SetSelectMap();
    std::vector<int> ids;
    for (const auto& slot : b->allMap) ids.push_back(slot->curZBId);
    EXPECT_EQ(ids, shown) << Join(worn, "/");
  }
}

// Default skills come first, then added ones, and the quality sets how many cells are open:
// quality 3 leaves the last two locked. An unknown skill such as 424242 locks its own cell but
// keeps its place, so 3171 lands in the third. For QingLuan six skills meet five cells and 3093 is
// left out. An unknown character has no open cell.
TEST_F(DetailTabs, DivinePowersFillAsManySlotsAsTheQuality) {
  const struct {
    int character;
    std::vector<int> defaults, added;
    const char* shown;
  } cases[] = {
      {LingShuang, {3091, 3092}, {}, "3091 3092 + lock lock"},
      {LingShuang, {3091, 424242}, {3171}, "3091 lock 3171 lock lock"},
      {QingLuan, {3171, 3172, 3173}, {3091, 3092, 3093}, "3171 3172 3173 3091 3092"},
      {99999, {3091}, {}, "lock lock lock lock lock"},
  };
  auto& powers = QLShengTongManager::Instance();
  for (const auto& [character, defaults, added, shown] : cases) {
    powers.CurentSetMainId = character;
    powers.SetMoRenList(defaults);
    powers.SetAddSkillList(added);
    // Text and marks are wiped so that what is found afterwards comes from this call of
    // SetPointItem.
    c->txNum->text = "";
    for (const auto& mark : c->allShowItem) mark->SetActive(false);
    c->SetPointItem();
    EXPECT_EQ(Cells(c->allItem), shown) << character;
    // The first skill is described without a click.
    const bool described = c->allItem[0]->lvMap == skillSlot::Skill;
    EXPECT_EQ(c->txNum->text.starts_with("神通名称: "), described) << character;
    EXPECT_EQ(Marked(c->allShowItem), described ? 0 : -1) << character;
  }
}

TEST_F(DetailTabs, AnEmptiedCellForgetsItsSkill) {
  auto& powers = QLShengTongManager::Instance();
  powers.CurentSetMainId = LingShuang;
  powers.SetMoRenList({3091, 3092});
  powers.SetAddSkillList({});
  c->SetPointItem();
  // One default fewer turns the second cell back into a free one, and its old id 3092 has to go
  // with it.
  powers.SetMoRenList({3091});
  c->SetPointItem();
  EXPECT_EQ(Cells(c->allItem), "3091 + + lock lock");
  EXPECT_EQ(c->allItem[1]->skillId, 0);

  // Even one whose picture never loaded, so that a free slot can't describe an old skill.
  QLHuoBanXQJNItem& cell = *c->allItem[2];
  // Sets up a free cell that still carries 3092 although its picture can't be loaded. The load
  // error is expected and dropped right after.
  cell.ShowImg("uiprop/none.png", 3092, skillSlot::Skill, 2);
  errors.Take();
  c->SetPointItem();
  EXPECT_EQ(cell.skillId, 0);
  c->txNum->text = "";
  // A click on the free cell must neither open the detail window nor write a description; either
  // would mean that the old skill was still there.
  cell.btnSelectClick->onClick.Raise();
  EXPECT_FALSE(IsShown("UIQLObjXiangQingPanel"));
  EXPECT_EQ(c->txNum->text, "");
}

// The marked button is the level minus one, so level 5 marks button 4. Level 7 falls back to
// button 0. The player and ZhiWei take no seal: they get the other panel, no mark and a level of
// 0.
TEST_F(DetailTabs, TheSealPageOpensOnTheLevelBorne) {
  const struct {
    int character, level;
    bool takesSeal;
    int button;
  } cases[] = {
      {PlayerId, 0, false, -1}, {ZhiWei, 0, false, -1}, {QingLuan, 1, true, 0},
      {QingLuan, 2, true, 1},   {QingLuan, 5, true, 4}, {QingLuan, 7, true, 0},
  };
  auto& seals = QLHongYinManager::Instance();
  for (const auto& [character, level, takesSeal, button] : cases) {
    Show(character);
    seals.allHuoBanMap[QingLuan] = level;
    // Without this, a mark left by the case before would hide the -1 that characters without a
    // seal must give.
    for (const auto& mark : d->shangBiaoMap) mark->SetActive(false);
    d->Init();
    // The checks come after Dispose, which therefore has to leave the nodes as Init set them.
    d->Dispose();
    EXPECT_EQ(d->hunYin01->IsActiveSelf(), takesSeal) << character << " " << level;
    EXPECT_EQ(d->hunYin02->IsActiveSelf(), !takesSeal) << character;
    EXPECT_EQ(Marked(d->shangBiaoMap), button) << level;
    EXPECT_THAT(d->txHy->text, HasSubstr(std::to_string(character == QingLuan ? level : 0))) << level;
  }
  EXPECT_THAT(errors.Take(), IsEmpty());
}

TEST_F(DetailTabs, ASealLevelShowsItsThreeSkillsAndWithoutASealNone) {
  Show(QingLuan);
  QLHongYinManager::Instance().allHuoBanMap[QingLuan] = 1;
  d->Init();
  const std::string first = Cells(d->allItem);
  // The third button marks index 2, changes the three cells and puts the lower mark back on the
  // first of them.
  d->OnBtnCClick();
  EXPECT_EQ(Marked(d->shangBiaoMap), 2);
  EXPECT_NE(Cells(d->allItem), first);
  EXPECT_EQ(Marked(d->imgXiaBiaoMap), 0);

  // Without a seal every level's list is empty: it is logged, and the cells stay as they were.
  QLHongYinManager::Instance().allHuoBanMap[QingLuan] = 0;
  const std::string shown = Cells(d->allItem);
  d->OnBtnAClick();
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("map.Count is error")));
  EXPECT_EQ(Cells(d->allItem), shown);
  d->Dispose();
}

// Each @ that opens a tag becomes <, so @/color> turns into </color>, and a text without tags
// passes through with its decimal point intact. The name has to come first, then the quality, and
// the description last.
TEST_F(DetailTabs, SkillDetailsOpenTheTablesAtSignTags) {
  QLSkillData row;
  row.SkillName = "鸾羽";
  row.PingZhiLv = 5;
  const struct {
    const char* description;
    const char* shown;
  } cases[] = {
      {"造成@color=#ff0000>100%@/color>伤害", "\n\n详情: 造成<color=#ff0000>100%</color>伤害"},
      {"冷却1.5秒。", "\n\n详情: 冷却1.5秒。"},
  };
  for (const auto& [description, shown] : cases) {
    row.SkillDis = description;
    const std::string text = SkillDetailText(row);
    EXPECT_TRUE(text.starts_with("神通名称: ")) << text;
    EXPECT_THAT(text, HasSubstr("\n\n品质: ")) << text;
    EXPECT_TRUE(text.ends_with(shown)) << text;
  }
}

// The peak needs both realm 81 and a sub-level of at least 10: 81.9 and 80.10 still send, whereas
// 81.11 is refused like 81.10. One click sends either ten requests or none, and a refusal gives a
// single toast.
TEST_F(DetailTabs, TenPillsGoOutUnlessTheCharacterIsAtThePeak) {
  const struct {
    int realm, subLevel;
    size_t sent;
  } cases[] = {{81, 10, 0}, {81, 11, 0}, {81, 9, 10}, {80, 10, 10}};
  e->Init();
  // Drops what Init itself asked for, which would otherwise be counted in the first case.
  TakeRequests();
  Show(PlayerId);
  // This is the live record, so writing the realm into it is enough for the next click to see it.
  const auto player = QLUserPerManager::Instance().GetUserAttribute();
  for (const auto& [realm, subLevel, sent] : cases) {
    player->Lv = realm;
    player->MinLv = subLevel;
    e->OnbtnQingXuanDan2Click();
    const auto requests = TakeRequests();
    EXPECT_EQ(requests.size(), sent) << realm << "." << subLevel;
    const std::vector<std::string> toasts = session->TakeToasts();
    EXPECT_EQ(toasts.size(), sent == 0 ? 1 : 0) << realm << "." << subLevel;
    if (sent) {
      EXPECT_EQ(requests.back(), fmt::format("8/12 {};{}", UserLoginManager::Instance().GetUserID(), PlayerId));
    } else {
      EXPECT_EQ(toasts.at(0), "当前境界已是巅峰境界...");
    }
  }
  e->Dispose();
}

// Quality 3 gets the first panel and its cell stays untouched. ZhiWei gets the second panel with
// cell -1 and an empty text, since the only spirit belongs to QingLuan. Four values fill the text,
// the first two as physical and spell attack. With three values the cell still shows spirit 77,
// but the text stays as it was and the spirit can't be detached.
TEST_F(DetailTabs, TheSpiritPageShowsWhatTheCharacterBears) {
  const struct {
    int character;
    const char* values;  ///< Of the spirit that QingLuan bears.
    int panel;           ///< Shown of `objMap`.
    int cell;            ///< The spirit cell's id.
    const char* attack;  ///< `txNum1`.
    bool detachable;
  } cases[] = {
      {LingShuang, "1,2,3,4", 0, 0, "as it was", false},
      {ZhiWei, "1,2,3,4", 1, -1, "", false},
      {QingLuan, "137,130,84,82", 1, 77, "物理攻击: 137\n\n法术攻击: 130", true},
      {QingLuan, "137,130,84", 1, 77, "as it was", false},
  };
  auto& spirits = QLYuanShengManager::Instance();
  for (const auto& [character, values, panel, cell, attack, detachable] : cases) {
    spirits.allYongYouStr = {{.YuanShengId = 77, .GuiShuId = QingLuan, .PingZhiLv = 3, .SiWeiShuXing = values}};
    spirits.CurShowIdIndex = 0;
    Show(character);
    // These start values tell a field that the page left alone from one that it cleared: "as it
    // was" against an empty text, 0 against -1.
    f->txNum1->text = "as it was";
    f->itemShow->id = 0;
    f->objQingKong->SetActive(false);
    f->Init();
    f->Dispose();
    EXPECT_TRUE(f->objMap[panel]->IsActiveSelf()) << character << " " << values;
    EXPECT_FALSE(f->objMap[1 - panel]->IsActiveSelf()) << character;
    EXPECT_EQ(f->itemShow->id, cell) << values;
    EXPECT_EQ(f->txNum1->text, attack) << character << " " << values;
    EXPECT_EQ(f->objQingKong->IsActiveSelf(), detachable) << values;
    // The manager learns the spirit's id only in the case that can be detached, so a broken value
    // list leaves the index at 0.
    EXPECT_EQ(spirits.CurShowIdIndex, detachable ? 77 : 0) << values;
  }
  // One error for the whole table: a character without a spirit is a normal case, and only the
  // list of three values is logged.
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("137,130,84")));
}

}  // namespace
}  // namespace qiluan
