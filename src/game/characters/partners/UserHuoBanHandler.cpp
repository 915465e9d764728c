/*
 * Decodes each partner message by its sub-code and passes the result to QLHuoBanManager, which
 * holds the state and raises the events. Other sub-codes are ignored.
 */
#include "game/characters/partners/UserHuoBanHandler.h"

#include "base/Numbers.h"
#include "base/Strings.h"
#include "game/characters/CharacterMessages.h"
#include "game/characters/partners/QLHuoBanManager.h"
#include "game/characters/player/QLUserPerManager.h"

namespace qiluan {

void UserHuoBanHandler::OnReceive(int subCode, const Value& value) {
  switch (subCode) {
    case partners::Roster:
      return R2CGetAllHuoBanMapData(RecordOf<QLAllHuoBanDataMapDto>(value));
    case partners::LineUp:
      return R2CChangeSZData(TextOf(value));
    case partners::NewPartner:
      return R2COnAddNewHuoBanData(IntOf(value));
  }
}

void UserHuoBanHandler::R2CGetAllHuoBanMapData(const QLAllHuoBanDataMapDto& dto) {
  QLHuoBanManager::Instance().ServerSetAllHuoBanMapData(dto);
}

void UserHuoBanHandler::R2CChangeSZData(std::string_view text) {
  // The text is the complete line-up, not a change to it: "3;7;9" replaces the old list with 3, 7
  // and 9.
  QLHuoBanManager::Instance().UpdateHuoBanList(ParseIntList(text, ';'));
}

void UserHuoBanHandler::R2COnAddNewHuoBanData(int id) { QLHuoBanManager::Instance().ServerAddNewHuoBan(id); }

}  // namespace qiluan
