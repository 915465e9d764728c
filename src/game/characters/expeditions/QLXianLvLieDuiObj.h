#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "FrameWork/ui/SpriteManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/characters/expeditions/QLXianLvSelectItem.h"

namespace qiluan {

/// What an expedition region shows.
struct ExpeditionRegion {
  std::string_view picture;
  std::string_view name;
  std::string_view goods;  ///< Rich text.
};

/// The party part of the expedition window: the region, the five slots, and the buttons to depart and to claim.
class QLXianLvLieDuiObj : public Component {
 public:
  static constexpr int DepartGroup = 0;
  static constexpr int UnderWayGroup = 1;
  static constexpr int ClaimGroup = 2;

  /// Region 0 or 1; any other has nothing to show.
  static ExpeditionRegion Region(int mapId);
  static std::string RegionPicture(int mapId) { return std::string(Region(mapId).picture); }
  /// The description of `mapId` with `status`, as the part shows it.
  static std::string Description(int mapId, std::string_view status);

  /// Shows the expedition as the manager holds it, and listens to the slots' picks.
  void Init();
  /// Shows button group `index` alone.
  void SetBtn(int index);
  /// Counts `timeC` down; replaces a countdown that runs.
  void SetTime();
  /// Lets go of all that `Init` took.
  void Dispose();

  Handle<Image> mapImg;
  HeldSprite mapSp;
  const std::string& mapPath = mapSp.Path();
  Handle<Text> disTx;
  std::vector<Handle<Node>> btnObjs;  ///< Depart, under way, claim.
  Handle<Text> timeTx;
  int timeC = 0;  ///< The seconds shown.
  std::vector<Handle<QLXianLvSelectItem>> allItems;
  Handle<Button> btnChuFa;
  std::vector<Handle<Button>> btnReturns;
  Handle<Button> btnLingQu;
  std::vector<int> allNowList;  ///< The partner shown in each slot, 0 for none; a replaced one stays listed.

  DESCRIBE(QLXianLvLieDuiObj, (Component), mapImg, disTx, btnObjs, timeTx, timeC, allItems, btnChuFa, btnReturns,
           btnLingQu, allNowList)

 private:
  void OnDestroy() override { Dispose(); }
  void OnMainIdChange(int obj);
  void OnChuFa();
  void OnLingQu();
  void OnReturn();
  void FillSlot(int slot, int id);
  Routine CountDown(double start, int from);

  RoutineId countDown_ = RoutineId::None;
};

}  // namespace qiluan
