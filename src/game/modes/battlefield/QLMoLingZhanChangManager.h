#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "base/Singleton.h"
#include "game/modes/MoLingObj.h"
#include "game/modes/battlefield/QLMoLingGKDataManager.h"

namespace qiluan {

/// The endless battlefield (MoLing ZhanChang): the line-up fights wave after wave, floor (CengShu) by floor, and earns
/// idle income while it is off the screen.
class QLMoLingZhanChangManager : public Singleton<QLMoLingZhanChangManager> {
 public:
  /// Starts on the first floor, and asks the server for the true one.
  void Init(Handle<Component> host);
  /// Keeps the parents of the fighters and bars of later waves.
  void InitPanel(Handle<Node> objTF, Handle<Node> uiTF);
  /// Whether the server has sent all that the party is made from.
  bool IsPartyKnown() const;
  /// Makes the party and the first wave.
  void StartLoadAllPlayer(Handle<Node> objTF, Handle<Node> uiTF);
  /// Starts the floor over with the new line-up.
  void OnHuoBanListChange();
  /// Clears the field and the pools. The timers go on.
  void Dispose();

  void SetIsOnFight(bool isSet) { isOnFight = isSet; }
  void SetIsNextZiDong(bool isSet) { IsAutomaticNext = isSet; }
  bool GetAutoNext() const { return IsAutomaticNext; }
  int GetCengShu() const { return currentCengShu; }
  void SetCengShu(int cengShu);

  /// A character's home slot, which it is given when it first asks.
  Vector3 GetPosById(int id);
  /// The player's fighter, or else the first partner's, or none.
  Handle<Node> GetPlayerOne() const;
  void OnEnemyDead(Handle<Node> obj);
  void OnPlayerDead(Handle<Node> obj);

  /// Takes the floor and the line-up, "id;id". Throws, having changed nothing, when that is no list of ids.
  void InitServerData(int cengShu, std::string_view huoBanStr);
  void ServerLingQuChange() const { OnLingQuChange.Raise(); }
  void ServerSetNextTogChange(bool isSet) const { OnNextTogChange.Raise(isSet); }
  void UpOnShouCiChongZhi() const { OnShouCiChongZhi.Raise(); }

  int currentCengShu = 0;
  Ref<QLMoLingGKAtrConfig> configData;
  bool isOnFight = false;       ///< On the screen, and fighting.
  std::vector<Vector3> posMap;  ///< The slots.
  int huoBanBiaoJiCount = 0;    ///< The slot to give out next.
  Handle<Node> uiTf;
  Handle<Node> objTf;
  std::vector<MoLingObj> enemyMap;
  std::vector<MoLingObj> playerMap;
  bool IsAutomaticNext = false;  ///< A cleared wave leads one floor up.
  Event<bool> OnNextTogChange;   ///< The window is to set its auto-advance switch.
  Event<int> OnCengShuChange;
  std::map<int, int> posForCount;  ///< Slots by character id.
  float maxGuanKaTime = 9;         ///< Seconds between waves.
  float nowGuanKaTime = 0;
  bool isNeedCreateEnemy = false;
  bool isZiDong = false;                ///< Kept for the script.
  int curMaxCengShuJiangLi = TopFloor;  ///< The floor up to which the reward (JiangLi) is claimed (LingQu).
  Event<> OnLingQuChange;
  Event<> OnShouCiChongZhi;  ///< The first recharge.
  Event<> OnPartyFell;       ///< The whole party died; the floor is one lower and auto-advance is off.

  DESCRIBE(QLMoLingZhanChangManager, (), OnNextTogChange, OnCengShuChange, isZiDong, curMaxCengShuJiangLi,
           OnLingQuChange, OnShouCiChongZhi, OnPartyFell)

 private:
  void CreateUser(Handle<Node> objTF, Handle<Node> uiTF);
  void CreateHuoBan(Handle<Node> objTF, Handle<Node> uiTF);
  void CreateOneHuoBan(Handle<Node> objTF, Handle<Node> uiTF, int id);
  void CreateEnemy(Handle<Node> objTF, Handle<Node> uiTF);
  void CreateOneEnemy(Handle<Node> objTF, Handle<Node> uiTF, int enemyId, const QLMoLingGKAtr& floor);
  /// Brings back the fallen.
  void BuChongNewPlayer();
  void ClearnAllEnemy();
  void ClearnAllPlayer();
  /// Goes to that floor, within the first and the top one, and tells the server.
  void MoveToFloor(int cengShu);

  void OnZiDongConCreate();
  Routine SetGuanKaTime();
  Routine StartIEPlayer();
  void AddXueLiangForPlayer(Handle<Node> obj);
  void ComputerEarnings();
  Routine Earnings();

  Handle<Component> host_;
  bool hasServerData_ = false;
};

}  // namespace qiluan
