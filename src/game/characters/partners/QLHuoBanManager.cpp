/*
 * Keeps the records of the owned characters and builds the copies they fight with. Partners enter
 * through AddPartner, from the roster or one at a time, and UpdateHuoBanLvNewAtr grows each from
 * its table row to its realm. The player also has an entry in the map, but its live attributes are
 * in QLUserPerManager, so the methods that reset or hand out a fighting record branch on PlayerId.
 * Default skills also depend on the seal level that QLHongYinManager holds.
 */
#include "game/characters/partners/QLHuoBanManager.h"

#include "base/EntryList.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "game/characters/CharacterMessages.h"
#include "game/characters/QLAtrTools.h"
#include "game/characters/partners/QLHongYinManager.h"
#include "game/characters/player/QLUserPerManager.h"
#include "game/items/equipment/QLZhuangBeiShuXingManager.h"
#include "services/account/UserRequests.h"

namespace qiluan {
namespace {

/// What the server sends for an empty list.
constexpr std::string_view None = "0";

Ref<QLHuoBanData> TableRowOf(int id) { return QLHuoBanDataManager::Instance().GetData(id); }

}  // namespace

void QLHuoBanManager::Init() const { SendUserId(op::Partners, partners::AskRoster); }

// The order of the lists is that of the qualities, 1 to 5. The number is passed on, but AddData
// takes no notice of it.
void QLHuoBanManager::ServerSetAllHuoBanMapData(const QLAllHuoBanDataMapDto& data) {
  LogInfo("开始设置玩家的伙伴信息");
  const std::array<std::string_view, 5> lists{TextOf(data.pingYongMapStr), TextOf(data.youXiuMapStr),
                                              TextOf(data.jiPingMapStr), TextOf(data.chuanShuoMapStr),
                                              TextOf(data.xianPingMapStr)};
  for (int i = 0; i < std::ssize(lists); ++i) {
    if (lists[i] != None) AddData(lists[i], i + 1);
  }
  // The player's row is added ungrown, and try_emplace keeps an entry that is already there when
  // the roster comes again.
  if (const auto player = TableRowOf(PlayerId)) allHuoBanMap.try_emplace(PlayerId, player);
}

void QLHuoBanManager::AddData(std::string_view str, int /*pingZhiLv*/) {
  // Each entry is an id, a level, a sub-level and the added skills. A level or id that is no number throws, and the
  // partners before it stay added.
  const EntryList list{.least = 4, .most = 4, .misshapen = BadEntry::Log, .none = std::nullopt};
  ReadEachEntry(str, list, [this](EntryFields fields) {
    AddPartner(ParseInt(fields[0]), ParseInt(fields[1]), ParseInt(fields[2]), fields[3]);
    return true;
  });
}

void QLHuoBanManager::ServerAddNewHuoBan(int huoBanId) { AddPartner(huoBanId, 1, 1, None); }

// An id without a table row, or one already owned, is ignored, so a repeated roster doesn't change
// the level of a partner.
void QLHuoBanManager::AddPartner(int id, int lv, int fuLv, std::string_view addedSkills) {
  const auto row = TableRowOf(id);
  if (!row || IsYongYouThisHuoBan(id)) return;
  row->SkillAddMap = addedSkills;
  // Must precede the update, which grows only owned partners and takes the added skills from the
  // owned record.
  allHuoBanMap[id] = row;
  UpdateHuoBanLvNewAtr(id, lv, fuLv);
}

// Replaces the whole map: a character that is absent from the new one, the player included, is no
// longer owned.
void QLHuoBanManager::ServerSetHuoBanNewJingJie(PartnerMap map) {
  allHuoBanMap = std::move(map);
  OnHuoBanHaveNewJingJie.Raise();
}

// Growth starts from the table row and not from the owned record, whose values already include the
// growth to its present realm. The added skills are not part of that growth and are carried over.
// The event is raised even if the partner isn't owned.
void QLHuoBanManager::UpdateHuoBanLvNewAtr(int huoBanId, int lv, int fuLv) {
  if (const auto owned = GetHuoBanData(huoBanId)) {
    const auto row = TableRowOf(huoBanId);
    row->Lv = lv;
    row->MinLv = fuLv;
    row->SkillAddMap = owned->SkillAddMap;
    allHuoBanMap[huoBanId] = GetNewChangeAtrHuoBanData(lv, fuLv, row);
  }
  OnHuoBanJingJieChange.Raise();
}

// A partner is regrown at the realm it already has, which also raises OnHuoBanJingJieChange. The
// player's reset raises no event here.
void QLHuoBanManager::ChongZhiHuoBanData(int huoBanId) {
  if (huoBanId == PlayerId) return QLUserPerManager::Instance().ChongZhiAtr();
  if (const auto owned = GetHuoBanData(huoBanId)) UpdateHuoBanLvNewAtr(huoBanId, owned->Lv, owned->MinLv);
}

Ref<QLHuoBanData> QLHuoBanManager::GetNewChangeAtrHuoBanData(int lv, int fuLv, Ref<QLHuoBanData> data) const {
  QLAtrTools::Instance().Grow(*data, lv, fuLv);
  return data;
}

void QLHuoBanManager::ChangeFuLvAtr(int lv, int fuLv, QLHuoBanData& data) const {
  QLAtrTools::Instance().AddSubLevelBonus(data, lv, fuLv);
}

Ref<QLUserSelfAtr> QLHuoBanManager::GetPlayerAtr(int id) const {
  if (id == PlayerId) return QLUserPerManager::Instance().GetUserAttribute();
  const auto owned = GetHuoBanData(id);
  if (!owned) {
    LogError("{}", id);
    return nullptr;
  }
  // Only the CharacterValues part is copied, so what a fight does to a partner's record doesn't
  // reach the map.
  return MakeRef<QLUserSelfAtr>(QLUserSelfAtr{CharacterValues(*owned)});
}

Ref<QLUserSelfAtr> QLHuoBanManager::GetPlayerAtrByEndChange(int id) {
  // The reset comes first because the player's live record may still carry the changes of the last
  // fight.
  ChongZhiHuoBanData(id);
  const auto record = GetPlayerAtr(id);
  if (!record) return nullptr;
  // On a copy, or the player's next fight would add the bonuses a second time.
  return QLZhuangBeiShuXingManager::Instance().AddPlayerAtrForZB(MakeRef<QLUserSelfAtr>(*record), id);
}

void QLHuoBanManager::UpdateHuoBanList(std::vector<int> list) {
  SetMoLingHuoBanMap(std::move(list));
  OnHuoBanListChange.Raise();
}

// Ids that aren't owned drop out, and a repeated id yields its record as often as it is listed.
// For ids {7, 3, 7}, with 3 of quality 5 and 7 of quality 2, the result is 3, 7, 7. Equal
// qualities keep the order of the map.
std::vector<Ref<QLHuoBanData>> QLHuoBanManager::OwnedByQuality(const std::vector<int>& ids) const {
  std::vector<Ref<QLHuoBanData>> owned;
  for (const auto& [id, partner] : allHuoBanMap) {
    owned.insert(owned.end(), std::ranges::count(ids, id), partner);
  }
  std::ranges::stable_sort(owned, std::greater(), &QLHuoBanData::PingZhiLv);
  return owned;
}

std::optional<std::vector<int>> QLHuoBanManager::GetMoRenSkill(int id, std::optional<int> indexNow) const {
  const auto owned = GetHuoBanData(id);
  if (!owned) return std::nullopt;
  const int sealLevel = QLHongYinManager::Instance().GetHuoBanHongYinLv(id);
  // Tested before indexNow is used, so a partner without a seal gets an empty list even when a
  // level is asked for. With "1,3001/3002;2,3003/3004", seal level 1 and indexNow 2, the result is
  // 3003 and 3004.
  if (owned->PingZhiLv == ImmortalQuality && sealLevel == 0) return std::vector<int>();
  return DefaultSkills(*owned, indexNow.value_or(sealLevel));
}

std::optional<std::vector<int>> QLHuoBanManager::GetAddHuoBanSkill(int id) const {
  const auto owned = GetHuoBanData(id);
  if (!owned || owned->SkillAddMap == None) return std::nullopt;
  return Distinct(ParseIntList(owned->SkillAddMap, '/'));
}

// A partner that isn't owned gives an empty list. Defaults 3001 and 3002 with added "3002/3005"
// give three skills, as 3002 counts once.
std::vector<int> QLHuoBanManager::GetAllHuoBanSkill(int id) const {
  auto skills = GetMoRenSkill(id).value_or(std::vector<int>());
  if (const auto added = GetAddHuoBanSkill(id)) skills.insert(skills.end(), added->begin(), added->end());
  return Distinct(skills);
}

}  // namespace qiluan
