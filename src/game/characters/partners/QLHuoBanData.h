#pragma once

#include <string>
#include <vector>

#include "FrameWork/data/Table.h"
#include "game/characters/Attributes.h"

namespace qiluan {

/// The quality whose default skills depend on a soul seal.
inline constexpr int ImmortalQuality = 5;
/// How many partners fight beside the player.
inline constexpr int LineUpSize = 5;

/// A partner (HuoBan): a row of the partner table or, grown to its realm, one that the player owns. The row of
/// `PlayerId` gives the player's portrait and default skills.
struct QLHuoBanData : CharacterValues {
  int Id = 0;
  std::string Name;
  int PingZhiLv = 0;     ///< Quality, 1 to 5.
  int DingWeiZhiYe = 0;  ///< Its role in the party.
  /// Default skills: "3001/3002". For `ImmortalQuality`, one such list for each seal level: "1,3001/3002;2,3003/3004".
  std::string SkillStrMap;
  std::string SkillAddMap;  ///< Skills learnt later, or "0".
  std::string imgPath;
  std::string Dis;
  DESCRIBE(QLHuoBanData, (CharacterValues), Id, Name, PingZhiLv, DingWeiZhiYe, SkillStrMap, SkillAddMap, imgPath, Dis)
};

/// The default skills of a partner at a seal level, which matters only for `ImmortalQuality`.
std::vector<int> DefaultSkills(const QLHuoBanData& partner, int sealLevel);

/// The partner table.
struct QLHuoBanDataConfig : ExcelBase {
  std::vector<QLHuoBanData> DataMap;
  DESCRIBE(QLHuoBanDataConfig, (), DataMap)
};

/// Looks up rows of the partner table.
class QLHuoBanDataManager : public TableManager<QLHuoBanDataManager, &QLHuoBanDataConfig::DataMap, &QLHuoBanData::Id> {
};

}  // namespace qiluan
