#pragma once

#include <string>
#include <vector>

#include "FrameWork/data/Table.h"
#include "FrameWork/res/EffectPanel.h"

namespace qiluan {

/// A short effect that shows a hit, a heal or a blessing.
struct QLEffectData : TableRow {
  int Id = 0;
  std::string Name;
  std::string PathLoad;  ///< Its template.
  DESCRIBE(QLEffectData, (), Id, Name, PathLoad)
};

/// The effect table.
struct QLEffectDataConfig : ExcelBase {
  std::vector<QLEffectData> DataMap;
  DESCRIBE(QLEffectDataConfig, (), DataMap)
};

/// Looks up rows of the effect table.
class QLEffectDataManager : public TableManager<QLEffectDataManager, &QLEffectDataConfig::DataMap, &QLEffectData::Id> {
};

/// Hands out effects, which switch themselves off when they end and can then be used again.
class QLEffectManager : public Singleton<QLEffectManager> {
 public:
  QLEffectManager();

  /// A playing effect for the caller to place; none for an unknown id.
  Handle<Node> GetEffect(int id);
  /// An effect has ended. A full pool then loses its least used entry, even one that still shows.
  void RecycleEffect(Handle<Node> obj);
  /// Releases all effects, showing or not.
  void Dispose();

  static constexpr int effectsPoolMaxCount = 20;
  std::vector<EffectObj> effectsPool;  ///< Showing and idle.
};

}  // namespace qiluan
