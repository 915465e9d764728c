/*
 * Turns the held books into cards and decides what a book dropped on a skill slot leads to. The
 * start of a drag stores its book in `QLShengTongManager`, the slot under the pointer stores
 * itself there too, and the end of the drag reads both. Nothing is spent or learnt here: an
 * allowed drop leaves the book and the kind of use in that manager and raises its event.
 */
#include "game/progression/powers/QLShengTongUIManager.h"

#include "FrameWork/ui/RemindMsgManager.h"
#include "game/characters/Attributes.h"
#include "game/combat/skills/QLSkillDataManager.h"
#include "game/progression/powers/PowerMessages.h"
#include "game/progression/powers/QLShengTongManager.h"
#include "game/progression/powers/SkillSlots.h"

namespace qiluan {
namespace {

/// A partner's first slots hold its default skills, which no book replaces.
constexpr int DefaultSlots = 3;

}  // namespace

QLShengTongUIManager::QLShengTongUIManager()
    : CellList("Assets/GameCS/QiluanXianlv/Res/qlfight/UiShengTongItem.prefab", itemCount) {}

CellFace QLShengTongUIManager::FaceOf(const QLShengTongData& book) {
  return {book.ShengTongId, book.PingZhiLv, book.ImgPath, book.ShengTongName};
}

void QLShengTongUIManager::LoadAllShengTongItem(Handle<Node> tf) {
  auto& held = QLShengTongManager::Instance().allYongYouShengTongMap;
  // The sort reads `PingZhiLv` through each entry, so null entries have to go first. `held` is a
  // reference, so both steps change the manager's own list.
  std::erase(held, nullptr);
  // Stable, so books of equal quality keep their relative order.
  std::ranges::stable_sort(held, std::greater(), &QLShengTongData::PingZhiLv);
  Fill(std::move(tf), held);
}

void QLShengTongUIManager::LoadOneTypeItem(Handle<Node> tf, int lv) {
  Fill(std::move(tf), QLShengTongManager::Instance().allYongYouShengTongMap, lv);
}

void UiShengTongItem::Show(Ref<QLShengTongData> record, Handle<Node> overlay) {
  DragCell::Show(record, std::move(overlay));
  if (txNum) txNum->text = fmt::format("x{}", record->Count);
}

void UiShengTongItem::Dispose() {
  DragCell::Dispose();
  shengTongData = nullptr;
}

void UiShengTongItem::OnMyDragStart() {
  LiftVisual();
  QLShengTongManager::Instance().CurDragShengTongData = shengTongData;
  OnSelectClick();
}

void UiShengTongItem::OnMyDragEnd() {
  ReturnVisual();
  // The book must still be recorded at this point: after the clearing below, `Drop` would find
  // none and return.
  Drop();
  QLShengTongManager::Instance().CurDragShengTongData = nullptr;
}

// A partner without a row counts as quality 0, and a held skill without a row as no active one.
void UiShengTongItem::Drop() const {
  auto& powers = QLShengTongManager::Instance();
  const auto& slot = powers.CurPointEnterSkillItem;
  const auto& dragged = powers.CurDragShengTongData;
  if (!slot || !dragged) return;
  const int character = powers.CurentSetMainId;
  const int skill = dragged->SkillId;
  // For a partner, slots 0 to 2 refuse every book and slot 3 is the first that goes on. For the
  // player, only the dragged skill is checked.
  if (powers.IsMoRenSkill(skill) || (character != PlayerId && slot->index < DefaultSlots)) {
    return Toast("无法替换技默认技能");
  }
  if (powers.GetCurIdPingZhiLv() < LearningQuality) return Toast("当前角色不支持替换技能...");
  if (slot->lvMap == skillSlot::Locked) {
    powers.CurUsedStateLv = bookUse::OnLockedSlot;
    return;
  }
  if (powers.IsBaoHanAddSkill(skill)) return Toast("当前技能的对象已经学习过了...");
  if (slot->lvMap == skillSlot::Free) {
    if (powers.IsHaveMoreTwoZhuDongSkill(skill)) return Toast("无法学习两个以上的主动技能...");
    powers.CurUsedStateLv = bookUse::Learn;
  } else if (slot->lvMap == skillSlot::Skill) {
    const QLSkillData* held = QLSkillDataManager::Instance().FindRow(slot->skillId);
    // Covering an active skill gives that one up, so the count of active skills cannot grow and
    // the limit is not checked.
    const bool replacesActive = held && held->SkillType == skillType::Active;
    if (!replacesActive && powers.IsHaveMoreTwoZhuDongSkill(skill)) return Toast("无法学习两个以上的主动技能...");
    powers.CurFuGaiShengTongId = powers.GetShengTongIdBySkillId(slot->skillId);
    powers.CurUsedStateLv = bookUse::Replace;
  } else {
    return;
  }
  // The book, the state and, for a replacement, the id of the covered book are all in place before
  // the event is raised.
  powers.CurUsedShengTongData = dragged;
  powers.OnJiNengShuXiaoHao.Raise();
}

}  // namespace qiluan
