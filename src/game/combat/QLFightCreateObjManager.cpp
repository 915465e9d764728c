/*
 * Builds fighters and relays their questions to the running mode. The Create methods share one
 * path: take a node from a fight manager, fetch the record, and hand it to the fighter component's
 * Init. When the record is missing, the node goes back and the caller gets none. Deaths, slots and
 * radii go to the current mode of FightModes, so the answers depend on QLUserChanChuManager's
 * nowState. Pools add their clean-up through AddPoolDisposal, and Dispose runs it.
 */
#include "game/combat/QLFightCreateObjManager.h"

#include "base/EntryList.h"
#include "base/Strings.h"
#include "game/characters/partners/QLHuoBanManager.h"
#include "game/characters/player/QLUserPerManager.h"
#include "game/characters/realms/Realms.h"
#include "game/combat/FightModes.h"
#include "game/combat/enemies/QLEenemyAtrCongfigManager.h"
#include "game/combat/fighters/EnemyFightObj.h"
#include "game/combat/fighters/PlayerFightObj.h"
#include "game/combat/stage/FighterPools.h"
#include "game/items/equipment/QLZhuangBeiShuXingManager.h"

namespace qiluan {
namespace {

/// From a character's slot to where it appears.
constexpr Vector3 EntranceOffset{0, -6, 0};

// Looked up on each call, so once SetState has run, the next question goes to the new mode.
FightMode& Mode() { return FightModes::Instance().Current(); }

std::string Title(int lv, int minLv) { return QLJingJieManager::Instance().GetTitle(lv, minLv); }

// Returns none so that a caller can log, hand the node back and leave in one statement; a bare
// return would leave the node unrecycled.
Handle<Node> GiveUp(Handle<Node> character, std::string_view complaint) {
  LogError("{}", complaint);
  QLPlayerFightManager::Instance().RecyclePlayer(std::move(character));
  return nullptr;
}

/// The ids of "id;id", without the pieces that are none.
std::vector<int> SkillIds(std::string_view text) {
  // One bad id costs only that skill: "101;x;102" gives 101 and 102.
  const EntryList list{.most = 1, .misshapen = BadEntry::Skip, .unreadable = BadEntry::Skip};
  return *ReadEntries(text, list, TryIntField);
}

}  // namespace

Handle<Node> QLFightCreateObjManager::CreatePlayer(Handle<Node> objTF, Handle<Node> uiTF, Vector3 pos, Vector3 scale,
                                                   int mid) const {
  const Handle<Node> obj = QLPlayerFightManager::Instance().CreatePlayer(objTF);
  if (!obj) return nullptr;
  // The record is looked up by PlayerId, while mid goes to the gear bonuses and to Init.
  const auto record = QLHuoBanManager::Instance().GetPlayerAtr(PlayerId);
  if (!record) return GiveUp(obj, "QLUserSelfAtr is null");
  // Life is refilled from the maximum as it stands before AddPlayerAtrForZB runs.
  record->ShengMingValue = record->ShengMingMaxValue;
  QLZhuangBeiShuXingManager::Instance().AddPlayerAtrForZB(record, mid);
  // With pos (2, 3, 0) the character starts at (2, -3, 0).
  obj->SetLocalPosition(pos + EntranceOffset);
  if (const auto fighter = obj->GetComponent<PlayerFightObj>()) {
    const QLHuoBanData* row = QLHuoBanDataManager::Instance().FindRow(PlayerId);
    fighter->Init(record, uiTF, QLUserPerManager::Instance().skillMap, row ? row->imgPath : "", scale, mid,
                  record->Name, Title(record->Lv, record->MinLv));
  }
  return obj;
}

Handle<Node> QLFightCreateObjManager::CreateHuoBan(Handle<Node> objTF, Handle<Node> uiTF, Vector3 pos, Vector3 scale,
                                                   int id) const {
  const Handle<Node> obj = QLPlayerFightManager::Instance().CreatePlayer(objTF);
  if (!obj) return nullptr;
  const auto& partners = QLHuoBanManager::Instance();
  const auto record = partners.GetPlayerAtr(id);
  if (!record) return GiveUp(obj, std::to_string(id));
  record->ShengMingValue = record->ShengMingMaxValue;
  record->LingLiValue = record->LingLiMaxValue;
  QLZhuangBeiShuXingManager::Instance().AddPlayerAtrForZB(record, id);
  // The stats come from record, but the name, picture and level come from owned, so both are
  // needed.
  const auto owned = partners.GetHuoBanData(id);
  if (!owned) return GiveUp(obj, "banData is null");
  obj->SetLocalPosition(pos + EntranceOffset);
  const auto fighter = obj->GetComponent<PlayerFightObj>();
  if (!fighter) return GiveUp(obj, "playerFight is null");
  fighter->Init(record, uiTF, partners.GetAllHuoBanSkill(id), owned->imgPath, scale, id, owned->Name,
                Title(owned->Lv, owned->MinLv));
  return obj;
}

Handle<Node> QLFightCreateObjManager::CreateEnemy(Handle<Node> objTF, Handle<Node> uiTF, Vector3 pos, Vector3 scale,
                                                  int id, int mainLv, int minLv, int cengShu) const {
  const Handle<Node> obj = QLEnemyFightManager::Instance().CreateEenemy(objTF);
  if (!obj) return nullptr;
  // This also gives none when the running mode makes no enemy records, as the idle mode does. The
  // node then goes back through the enemy manager, since GiveUp serves characters only.
  const auto record = QLEenemyAtrCongfigManager::Instance().GetData(id, mainLv, minLv, cengShu);
  if (!record) {
    QLEnemyFightManager::Instance().DisposeEnemy(obj);
    return nullptr;
  }
  obj->GetComponent<EnemyFightObj>()->Init(record, uiTF, SkillIds(record->SkillMap), scale, record->Name,
                                           Title(mainLv, minLv));
  obj->SetLocalPosition(pos);
  return obj;
}

void QLFightCreateObjManager::OnPlayerDead(Handle<Node> obj) const { Mode().OnPlayerDead(std::move(obj)); }

void QLFightCreateObjManager::OnEnemyDead(Handle<Node> obj) const { Mode().OnEnemyDead(std::move(obj)); }

Vector3 QLFightCreateObjManager::GetIdlePos(int id) const { return Mode().GetIdlePos(id); }

Handle<Node> QLFightCreateObjManager::GetTFTarget() const { return Mode().GetTFTarget(); }

float QLFightCreateObjManager::GetDisSafe(int id) const { return Mode().GetDisSafe(id); }

// The default is 10, against 5 for GetDisSafe: a character 7 away from its slot is neither back
// home nor too far out.
float QLFightCreateObjManager::GetDisLostPos(int id) const { return Mode().GetDisLostPos(id); }

float QLFightCreateObjManager::GetDisFightPos(int id) const { return Mode().GetDisFightPos(id); }

void QLFightCreateObjManager::AddPoolDisposal(int rank, std::function<void()> dispose) {
  // An empty function is never stored, since calling one in Dispose would throw.
  if (!dispose) return RemovePoolDisposal(rank);
  poolDisposals_.insert_or_assign(rank, std::move(dispose));
}

void QLFightCreateObjManager::Dispose() const {
  // The map runs by ascending key, so rank 10 comes before rank 60. A disposal must not remove its
  // own rank, as that would invalidate the loop's iterator.
  for (const auto& [rank, dispose] : poolDisposals_) dispose();
}

}  // namespace qiluan
