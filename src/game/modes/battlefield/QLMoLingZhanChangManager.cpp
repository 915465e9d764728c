/*
 * Runs the battlefield as a loop of waves. A one-second timer makes the current floor's wave when
 * one is due, and deaths come back through OnEnemyDead and OnPlayerDead. A cleared wave may raise
 * the floor, refills the survivors, brings back the fallen and makes the next wave due; a fallen
 * party lowers the floor, clears the field and restarts after a pause. The lists enemyMap and
 * playerMap hold who is still standing, and isOnFight decides whether timers and deaths have any
 * effect. Init must come first, as the routines run on the host it keeps.
 */
#include "game/modes/battlefield/QLMoLingZhanChangManager.h"

#include "FrameWork/core/GameStartManager.h"
#include "base/EntryList.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "engine/Engine.h"
#include "game/characters/partners/QLHongYinManager.h"
#include "game/characters/partners/QLHuoBanManager.h"
#include "game/characters/player/QLUserPerManager.h"
#include "game/combat/QLFightCreateObjManager.h"
#include "game/combat/fighters/PlayerFightObj.h"
#include "game/combat/stage/QLCameraManager.h"
#include "game/modes/battlefield/BattlefieldMessages.h"
#include "game/modes/battlefield/QLUserPropData1Manager.h"
#include "game/modes/battlefield/Recovery.h"
#include "services/account/UserRequests.h"

namespace qiluan {
namespace {

constexpr Vector3 BarScale{0.9f};
constexpr float WaveSeconds = 5;
constexpr double RestartSeconds = 3;
constexpr double EarningsSeconds = 18;
constexpr int KillsPerEarnings = 6;

// Enemies appear along a line above the screen.
constexpr float SpawnHalfWidth = 10;
constexpr float SpawnHeight = 6;

const QLFightCreateObjManager& Factory() { return QLFightCreateObjManager::Instance(); }

/// Tells whether the fighter was in the list.
bool Remove(std::vector<MoLingObj>& fighters, const Handle<Node>& obj) {
  return std::erase_if(fighters, [&](const MoLingObj& entry) { return entry.obj == obj; }) > 0;
}

Handle<Node> FindById(const std::vector<MoLingObj>& fighters, int id) {
  const auto entry = std::ranges::find(fighters, id, &MoLingObj::id);
  return entry == fighters.end() ? nullptr : entry->obj;
}

/// They are off the list before they report their end, so that it doesn't count as a death.
void ClearAway(std::vector<MoLingObj>& fighters) {
  for (const MoLingObj& entry : std::exchange(fighters, {})) {
    if (const auto fighter = entry.obj ? entry.obj->GetComponent<Fighter>() : nullptr) {
      fighter->ClearAll();
    } else {
      LogError("the fighter {} is gone", entry.id);
    }
  }
}

}  // namespace

void QLMoLingZhanChangManager::Init(Handle<Component> host) {
  posMap = {{0, 1.24f, 0},       {-0.97f, 0.06f, 0}, {0.97f, 0.06f, 0},
            {-0.97f, -1.36f, 0}, {0.97f, -1.36f, 0}, {0, -2.46f, 0}};
  IsAutomaticNext = false;
  host_ = std::move(host);
  currentCengShu = FirstFloor;
  SendUserId(op::Battlefield, battlefield::AskState);
  configData = QLMoLingGKDataManager::Instance().GetData();
  isOnFight = true;
  maxGuanKaTime = WaveSeconds;
  nowGuanKaTime = 0;
  OnZiDongConCreate();
}

void QLMoLingZhanChangManager::InitPanel(Handle<Node> objTF, Handle<Node> uiTF) {
  objTf = std::move(objTF);
  uiTf = std::move(uiTF);
}

void QLMoLingZhanChangManager::InitServerData(int cengShu, std::string_view huoBanStr) {
  // Parsing comes before any assignment, so a list that throws leaves the floor and hasServerData_
  // as they were.
  QLHuoBanManager::Instance().SetMoLingHuoBanMap(ParseIntList(huoBanStr, ';'));
  currentCengShu = cengShu;
  hasServerData_ = true;
  // An empty line-up still counts as server data and sets the floor, but raises no event and
  // starts no idle income.
  if (huoBanStr.empty()) return;
  OnCengShuChange.Raise(cengShu);
  ComputerEarnings();
}

bool QLMoLingZhanChangManager::IsPartyKnown() const {
  if (!hasServerData_ || QLUserPerManager::Instance().skillMap.empty()) return false;
  // An immortal partner's skills come with its seal, which is asked for after the line-up.
  const auto& partners = QLHuoBanManager::Instance();
  // Once the seals are in, missing skills no longer hold the party back. Until then each partner
  // in the line-up must have some; an empty line-up passes.
  return QLHongYinManager::Instance().hasServerData ||
         std::ranges::none_of(partners.huoBanMoLingMap, [&](int id) { return partners.GetAllHuoBanSkill(id).empty(); });
}

void QLMoLingZhanChangManager::SetCengShu(int cengShu) {
  currentCengShu = cengShu;
  OnCengShuChange.Raise(cengShu);
}

void QLMoLingZhanChangManager::MoveToFloor(int cengShu) {
  // At the ends the floor stays put: 8101 becomes 8100, and 0 becomes 1. The server is sent the
  // clamped number.
  SetCengShu(std::clamp(cengShu, FirstFloor, TopFloor));
  SendUserFields(op::Battlefield, battlefield::ReportFloor, currentCengShu);
}

Vector3 QLMoLingZhanChangManager::GetPosById(int id) {
  // A known id keeps its slot, and the counter moves only for a new one. It starts at 0, goes to 0
  // % LineUpSize + 1 = 1, and after LineUpSize wraps to 1 again, so 0 isn't given out twice before
  // Dispose resets it.
  const auto [slot, isNew] = posForCount.try_emplace(id, huoBanBiaoJiCount);
  // Only the first to ask, the player, gets slot 0.
  if (isNew) huoBanBiaoJiCount = huoBanBiaoJiCount % LineUpSize + 1;
  return posMap.at(slot->second);
}

Handle<Node> QLMoLingZhanChangManager::GetPlayerOne() const {
  if (playerMap.empty()) return nullptr;
  const Handle<Node> player = FindById(playerMap, PlayerId);
  return player ? player : playerMap.front().obj;
}

// The player is made before the partners because the first id to ask for a slot gets slot 0.
void QLMoLingZhanChangManager::StartLoadAllPlayer(Handle<Node> objTF, Handle<Node> uiTF) {
  CreateUser(objTF, uiTF);
  CreateHuoBan(objTF, uiTF);
  CreateEnemy(objTF, uiTF);
}

void QLMoLingZhanChangManager::CreateUser(Handle<Node> objTF, Handle<Node> uiTF) {
  if (const auto obj = Factory().CreatePlayer(objTF, uiTF, GetPosById(PlayerId), BarScale, PlayerId)) {
    playerMap.push_back({MoLingObj::Player, PlayerId, obj});
  }
}

void QLMoLingZhanChangManager::CreateHuoBan(Handle<Node> objTF, Handle<Node> uiTF) {
  for (const int id : QLHuoBanManager::Instance().huoBanMoLingMap) CreateOneHuoBan(objTF, uiTF, id);
}

void QLMoLingZhanChangManager::CreateOneHuoBan(Handle<Node> objTF, Handle<Node> uiTF, int id) {
  if (const auto obj = Factory().CreateHuoBan(objTF, uiTF, GetPosById(id), BarScale, id)) {
    playerMap.push_back({MoLingObj::Other, id, obj});
  }
}

void QLMoLingZhanChangManager::CreateEnemy(Handle<Node> objTF, Handle<Node> uiTF) {
  if (!configData) return LogError("configData is null");
  const QLMoLingGKAtr* floor = configData->Find(currentCengShu);
  if (!floor) return;
  // Each entry is an enemy id and how many of it come; an id may have more than one entry. A count that is no
  // number throws, and the enemies before it stay.
  const EntryList list{.misshapen = BadEntry::Log, .none = std::nullopt};
  // For example, "7,2;9,1" makes two enemies of id 7 and one of id 9. All of them take their
  // levels from the floor's row, not from the entry.
  ReadEachEntry(floor->EnemyIDMap, list, [&](EntryFields fields) {
    const auto [id, count] = *IntPair(fields);
    for (int i = 0; i < count; ++i) CreateOneEnemy(objTF, uiTF, id, *floor);
    return true;
  });
}

void QLMoLingZhanChangManager::CreateOneEnemy(Handle<Node> objTF, Handle<Node> uiTF, int enemyId,
                                              const QLMoLingGKAtr& floor) {
  // The x is drawn anew for each enemy, between -10 and 10, so that a wave comes in spread out.
  const Vector3 position{RandomRange(-SpawnHalfWidth, SpawnHalfWidth), SpawnHeight, 0};
  if (const auto obj =
          Factory().CreateEnemy(objTF, uiTF, position, BarScale, enemyId, floor.MainLv, floor.MinLv, floor.LV)) {
    enemyMap.push_back({MoLingObj::Other, enemyId, obj});
  }
}

void QLMoLingZhanChangManager::OnZiDongConCreate() { host_->StartRoutine(SetGuanKaTime()); }

// Off the fight the count stands still, and it resumes where it was. With 5 seconds between waves,
// a wave that falls due at a count of 0 comes on the fifth tick. The count also runs on while
// enemies live, so whoever makes a wave due must set it back to 0.
Routine QLMoLingZhanChangManager::SetGuanKaTime() {
  while (true) {
    co_await Seconds(1);
    if (!isOnFight) continue;
    nowGuanKaTime += 1;
    if (!isNeedCreateEnemy || nowGuanKaTime < maxGuanKaTime) continue;
    isNeedCreateEnemy = false;
    nowGuanKaTime = 0;
    CreateEnemy(objTf, uiTf);
  }
}

void QLMoLingZhanChangManager::OnEnemyDead(Handle<Node> obj) {
  // Remove comes first because the fighter has to leave the list even when the fight is off. An
  // object that isn't listed, such as one already cleared away, ends here, and only the last enemy
  // of a wave gets past.
  if (!Remove(enemyMap, obj) || !isOnFight || !enemyMap.empty()) return;
  if (IsAutomaticNext) MoveToFloor(SaturatingAdd(currentCengShu, 1));
  // This has to run before the fallen come back: at this point the list holds just the survivors,
  // so newly made fighters get no refill.
  for (const MoLingObj& survivor : playerMap) AddXueLiangForPlayer(survivor.obj);
  BuChongNewPlayer();
  nowGuanKaTime = 0;
  isNeedCreateEnemy = true;
  QLCameraManager::Instance().SetCamerMove(true);
}

void QLMoLingZhanChangManager::AddXueLiangForPlayer(Handle<Node> obj) {
  const auto fighter = obj->GetComponent<PlayerFightObj>();
  if (!fighter) return;
  host_->StartRoutine(AddXue(fighter));
  host_->StartRoutine(AddLingLi(fighter));
}

void QLMoLingZhanChangManager::BuChongNewPlayer() {
  if (!FindById(playerMap, PlayerId)) CreateUser(objTf, uiTf);
  const auto& lineUp = QLHuoBanManager::Instance().huoBanMoLingMap;
  if (lineUp.empty()) return LogError("伙伴数据异常");
  for (const int id : lineUp) {
    // With nobody on the field, not even the player, no partner is made. Those still standing are
    // skipped, so no id is doubled.
    if (playerMap.empty() || FindById(playerMap, id)) continue;
    CreateOneHuoBan(GameStartManager::Instance()->gameObjRoot, uiTf, id);
  }
}

void QLMoLingZhanChangManager::OnPlayerDead(Handle<Node> obj) {
  if (!Remove(playerMap, obj) || !isOnFight || !playerMap.empty()) return;
  // On the first floor this asks for floor 0 and is clamped back to 1, so the party tries the same
  // floor again.
  MoveToFloor(SaturatingSubtract(currentCengShu, 1));
  OnNextTogChange.Raise(false);
  // The surviving enemies go too, since the restart makes a whole new wave and would otherwise add
  // it to them.
  ClearnAllEnemy();
  ClearnAllPlayer();
  OnPartyFell.Raise();
  host_->StartRoutine(StartIEPlayer());
}

Routine QLMoLingZhanChangManager::StartIEPlayer() {
  co_await Seconds(RestartSeconds);
  // A new line-up, or the window opening again, may have restarted the fight meanwhile.
  if (isOnFight && playerMap.empty()) StartLoadAllPlayer(objTf, uiTf);
}

// Clearing the lists this way counts as no death, so changing the line-up neither lowers the floor
// nor starts the pause before a restart.
void QLMoLingZhanChangManager::OnHuoBanListChange() {
  ClearnAllPlayer();
  ClearnAllEnemy();
  if (isOnFight) StartLoadAllPlayer(objTf, uiTf);
}

void QLMoLingZhanChangManager::ClearnAllEnemy() { ClearAway(enemyMap); }

void QLMoLingZhanChangManager::ClearnAllPlayer() { ClearAway(playerMap); }

void QLMoLingZhanChangManager::Dispose() {
  // This goes first so that a restart still waiting, or the wave timer, finds the fight off and
  // makes nobody on the cleared field.
  isOnFight = false;
  ClearnAllEnemy();
  ClearnAllPlayer();
  // Forgetting the slots lets the next party be placed from slot 0 again.
  posForCount.clear();
  huoBanBiaoJiCount = 0;
  Factory().Dispose();
}

void QLMoLingZhanChangManager::ComputerEarnings() { host_->StartRoutine(Earnings()); }

Routine QLMoLingZhanChangManager::Earnings() {
  while (true) {
    co_await Seconds(EarningsSeconds);
    // Only the moment the wait ends counts: 17 seconds off the screen and one back on it earn
    // nothing. Otherwise six kills' worth is granted per 18 seconds, one for every 3.
    if (isOnFight) continue;
    for (int kill = 0; kill < KillsPerEarnings; ++kill) {
      QLUserPropData1Manager::Instance().AddLingShi(1);
      QLUserPropData1Manager::Instance().AddLingHe(1);
    }
  }
}

}  // namespace qiluan
