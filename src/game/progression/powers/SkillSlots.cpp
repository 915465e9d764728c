/*
 * Draws the skill slots of two windows and passes on what the pointer does over them. `ShowImg`
 * starts from `Dispose`, so a new state never inherits the picture or skill of the last. The base
 * class wires the events to virtual handlers: the loadout slot records itself in
 * `QLShengTongManager` as the target of a drop, while the replication slot hands its skill to
 * `QLSkillChanChuManager`.
 */
#include "game/progression/powers/SkillSlots.h"

#include <array>

#include "FrameWork/tools/AudioManager.h"
#include "FrameWork/ui/QLObjXiangQingManager.h"
#include "game/combat/skills/QLSkillDataManager.h"
#include "game/progression/powers/QLShengTongManager.h"
#include "game/progression/replication/QLSkillChanChuManager.h"

namespace qiluan {
namespace {

/// The badge's word for each quality.
constexpr std::array QualityWords{"普", "优", "极", "传", "仙"};

// The zero is fixed text: quality 3 gives `skillSelect03.png`.
std::string BadgePath(int quality) {
  return fmt::format("Assets/GameCS/QiluanXianlv/Res/img/uiprop/skillSelect0{}.png", quality);
}

}  // namespace

void SkillSlot::ShowImg(std::string pathImg, int id, int lv, int indexM) {
  Dispose();
  lvMap = lv;
  index = indexM;
  // `Dispose` does not touch the badge's node, so it is hidden here and comes back only for a
  // skill with a table row.
  objPz->SetActive(false);
  switch (lv) {
    case skillSlot::Skill: {
      skillId = id;
      addImgObj->SetActive(false);
      spMan.Show(imgMan, std::move(pathImg));
      imgManObj->SetActive(true);
      suoObj->SetActive(false);
      const QLSkillData* row = QLSkillDataManager::Instance().FindRow(skillId);
      // The picture and `skillId` stay; only the badge needs the row.
      if (!row) return;
      objPz->SetActive(true);
      spPZ.Show(imgPz, BadgePath(row->PingZhiLv));
      // Quality 1 reads the first word and quality 5 the last; any other is kept away from the
      // array.
      if (row->PingZhiLv >= 1 && row->PingZhiLv <= std::ssize(QualityWords)) {
        txPz->text = QualityWords[row->PingZhiLv - 1];
      }
      return;
    }
    case skillSlot::Free:
      imgManObj->SetActive(false);
      addImgObj->SetActive(true);
      suoObj->SetActive(false);
      return;
    case skillSlot::Locked:
      imgManObj->SetActive(false);
      addImgObj->SetActive(false);
      suoObj->SetActive(true);
      return;
  }
}

// The skill goes even when no picture was held, or an emptied slot would still offer its old skill.
void SkillSlot::Dispose() {
  imgManObj->SetActive(false);
  addImgObj->SetActive(false);
  suoObj->SetActive(true);
  spMan.Clear();
  spPZ.Clear();
  skillId = 0;
}

bool SkillSlot::ShowDetail() const {
  const QLSkillData* row = QLSkillDataManager::Instance().FindRow(skillId);
  if (!row) return false;
  QLObjXiangQingManager::Instance().OpenDetail(QLObjXiangQingManager::SkillLayout, row->SkillName, row->SkillImgPath,
                                               row->SkillDis);
  return true;
}

void SkillSlot::Start() {
  // The pointer component is optional: without it, a slot still takes clicks but hears nothing of
  // the pointer entering or leaving.
  pointMono = GetNode().GetComponent<UIPointMono>();
  if (pointMono) {
    pointMono->OnMyPointEnter.Add(this, &SkillSlot::OnPointEnter);
    pointMono->OnMyPointExit.Add(this, &SkillSlot::OnPointExit);
  }
  btnSelectClick->onClick.Add(this, &SkillSlot::OnClick);
}

void SkillSlot::OnDestroy() {
  Dispose();
  if (pointMono) {
    pointMono->OnMyPointEnter.Remove(this);
    pointMono->OnMyPointExit.Remove(this);
  }
  if (btnSelectClick) btnSelectClick->onClick.Remove(this);
}

void UIQLShowSkillMapItem::OnPointEnter() { QLShengTongManager::Instance().CurPointEnterSkillItem = this; }

void UIQLShowSkillMapItem::OnPointExit() {
  auto& target = QLShengTongManager::Instance().CurPointEnterSkillItem;
  // When the pointer moves between neighbours, the new slot may record itself before the old one
  // hears of the exit. Clearing without this test would then wipe the new target. `OnDisable`
  // relies on the same test.
  if (target.Get() == this) target = nullptr;
}

void UIQLShowSkillMapItem::OnClick() {
  AudioManager::Instance().PlayBtn(sound::Click);
  ShowDetail();
}

void UIQLSkillChanChuItem::SetSkill() {
  // Skill 205 in slot 2 is sent as "205;2".
  QLSkillChanChuManager::Instance().SetSkillId(fmt::format("{};{}", skillId, index));
}

void UIQLSkillChanChuItem::OnClick() {
  AudioManager::Instance().PlayBtn(sound::Click);
  // A free or locked slot makes the sound but leaves the chosen skill alone.
  if (lvMap != skillSlot::Skill) return;
  ShowDetail();
  SetSkill();
}

}  // namespace qiluan
