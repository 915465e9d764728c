#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "base/Singleton.h"
#include "engine/scene/Component.h"
#include "game/characters/spirits/QLYuanShengData.h"

namespace qiluan {

/// The primordial spirits: the pool the server offers and refills on a timer, the spirits owned, and the requests to
/// buy, attach, detach and delete them. The server decides everything; every change is followed by the whole state.
class QLYuanShengManager : public Singleton<QLYuanShengManager> {
 public:
  /// Asks for the state and starts the pool's countdown on the host.
  void Init(Handle<Component> host);
  void UpdateNew() const;
  void ComTime();
  /// Takes the state "lv#maxPool#pool#seconds#refreshesLeft#owned"; a text that doesn't read changes nothing.
  void ServerSetAllData(std::string_view str);

  /// The spirits of a list joined by "."; those that don't read are left out.
  std::vector<QLYuanShengData> GetYuanShengListDataByStr(std::string_view str) const;
  Ref<QLYuanShengData> GetYuanShengDataByStr(std::string_view str) const;
  /// The affix ids of "a,b,c"; none for the empty text.
  std::vector<int> GetCiTiaoByYunaShengStr(std::string_view str) const;

  bool IsHaveYuanSheng(int id) const { return bool(GetYuanShengByData(id)); }
  /// A copy of the spirit that the character bears, or none.
  Ref<QLYuanShengData> GetYuanShengByData(int id) const;
  std::vector<QLYuanShengData> GetYongYouYuanShengKongXianData() const;
  /// The price of a spirit, in gold spirit stones.
  int GetYuanShengGoldByPingZhi(int lv) const;

  /// Attaches the spirit picked last to the character shown.
  void OnSelectYuanShengYes() const;
  /// Opens the mall item window on an owned spirit, to view.
  void ShowOwned(const QLYuanShengData& spirit);
  /// Opens the mall item window on a spirit of that quality: with `ToBuy` the pool's place `wpId`, with `ToView` the
  /// owned spirit of id `wpId`.
  void ShowSpirit(int state, int wpId, int quality);
  void SetNewAct() const;
  void SetOpenState(int index) { openStateId = index; }
  void SetCurData(Ref<QLYuanShengData> data) { curSelectData = std::move(data); }

  // The values of `openStateId`.
  static constexpr int ToBuy = 0;
  static constexpr int ToView = 1;

  static constexpr const char* SpiritImage = "Assets/GameCS/QiluanXianlv/Res/img/uiprop/hunying01.png";

  int timeChiZi = 120;  ///< Seconds until the server refills the pool.
  int lv = 1;
  int maxPool = 0;
  std::vector<QLYuanShengData> allChiZiStr;    ///< The pool.
  std::vector<QLYuanShengData> allYongYouStr;  ///< Owned, borne or free.
  Event<> OnAllDataChange;
  Ref<QLYuanShengData> curSelectData;  ///< Shown in the mall item window.
  int shengYuCiShu = 10;               ///< Paid refreshes left today.
  int openStateId = ToBuy;
  int buyIndex = 0;        ///< The pool place of the spirit to buy.
  int CurShowIdIndex = 0;  ///< The spirit picked last.
  Event<> OnSelectYuanShengAct;

  DESCRIBE(QLYuanShengManager, (), timeChiZi, lv, maxPool, allChiZiStr, allYongYouStr, OnAllDataChange, curSelectData,
           shengYuCiShu, openStateId, buyIndex, CurShowIdIndex, OnSelectYuanShengAct)

 private:
  Routine CountDown();

  Handle<Component> mMono;
};

}  // namespace qiluan
