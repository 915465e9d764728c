/*
 * Answers two questions about the player: the personal attributes and the skills, the latter as a
 * text built by the shared learning code. Nothing is changed here.
 */
#include "devserver/Learning.h"
#include "devserver/Party.h"
#include "devserver/Request.h"
#include "devserver/Services.h"
#include "game/characters/CharacterMessages.h"
#include "game/characters/partners/QLHuoBanData.h"
#include "game/characters/player/QLUserSelfAtr.h"

namespace qiluan::devserver {
namespace {

Value Person(const Party& party, Tables& tables) {
  // Entry 0 is read for whoever asks, so these values are the same for every player; the nickname
  // alone comes from the player's own record.
  const QLUserSelfAtr& base = tables.Get<QLUserSelfAtrConfigData>().QLSaveAtrList.at(0);
  const auto dto = MakeRef<UserAttribute01Dto>();
  dto->name = party.nickname;
  dto->curLingTiId = base.LingTiId;
  dto->shouYuanValue = base.ShouYuanValue;
  dto->yuanQiValue = base.YuanQiValue;
  return dto;
}

void ServeAttributes(Request& request) {
  const auto& party = request.User().Record<Party>();
  switch (request.subCode) {
    case attributes::AskPerson:
      return request.Reply(Person(party, request.world.tables));
    case attributes::AskSkills:
      return request.Reply(PlayerSkillsText(request));
  }
}

const ServiceRegistration registration(op::Attributes, ServeAttributes);

}  // namespace
}  // namespace qiluan::devserver
