/*
 * Answers a question about the player's cultivation by copying realm, sub-level and cultivation
 * value from the character that the party keeps under PlayerId. Another sub-code gets no reply,
 * and nothing is changed here.
 */
#include "devserver/Party.h"
#include "devserver/Request.h"
#include "devserver/Services.h"
#include "game/characters/Attributes.h"
#include "game/characters/CharacterMessages.h"

namespace qiluan::devserver {
namespace {

void ServeCultivation(Request& request) {
  if (request.subCode != cultivation::AskRealm) return;
  const Character& player = request.User().Record<Party>().Owned(PlayerId);
  const auto dto = MakeRef<XiuLianAttributeDto>();
  dto->jingJieLv = player.realm;
  dto->jingJieMinLv = player.subLevel;
  dto->lingXiuValue = player.cultivation;
  request.Reply(dto);
}

const ServiceRegistration registration(op::Cultivation, ServeCultivation);

}  // namespace
}  // namespace qiluan::devserver
