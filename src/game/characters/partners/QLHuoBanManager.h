#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/Containers.h"
#include "base/Event.h"
#include "base/Singleton.h"
#include "game/characters/partners/QLHuoBanData.h"
#include "game/characters/player/QLUserSelfAtr.h"

namespace qiluan {

struct QLAllHuoBanDataMapDto;

using PartnerMap = OrderedMap<int, Ref<QLHuoBanData>>;

/// The partners (HuoBan) that the player owns, their skills, and the line-up (SZ) that fights on the battlefield.
class QLHuoBanManager : public Singleton<QLHuoBanManager> {
 public:
  /// Asks the server for the roster.
  void Init() const;

  /// Adds those not yet owned, and then the player's own row as the table gives it.
  void ServerSetAllHuoBanMapData(const QLAllHuoBanDataMapDto& data);
  /// Adds the partners of "id,realm,sub-level,added skills;…". Each keeps the quality of its table row.
  void AddData(std::string_view str, int pingZhiLv);
  void AnalysisPingYong(std::string_view str) { AddData(str, 1); }
  void AnalysiYouXiu(std::string_view str) { AddData(str, 2); }
  void AnalysisJiPing(std::string_view str) { AddData(str, 3); }
  void AnalysisChuanShuo(std::string_view str) { AddData(str, 4); }
  void AnalysisXianPing(std::string_view str) { AddData(str, 5); }
  void ServerAddNewHuoBan(int huoBanId);
  void ServerSetHuoBanNewJingJie(PartnerMap map);

  /// Replaces an owned record with a new one, grown from the table to that realm.
  void UpdateHuoBanLvNewAtr(int huoBanId, int lv, int fuLv);
  /// Undoes what a fight did to a character's record.
  void ChongZhiHuoBanData(int huoBanId);
  /// Grows `data`, which holds base values, and returns it.
  Ref<QLHuoBanData> GetNewChangeAtrHuoBanData(int lv, int fuLv, Ref<QLHuoBanData> data) const;
  void ChangeFuLvAtr(int lv, int fuLv, QLHuoBanData& data) const;

  /// The owned record, or none.
  Ref<QLHuoBanData> GetHuoBanData(int id) const { return ValueOr(allHuoBanMap, id); }
  bool IsYongYouThisHuoBan(int hbId) const { return allHuoBanMap.contains(hbId); }
  const PartnerMap& GetAllMoLingData() const { return allHuoBanMap; }
  void SetAtrLv(int lv) { huoBanOpngAtrLv = lv; }

  /// The record to fight with: the player's live one, or a new one for a partner. One not owned is logged.
  Ref<QLUserSelfAtr> GetPlayerAtr(int id) const;
  /// Resets the character, and returns a copy of its record with the bonuses of its equipment.
  Ref<QLUserSelfAtr> GetPlayerAtrByEndChange(int id);

  void UpdateHuoBanList(std::vector<int> list);
  /// As `UpdateHuoBanList`, without the event.
  void SetMoLingHuoBanMap(std::vector<int> list) { huoBanMoLingMap = std::move(list); }
  const std::vector<int>& GetAllSZIDList() const { return huoBanMoLingMap; }
  const std::vector<int>& GetHuoBanUpMap() const { return huoBanMoLingMap; }
  bool CheckIsInFightList(int id) const { return Contains(huoBanMoLingMap, id); }
  /// The owned records of the line-up, the highest quality first.
  std::vector<Ref<QLHuoBanData>> GetAllSZHuoBanData() const { return OwnedByQuality(huoBanMoLingMap); }
  std::vector<Ref<QLHuoBanData>> OwnedByQuality(const std::vector<int>& ids) const;

  /// The default (MoRen) skills; none for a partner that is not owned. An immortal partner has those of its seal
  /// level, or of `indexNow`, and without a seal an empty list.
  std::optional<std::vector<int>> GetMoRenSkill(int id, std::optional<int> indexNow = std::nullopt) const;
  /// None for a partner that is not owned or has learnt nothing.
  std::optional<std::vector<int>> GetAddHuoBanSkill(int id) const;
  std::vector<int> GetAllHuoBanSkill(int id) const;

  PartnerMap allHuoBanMap;           ///< The owned records.
  std::vector<int> huoBanMoLingMap;  ///< The line-up, in the server's order.
  Event<> OnHuoBanListChange;        ///< The server has replaced the line-up.
  Event<> OnHuoBanJingJieChange;     ///< A record was grown anew.
  Event<> OnHuoBanHaveNewJingJie;    ///< A partner has broken through.
  int huoBanOpngAtrLv = 0;           ///< Kept for the script.

  DESCRIBE(QLHuoBanManager, (), OnHuoBanListChange, OnHuoBanJingJieChange, OnHuoBanHaveNewJingJie, huoBanOpngAtrLv)

 private:
  void AddPartner(int id, int lv, int fuLv, std::string_view addedSkills);
};

}  // namespace qiluan
