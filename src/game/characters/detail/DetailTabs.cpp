/*
 * Fills the pages of the character detail window and answers their buttons. Most content follows
 * the character picked in the partner selection, which is read again on each refresh rather than
 * stored. On the two skill pages the page fills its cells, and a cell reports back through
 * SetSelectShow, which moves the mark and writes the skill's details. Init adds the listeners and
 * Dispose removes them, so the two lists of buttons must stay in step.
 */
#include "game/characters/detail/DetailTabs.h"

#include <array>

#include "FrameWork/tools/AudioManager.h"
#include "FrameWork/ui/ColorTools.h"
#include "FrameWork/ui/RemindMsgManager.h"
#include "FrameWork/ui/UIManagerTools.h"
#include "base/Log.h"
#include "game/characters/partners/QLHongYinManager.h"
#include "game/characters/partners/QLHuoBanSelectManager.h"
#include "game/characters/partners/QLHuoBanSkillManager.h"
#include "game/characters/realms/Realms.h"
#include "game/combat/skills/QLSkillDataManager.h"
#include "game/items/ItemIds.h"
#include "game/items/equipment/QLZhuangBeiData.h"
#include "game/items/equipment/QLZhuangBeiManager.h"
#include "game/items/props/QLPropData.h"
#include "game/items/props/QLPropManager.h"
#include "game/progression/alchemy/AlchemyMessages.h"
#include "game/progression/alchemy/QLLianDanManager.h"
#include "game/progression/powers/QLShengTongManager.h"
#include "services/account/UserRequests.h"

namespace qiluan {
namespace {

int ShownId() { return QLHuoBanSelectManager::Instance().CurMainHuoBanId; }

/// Shows mark `index` alone.
void Mark(const std::vector<Handle<Node>>& marks, int index) {
  // An index that matches no mark hides them all; empty handles are skipped.
  for (size_t i = 0; i < marks.size(); ++i) {
    if (marks[i]) marks[i]->SetActive(static_cast<int>(i) == index);
  }
}

}  // namespace

// The skill table opens the angle brackets of its colour tags with at signs.
std::string SkillDetailText(const QLSkillData& row) {
  return fmt::format(
      "神通名称: {}\n\n品质: {}\n\n详情: {}", ColorTools::GetColorMsg(row.SkillName, ColorType::ZiSe),
      ColorTools::GetColorMsg(QLPingZhiLvManager::Instance().GetPingZhiName(row.PingZhiLv), ColorType::ZiSe),
      ColorTools::ExpandTags(row.SkillDis));
}

void DetailSkillCell::ShowImg(std::string pathImg, int id, int lv, int indexM) {
  SkillSlot::ShowImg(std::move(pathImg), id, lv, indexM);
  // These checks read the state that the slot's own ShowImg has just been given, so that call has
  // to come first.
  if (lvMap != skillSlot::Skill || index != 0 || !QLSkillDataManager::Instance().FindRow(skillId)) return;
  if (SkillDetailTab* tab = Tab()) tab->SetSelectShow(0, skillId);
}

void DetailSkillCell::OnClick() {
  AudioManager::Instance().PlayBtn(sound::Click);
  ShowDetail();
  // Locked and free cells still show their own detail, but have no skill to report to the page.
  if (lvMap != skillSlot::Skill) return;
  if (SkillDetailTab* tab = Tab()) tab->SetSelectShow(index, skillId);
}

SkillDetailTab* DetailSkillCell::Tab() {
  // A search that finds no page leaves the handle empty, so the next call searches again.
  if (!tYHuoBanXQItem) tYHuoBanXQItem = FindTab();
  return tYHuoBanXQItem.Get();
}

// Each cell class looks for its own page class, so a cell placed under the other page finds
// nothing and reports to nobody.
Handle<SkillDetailTab> QLHuoBanXQJNItem::FindTab() const { return GetNode().GetComponentInParent<QLHuoBanXQItemC>(); }

Handle<SkillDetailTab> QLHuoBanXQJNBItem::FindTab() const { return GetNode().GetComponentInParent<QLHuoBanXQItemD>(); }

void QLHuoBanXQItemB::Init() {
  btnOpenZhuang->onClick.Add(this, &QLHuoBanXQItemB::OnZhuangBeiClick);
  SetSelectMap();
}

void QLHuoBanXQItemB::SetSelectMap() {
  // All slots are emptied before anything can return or be skipped. A list of the wrong length, an
  // id of 0 or an item without a row therefore shows as empty, not as the previous character's
  // equipment.
  for (const auto& slot : allMap) slot->ShowImg("", 1, UIZBMapSelectItem::Empty, 0);
  const std::vector<int>& worn = QLZhuangBeiManager::Instance().GetMainIdZBMap();
  if (worn.size() != allMap.size()) return;
  for (size_t i = 0; i < worn.size(); ++i) {
    if (worn[i] == 0) continue;
    if (const auto row = QLZhuangBeiDataManager::Instance().GetData(worn[i])) {
      allMap[i]->ShowImg(row->ImgPath, row->PingZhiLv, UIZBMapSelectItem::Worn, worn[i]);
    }
  }
}

void QLHuoBanXQItemB::OnZhuangBeiClick() { UIManagerTools::Instance().OpenUIQLZhuangBeiPanel(); }

void QLHuoBanXQItemB::Dispose() { RemoveListeners(this, {btnOpenZhuang}); }

void QLHuoBanXQItemC::Init() {
  SetPointItem();
  btnAddSkill->onClick.Add(this, &QLHuoBanXQItemC::OnbtnAddSkill);
}

void QLHuoBanXQItemC::SetPointItem() {
  for (const auto& cell : allItem) cell->Dispose();
  const auto& powers = QLShengTongManager::Instance();
  const std::vector<int> skills = powers.GetAllItemSkillMap();
  const int usable = powers.GetCurIdPingZhiLv();
  for (int i = 0; i < std::ssize(allItem); ++i) {
    QLHuoBanXQJNItem& cell = *allItem[i];
    // The quality limit is tested before the skills. With 5 cells, quality 3 and 2 skills, cells 0
    // and 1 show skills, cell 2 is free, and 3 and 4 are locked. A skill past the limit would be
    // hidden by the lock.
    if (i >= usable) {
      cell.ShowImg("", -1, skillSlot::Locked, i);
    } else if (i >= std::ssize(skills)) {
      cell.ShowImg("", -1, skillSlot::Free, i);
    } else if (const QLSkillData* row = QLSkillDataManager::Instance().FindRow(skills[i])) {
      // For cell 0 this also calls back into SetSelectShow, so filling the page selects its first
      // skill.
      cell.ShowImg(row->SkillImgPath, skills[i], skillSlot::Skill, i);
    }
  }
}

void QLHuoBanXQItemC::SetSelectShow(int index, int id) {
  Mark(allShowItem, index);
  if (const QLSkillData* row = QLSkillDataManager::Instance().FindRow(id)) txNum->text = SkillDetailText(*row);
}

void QLHuoBanXQItemC::OnbtnAddSkill() { UIManagerTools::Instance().OpenUIQLGongFaPanel(); }

void QLHuoBanXQItemC::Dispose() { RemoveListeners(this, {btnAddSkill}); }

void QLHuoBanXQItemD::Init() {
  btnA->onClick.Add(this, &QLHuoBanXQItemD::OnBtnAClick);
  btnB->onClick.Add(this, &QLHuoBanXQItemD::OnBtnBClick);
  btnC->onClick.Add(this, &QLHuoBanXQItemD::OnBtnCClick);
  btnD->onClick.Add(this, &QLHuoBanXQItemD::OnBtnDClick);
  btnE->onClick.Add(this, &QLHuoBanXQItemD::OnBtnEClick);
  btnAddShengTong->onClick.Add(this, &QLHuoBanXQItemD::OnbtnAddShengTong);
  btnHongYingAdd->onClick.Add(this, &QLHuoBanXQItemD::OnbtnHongYingAdd);
  ShowSeal();
}

void QLHuoBanXQItemD::ShowSeal() {
  const int id = ShownId();
  const int level = QLHongYinManager::Instance().GetHuoBanHongYinLv(id);
  // Without a row for the character both nodes stay as they were, and only the level text below
  // changes.
  if (const QLHuoBanData* row = QLHuoBanDataManager::Instance().FindRow(id)) {
    // The player never takes a seal here, whatever the quality in the row.
    const bool takesSeal = id != PlayerId && row->PingZhiLv >= ImmortalQuality;
    hunYin01->SetActive(takesSeal);
    hunYin02->SetActive(!takesSeal);
    if (takesSeal) {
      // Levels 0 and 1 both open on the first button.
      const int button = level >= 2 && level <= 5 ? level - 1 : 0;
      // Level 4 opens button 3, for which SetImg asks for the skills of level 3 + 1 = 4. A level
      // above 5 falls back to the first button.
      ShowLevel(button);
    }
  }
  txHy->text = "魂印等级：" + ColorTools::GetColorMsg(std::to_string(level), ColorType::ZiSe);
}

// The level mark is moved first and on its own, so it changes even when SetImg finds no skills to
// show.
void QLHuoBanXQItemD::ShowLevel(int index) {
  SetShangBiaoMap(index);
  SetImg(index);
}

void QLHuoBanXQItemD::SetShangBiaoMap(int index) { Mark(shangBiaoMap, index); }

void QLHuoBanXQItemD::SetImg(int index) {
  const int id = ShownId();
  if (!QLHuoBanDataManager::Instance().FindRow(id)) return;
  const auto skills = QLHuoBanSkillManager::Instance().GetMoRenSkillMap(id, index + 1);
  if (!skills) return;
  // The loop below indexes both lists with the same i, so their lengths must match. All these
  // returns come before the cells are disposed, which leaves the previous skills in place.
  if (skills->size() != allItem.size()) return LogError("map.Count is error");
  for (const auto& cell : allItem) cell->Dispose();
  for (int i = 0; i < std::ssize(allItem); ++i) {
    if (const QLSkillData* row = QLSkillDataManager::Instance().FindRow((*skills)[i])) {
      // Filling cell 0 selects it, so switching to another level also puts the details back to
      // that level's first skill.
      allItem[i]->ShowImg(row->SkillImgPath, (*skills)[i], skillSlot::Skill, i);
    }
  }
}

void QLHuoBanXQItemD::SetSelectShow(int index, int skillId) {
  // The mark moves even for a skill without a row, whose text is not replaced.
  SetXiaBiaoMap(index);
  if (const QLSkillData* row = QLSkillDataManager::Instance().FindRow(skillId)) txNum->text = SkillDetailText(*row);
}

void QLHuoBanXQItemD::SetXiaBiaoMap(int index) { Mark(imgXiaBiaoMap, index); }

void QLHuoBanXQItemD::OnbtnAddShengTong() { UIManagerTools::Instance().OpenUIQLHongYinPanel(); }

void QLHuoBanXQItemD::OnbtnHongYingAdd() { UIManagerTools::Instance().OpenUIQLHongYinAddPanel(); }

void QLHuoBanXQItemD::Dispose() {
  RemoveListeners(this, {btnA, btnB, btnC, btnD, btnE, btnAddShengTong, btnHongYingAdd});
}

void QLHuoBanXQItemE::Init() {
  btnYuanYingDan->onClick.Add(this, &QLHuoBanXQItemE::OnbtnYuanYingDanClick);
  btnQingXuanDan->onClick.Add(this, &QLHuoBanXQItemE::OnbtnQingXuanDanClick);
  btnYuanYing2->onClick.Add(this, &QLHuoBanXQItemE::OnbtnYuanYing2Click);
  btnQingXuanDan2->onClick.Add(this, &QLHuoBanXQItemE::OnbtnQingXuanDan2Click);
  btnChaKan->onClick.Add(this, &QLHuoBanXQItemE::OnbtnChaKanClick);
  SendUserId(op::Alchemy, alchemy::AskNascentPills);
  // The alchemy manager is a shared instance, so this listener must be removed in Dispose or it
  // would stay registered after the page is done with.
  QLLianDanManager::Instance().OnFindYuanYingDan.Add(this, &QLHuoBanXQItemE::OnFindYuanYingDan);
  // Shows the counts held now, without waiting for an answer; the event above writes them again.
  ShowPills();
}

void QLHuoBanXQItemE::ShowPills() {
  const auto& props = QLPropManager::Instance();
  if (txYuanYin) {
    txYuanYin->text =
        fmt::format("拥有: {}\n\n元婴丹可以直接提升玩家修为不需要玩家通过修炼筑基.", props.GetData(item::NascentPill));
  }
  if (txQingYaun) {
    txQingYaun->text =
        fmt::format("拥有: {}\n\n清元丹可以大幅度提升境界,一颗就可以提升一个小境界,乃是修仙界难得的珍贵资源.",
                    props.GetData(item::ClearPill));
  }
}

// A character's realm changes only when a reply is handled, so ten clicks' worth goes out unless it is at the peak
// already.
void QLHuoBanXQItemE::BreakThrough(int subCode, int times) {
  AudioManager::Instance().PlayBtn(sound::Click);
  const int id = ShownId();
  for (int i = 0; i < times; ++i) {
    const auto values = QLHuoBanManager::Instance().GetPlayerAtr(id);
    // Both conditions must hold, so the last realm at a lower sub-level still sends. A character
    // without values sends too. Since the values stay the same during the loop, the peak is found
    // on the first pass, before anything is sent, or not at all.
    if (values && values->Lv == RealmCount && values->MinLv >= SubLevelCount) return Toast("当前境界已是巅峰境界...");
    SendUserFields(op::SpiritPool, subCode, id);
  }
}

void QLHuoBanXQItemE::Dispose() {
  QLLianDanManager::Instance().OnFindYuanYingDan.Remove(this);
  RemoveListeners(this, {btnYuanYingDan, btnQingXuanDan, btnYuanYing2, btnQingXuanDan2, btnChaKan});
}

}  // namespace qiluan
