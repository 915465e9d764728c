#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Containers.h"
#include "base/Event.h"
#include "base/Singleton.h"
#include "engine/scene/Component.h"
#include "game/characters/partners/QLHuoBanData.h"

namespace qiluan {

/// The partners who sit in the spirit pool (LingChi), and the cultivation (XiuWei) that they gain there. Gains are
/// shown at once and reported in batches; the server takes the pills and has the last word. The characters share the
/// pills that the server holds, and a gain is shown only as far as they pay for it, after the others' unreported ones.
class QLLingChiManager : public Singleton<QLLingChiManager> {
 public:
  /// Asks the server for the roster, and starts the partners' cultivation.
  void Init(Handle<Component> host);
  /// Starts a routine that gives each seated partner `beiLv` times its realm's gain, every period.
  void AddXiuWei(float beiLv);
  /// Sends what a character has gained since its last batch, so that the server can count it towards a breakthrough.
  /// The gain of a period that the pills cannot pay for is never added; what they paid for so far is sent then.
  void ReportPendingGain(int id);
  /// The player's and every seated partner's: at a clean quit, so that no gain the player has seen is lost.
  void ReportAllPendingGains();

  /// Replaces the roster. A partner who leaves loses its unreported gain.
  void SetMapServer(OrderedMap<int, int> map);
  /// Does nothing for a partner who isn't seated.
  void UpdateHuoBanXiuWei(int id, int xiuWei);
  void ServerHuoBanTuPo(int id) const { OnHuoBanUp.Raise(id); }
  void SetChanKan(const std::string& text) const { OnChanKanTuPo.Raise(text); }

  /// Of the player or a seated partner; else 0.
  int GetXiuWeiById(int id) const;
  /// The cultivation that a breakthrough takes at that realm, and so the pills; 0 for an unknown realm.
  int GetShengJiZhuJiDanCountByMianLv(int lv) const;
  int GetMaxXiuWei(int maxLv) const { return GetShengJiZhuJiDanCountByMianLv(maxLv); }
  /// Whether the pills the server holds pay for `pending`, the unreported gain of `id`, beside every other
  /// character's unreported gain.
  bool IsPaidFor(int id, int pending) const;
  /// Whether the character has cultivation enough to break through.
  bool IsXiuWeiUp(int id) const;
  /// The owned records of the seated partners, the highest quality first.
  std::vector<Ref<QLHuoBanData>> GetAllSZHuoBanData() const;

  OrderedMap<int, int> allMap;       ///< The roster: each seated partner's cultivation.
  OrderedMap<int, int> allMapNew;    ///< The values that the running period will put into `allMap`.
  std::map<int, int> allAddCathe;    ///< Each seated partner's unreported gain.
  float xlInterval = 10;             ///< Seconds a period.
  std::vector<int> huoBanMoLingMap;  ///< The seated ids, in the server's order.
  std::map<int, int> lvAndTimeDic;   ///< Each realm's `TimeCount`.

  Event<int> OnHuoBanXiuWeiChange;       ///< Without a listener, `allMap` moves only with the server's replies.
  Event<std::string> OnHuoBanAddXiuWei;  ///< With "id;gain".
  Event<> OnChangeLingChiData;           ///< The roster was replaced.
  Event<> OnZhuJiDanBuZuForHuoBan;       ///< The pills don't cover a partner's gain.
  Event<int> OnHuoBanUp;                 ///< That character has broken through.
  Event<std::string> OnChanKanTuPo;      ///< The server's answer about the cost of a breakthrough.

  DESCRIBE(QLLingChiManager, (), huoBanMoLingMap, OnHuoBanXiuWeiChange, OnHuoBanAddXiuWei, OnChangeLingChiData,
           OnZhuJiDanBuZuForHuoBan, OnHuoBanUp, OnChanKanTuPo)

 private:
  Routine IEAddXiuWei(float beiLv);
  void RunPeriod(float beiLv);
  void Cultivate(int id, float beiLv);

  Handle<Component> host_;
};

}  // namespace qiluan
