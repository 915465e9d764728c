/*
 * Holds the player's live attributes and regrows them whenever the realm changes or a fight's
 * effects must go. Both paths start from the level 1 row and then apply the realm through
 * QLAtrTools, so growth never piles up on values already grown.
 */
#include "game/characters/player/QLUserPerManager.h"

#include "game/characters/CharacterMessages.h"
#include "game/characters/QLAtrTools.h"
#include "services/account/UserRequests.h"

namespace qiluan {
namespace {

Ref<QLUserSelfAtr> BaseValues() { return QLUserAttributeDataManager::Instance().GetUserAtrByLvFromConfig(1); }

}  // namespace

void QLUserPerManager::Init(Handle<Component> host) {
  host_ = std::move(host);
  SetUserAttribute();
  SendUserId(op::Attributes, attributes::AskSkills);
}

// Each record is set before its request goes out, as the handlers drop an answer that finds none.
void QLUserPerManager::SetUserAttribute() {
  userSaveAtr = BaseValues();
  SendUserId(op::Attributes, attributes::AskPerson);
  xiuLianAttribute = QLXiuLianDataManager::Instance().GetConfigData(1);
  SendUserId(op::Cultivation, cultivation::AskRealm);
}

void QLUserPerManager::UpdateXiuLianAtr(Ref<QLXiuLianAtr> data) {
  if (!data || !userSaveAtr) return;
  xiuLianAttribute = data;
  userSaveAtr->Lv = data->Lv;
  userSaveAtr->MinLv = data->MinLv;
  const auto base = BaseValues();
  // Puts the growing values back to base first; otherwise a step from realm 2 to 3 would build on
  // the growth for 2. The other fields stay.
  for (const auto value : GrowingValues) *userSaveAtr.*value = *base.*value;
  GetNewChangeAtrHuoBanData(data->Lv, data->MinLv, userSaveAtr);
}

void QLUserPerManager::UpdateAttribute(Ref<QLUserSelfAtr> data) {
  if (data) userSaveAtr = std::move(data);
}

void QLUserPerManager::ChongZhiAtr() {
  if (!userSaveAtr) return;
  const auto fresh = BaseValues();
  // What the level 1 row can't know is carried over by hand; a field not copied here falls back to
  // its table value or growth.
  fresh->Lv = userSaveAtr->Lv;
  fresh->MinLv = userSaveAtr->MinLv;
  fresh->Name = userSaveAtr->Name;
  fresh->LingTiId = userSaveAtr->LingTiId;
  fresh->ShouYuanValue = userSaveAtr->ShouYuanValue;
  fresh->YuanQiValue = userSaveAtr->YuanQiValue;
  userSaveAtr = GetNewChangeAtrHuoBanData(fresh->Lv, fresh->MinLv, fresh);
}

void QLUserPerManager::ServerOnXiuWeiChange(int count) {
  if (xiuLianAttribute) xiuLianAttribute->LingXiuValue = count;
}

Ref<QLUserSelfAtr> QLUserPerManager::GetNewChangeAtrHuoBanData(int lv, int fuLv, Ref<QLUserSelfAtr> data) const {
  QLAtrTools::Instance().Grow(*data, lv, fuLv);
  return data;
}

void QLUserPerManager::ChangeFuLvAtr(int lv, int fuLv, QLUserSelfAtr& data) const {
  QLAtrTools::Instance().AddSubLevelBonus(data, lv, fuLv);
}

}  // namespace qiluan
