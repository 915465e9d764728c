/*
 * Writes the server's attribute messages into the records of QLUserPerManager. Those records must
 * exist first, because they supply values that the messages lack, so messages that come before
 * Init are dropped.
 */
#include "game/characters/player/AttributeHandlers.h"

#include "base/Containers.h"
#include "base/Numbers.h"
#include "game/characters/CharacterMessages.h"
#include "game/characters/player/QLUserPerManager.h"

namespace qiluan {

void XiuLianAttributeHandler::OnReceive(int subCode, const Value& value) {
  if (subCode == cultivation::Realm) S2CResAllXiuLianAttribute(RecordOf<XiuLianAttributeDto>(value));
}

void XiuLianAttributeHandler::S2CResAllXiuLianAttribute(const XiuLianAttributeDto& dto) {
  auto& player = QLUserPerManager::Instance();
  const auto record = player.xiuLianAttribute;
  if (!record) return;
  record->Lv = dto.jingJieLv;
  record->MinLv = dto.jingJieMinLv;
  record->LingXiuValue = dto.lingXiuValue;
  // The record is already the stored one; the call is needed to regrow the live attributes to the
  // new realm.
  player.UpdateXiuLianAtr(record);
}

void GeRenAttributeHandler::OnReceive(int subCode, const Value& value) {
  if (!QLUserPerManager::Instance().userSaveAtr) return;
  switch (subCode) {
    case attributes::Person:
      return S2CResAllAttribute(RecordOf<UserAttribute01Dto>(value));
    case attributes::Skills:
      return S2CGetSkillMap(TextOf(value));
  }
}

void GeRenAttributeHandler::S2CResAllAttribute(const UserAttribute01Dto& dto) {
  auto& player = QLUserPerManager::Instance();
  const auto record = player.userSaveAtr;
  record->Name = TextOf(dto.name);
  record->LingTiId = dto.curLingTiId;
  // The maximum is the one in the live record, not one from the message: 120 against a maximum of
  // 100 is stored as 100.
  record->ShouYuanValue = std::min(dto.shouYuanValue, record->ShouYuanMaxValue);
  record->YuanQiValue = std::min(dto.yuanQiValue, record->YuanQiMaxValue);
  player.UpdateAttribute(record);
}

void GeRenAttributeHandler::S2CGetSkillMap(std::string_view text) {
  auto skills = Distinct(ParseIntList(text, '/'));
  // An empty list leaves the present skills in place.
  if (!skills.empty()) QLUserPerManager::Instance().ServerSetSkill(std::move(skills));
}

}  // namespace qiluan
