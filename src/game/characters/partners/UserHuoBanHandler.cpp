#include "game/characters/partners/UserHuoBanHandler.h"

#include "base/Numbers.h"
#include "base/Strings.h"
#include "game/characters/CharacterMessages.h"
#include "game/characters/partners/QLHongYinManager.h"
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
    case partners::Seals:
      return R2CGetAllHongYinData(TextOf(value));
  }
}

void UserHuoBanHandler::R2CGetAllHuoBanMapData(const QLAllHuoBanDataMapDto& dto) {
  QLHuoBanManager::Instance().ServerSetAllHuoBanMapData(dto);
}

void UserHuoBanHandler::R2CChangeSZData(std::string_view text) {
  QLHuoBanManager::Instance().UpdateHuoBanList(ParseIntList(text, ';'));
}

void UserHuoBanHandler::R2COnAddNewHuoBanData(int id) { QLHuoBanManager::Instance().ServerAddNewHuoBan(id); }

void UserHuoBanHandler::R2CGetAllHongYinData(std::string_view text) {
  const auto fields = TrySplit<5>(text, ';');
  if (!fields) return LogError("R2CGetAllHongYinData数据异常");
  const auto [cultivator, state, counts, levels, cultivation] = *fields;
  // Only the levels are kept, but every number is read, so that a state with a bad one changes nothing.
  ParseInt(cultivator);
  ParseInt(state);
  ParseIntList(counts, ',');
  auto sealLevels = ParseIntPairs(levels, '/');
  const auto timing = TrySplit<3>(cultivation, ',');
  if (!timing) return LogError("数据异常");
  ParseInts(*timing);
  QLHongYinManager::Instance().allHuoBanMap = std::move(sealLevels);
  QLHongYinManager::Instance().hasServerData = true;
}

}  // namespace qiluan
