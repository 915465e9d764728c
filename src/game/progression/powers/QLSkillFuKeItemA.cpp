/*
 * Runs the window in which a partner's skill is picked for copying. An accepted partner fills the
 * slots and picks the first; that slot hands its skill to `QLSkillChanChuManager`, whose
 * `OnSelectShow` event comes back here to mark the slot and draw the materials and the chance. A
 * later click on a skill slot takes the same way back. Confirming sends the partner and the chosen
 * skill to the server, and return or destruction ends the subscriptions to the shared managers.
 */
#include "game/progression/powers/QLSkillFuKeItemA.h"

#include "FrameWork/tools/AudioManager.h"
#include "FrameWork/ui/ColorTools.h"
#include "FrameWork/ui/QLMainSelectPanelManager.h"
#include "FrameWork/ui/RemindMsgManager.h"
#include "FrameWork/ui/UIManagerTools.h"
#include "game/characters/Attributes.h"
#include "game/characters/partners/QLHuoBanManager.h"
#include "game/characters/partners/QLHuoBanSelectManager.h"
#include "game/combat/skills/QLSkillDataManager.h"
#include "game/items/forging/UiDuanZaoCaiLiaoItem.h"
#include "game/progression/powers/PowerMessages.h"
#include "game/progression/powers/QLShengTongManager.h"
#include "game/progression/powers/SkillSlots.h"
#include "game/progression/replication/QLSkillChanChuManager.h"
#include "services/account/UserRequests.h"

namespace qiluan {

void QLSkillFuKeItemA::Start() {
  caiLiaoCells.recycleTF = hideTF;
  btnSelectMan->onClick.Add(this, [] { UIManagerTools::Instance().OpenUIHuoBanSelectPanel(); });
  btnReturn->onClick.Add(this, &QLSkillFuKeItemA::OnReturn);
  btnYes->onClick.Add(this, &QLSkillFuKeItemA::OnConfirm);
  QLHuoBanSelectManager::Instance().OnMainIdChange.Add(this, &QLSkillFuKeItemA::OnMainIdChange);
  QLSkillChanChuManager::Instance().OnSelectShow.Add(this, &QLSkillFuKeItemA::OnSelectShow);
}

void QLSkillFuKeItemA::OnMainIdChange(int obj) {
  const auto row = QLHuoBanDataManager::Instance().GetData(obj);
  // All three checks come before any change, so a refused pick leaves the former partner, portrait
  // and slots as they were.
  if (!row) return;
  if (obj == PlayerId) return Toast("无法选择主角...");
  if (!QLHuoBanManager::Instance().IsYongYouThisHuoBan(obj)) return;
  huoBanId = obj;
  // Has to precede `ShowSkills`, which asks the same manager for the skills and the quality of the
  // current character.
  QLShengTongManager::Instance().SetMainId(obj);
  spMan.Show(imgMan, row->imgPath);
  imgManObj->SetActive(true);
  addImgObj->SetActive(false);
  imgBg->color = ColorTools::GerColor(row->PingZhiLv);
  bianKuangObj->SetActive(true);
  spBianKuang.Show(bianKuangImg, ColorTools::GetXiangKuangImgPathForPingZhi(row->PingZhiLv));
  ShowSkills();
}

// Right after `SetMainId`, so the default skills alone: the learnt ones come later and are not drawn here.
void QLSkillFuKeItemA::ShowSkills() {
  skillsObj->SetActive(true);
  std::vector<Handle<UIQLSkillChanChuItem>> slots;
  for (const auto& point : allPoint) slots.push_back(point->GetComponent<UIQLSkillChanChuItem>());
  // The loop below draws nothing for a skill that the table lacks. Clearing first makes such a
  // slot look locked instead of still showing the former partner's skill.
  for (const auto& slot : slots) slot->Dispose();
  const auto& powers = QLShengTongManager::Instance();
  const std::vector<int> skills = powers.GetAllItemSkillMap();
  const int usable = powers.GetCurIdPingZhiLv();
  for (int i = 0; i < std::ssize(slots); ++i) {
    // The quality is also the number of usable slots, and this test comes first, so a lock wins
    // over a skill. With quality 3, two skills and five slots, slots 0 and 1 show skills, slot 2
    // is free, and slots 3 and 4 are locked.
    if (i >= usable) {
      slots[i]->ShowImg("", -1, skillSlot::Locked, i);
    } else if (i >= std::ssize(skills)) {
      slots[i]->ShowImg("", -1, skillSlot::Free, i);
    } else if (const QLSkillData* skill = QLSkillDataManager::Instance().FindRow(skills[i])) {
      slots[i]->ShowImg(skill->SkillImgPath, skill->SkillId, skillSlot::Skill, i);
    }
  }
  // Called directly, not through a click, so there is no click sound and no detail popup. If the
  // first slot holds no skill, the id handed over is 0.
  if (!slots.empty()) slots.front()->SetSkill();
}

// An index that names no slot marks none.
void QLSkillFuKeItemA::OnSelectShow(int obj) {
  for (int i = 0; i < std::ssize(allMapSelect); ++i) allMapSelect[i]->SetActive(i == obj);
  // The materials are looked up by `curSkillId`, which `SetSkillId` stores before it raises this
  // event.
  ShowMaterials();
  const QLSkillData* skill = QLSkillDataManager::Instance().FindRow(QLSkillChanChuManager::Instance().curSkillId);
  // Quality 1 reads entry 0 of the chances. Without a row or a matching entry, the text is left
  // untouched.
  if (!skill || skill->PingZhiLv < 1 || skill->PingZhiLv > std::ssize(ReplicationChances)) return;
  txGaiLv->text =
      "复刻的概率: " +
      ColorTools::GetColorMsg(std::to_string(ReplicationChances[skill->PingZhiLv - 1]), ColorType::HuangSe) + "%";
}

void QLSkillFuKeItemA::ShowMaterials() {
  ShowMaterialCells(caiLiaoCells, QLSkillChanChuManager::Instance().GetHeChengMap(), softTF, softTF);
}

// The server tells of missing materials.
void QLSkillFuKeItemA::OnConfirm() {
  AudioManager::Instance().PlayBtn(sound::Click);
  // `huoBanId` stays 0 until a partner has been accepted, and until then nothing is sent.
  if (huoBanId == 0) return;
  SendUserFields(op::DivinePowers, powers::Replicate, huoBanId, QLSkillChanChuManager::Instance().curSkillId);
}

void QLSkillFuKeItemA::OnReturn() {
  AudioManager::Instance().PlayBtn(sound::Close);
  spMan.Clear();
  spBianKuang.Clear();
  caiLiaoCells.ReleaseAll();
  Unsubscribe();
  QLMainSelectPanelManager::Instance()->SetObjShow(true);
  UIManagerTools::Instance().CloseUIQLChanChuJiNengPanel();
}

// The managers are shared and hold subscriptions to this window, so these must end with it.
// `OnReturn` and `OnDestroy` both come here, so it can run twice for one window, and the button
// may be gone by then.
void QLSkillFuKeItemA::Unsubscribe() {
  QLHuoBanSelectManager::Instance().OnMainIdChange.Remove(this);
  QLSkillChanChuManager::Instance().OnSelectShow.Remove(this);
  if (btnSelectMan) btnSelectMan->onClick.Remove(this);
}

}  // namespace qiluan
