/*
 * Builds the entries of each backpack tab by joining table rows with counts that several managers
 * hold. `GetTab` picks the builder; a builder makes entries with `GetDataByProp` or
 * `GetZhuangBeiByProp`, puts in another manager's count through `Counted` where needed, and
 * filters with `Keep`. The entries are snapshots: a count that changes later shows only once the
 * list is built again, which is what `SetNeedUpPanelList` asks for.
 */
#include "game/items/inventory/QLBeiBaoManager.h"

#include <string>

#include "game/characters/partners/QLHongYinManager.h"
#include "game/characters/spirits/QLYuanShengManager.h"
#include "game/economy/mall/MallMessages.h"
#include "game/economy/mall/QLShangChengManager.h"
#include "game/items/ItemIds.h"
#include "game/items/equipment/QLZhuangBeiData.h"
#include "game/items/equipment/QLZhuangBeiManager.h"
#include "game/items/props/QLPropData.h"
#include "game/items/props/QLPropManager.h"

namespace qiluan {
namespace {

constexpr int SealLevels = 4;  ///< The seals of the four lowest levels are listed.
// The last id itself, hence the minus one: a first id of 100 and five materials would give 104.
constexpr int LastMaterial = item::FirstMaterial + item::MaterialCount - 1;

constexpr const char* SpiritName = "元神";
constexpr const char* SpiritDescription = "魂不灭,神不散...";

/// An entry that shows a count of "0" is left out; any other, the empty one too, stays.
void Keep(QLBeiBaoManager::Entries& list, Ref<QLBeiBaoData> entry) {
  // Tests the text, because a count may already be in short form. A null entry, from an id without
  // a row, is dropped here too.
  if (entry && entry->count != "0") list.push_back(std::move(entry));
}

/// An item's entry with a count from elsewhere than the item counts.
Ref<QLBeiBaoData> Counted(Ref<QLBeiBaoData> entry, int count) {
  // Null passes through, so a lookup can be wrapped directly and left to `Keep`. The count is
  // written in full digits: 12000 becomes "12000".
  if (entry) entry->count = std::to_string(count);
  return entry;
}

}  // namespace

Ref<QLBeiBaoData> QLBeiBaoManager::GetDataByProp(int propid, int type, int typeShow) const {
  const QLPropData* row = QLPropDataManager::Instance().FindRow(propid);
  if (!row) return nullptr;
  // The row's fields are copied, so a caller may change the entry, as `Counted` does, without
  // touching the table.
  return MakeRef<QLBeiBaoData>(QLBeiBaoData{.id = propid,
                                            .name = row->Name,
                                            .count = QLPropManager::Instance().GetData(propid),
                                            .dis = row->Dis,
                                            .typeC = type,
                                            .pingZhiLv = row->PingZhiLv,
                                            .showType = typeShow,
                                            .pathImg = row->ImgPath});
}

Ref<QLBeiBaoData> QLBeiBaoManager::GetZhuangBeiByProp(int propid, int type, int typeShow) const {
  const QLZhuangBeiData* row = QLZhuangBeiDataManager::Instance().FindRow(propid);
  if (!row) return nullptr;
  return MakeRef<QLBeiBaoData>(
      QLBeiBaoData{.id = propid,
                   .name = row->ZhuangBeiName,
                   .count = std::to_string(QLZhuangBeiManager::Instance().GetYongYouZBCount(propid)),
                   .dis = row->Dis,
                   .typeC = type,
                   .pingZhiLv = row->PingZhiLv,
                   .showType = typeShow,
                   .pathImg = row->ImgPath});
}

QLBeiBaoManager::Entries QLBeiBaoManager::GetDaoJuMap() const {
  Entries list;
  // The order written here is the order within a quality on screen, as `LoadMap` sorts stably.
  for (const int id :
       {item::GoldStone, item::AncientScroll, item::RedCrystal, mall::SoulJade, mall::Merit, item::FateCharm}) {
    Keep(list, GetDataByProp(id, Thing, Plain));
  }
  for (const int id : {mall::RandomChest, mall::ChosenChest}) {
    // The mall manager holds the number of chests, so its count replaces the one from the item
    // counts. `Chest` marks the entries for a detail of their own.
    Keep(list, Counted(GetDataByProp(id, Thing, Chest), QLShangChengManager::Instance().GetShangChengPropCount(id)));
  }
  return list;
}

QLBeiBaoManager::Entries QLBeiBaoManager::GetFaBaoMap() const {
  Entries list;
  Keep(list, GetDataByProp(item::AdvertCard, Thing, Plain));
  // Both ends are included. An id in the range without a table row yields null and is skipped, so
  // gaps in the ids do no harm.
  for (int id = item::FirstEquipment; id <= item::LastEquipment; ++id) Keep(list, GetZhuangBeiByProp(id, Thing, Plain));
  return list;
}

QLBeiBaoManager::Entries QLBeiBaoManager::GetCaiLiaoMap() const {
  Entries list;
  for (const int id : {item::SpiritStone, item::SpiritCore}) Keep(list, GetDataByProp(id, Thing, Plain));
  // A seal's id is its level added to `FirstSeal`, so levels 0 to 3 cover `FirstSeal` to
  // `FirstSeal` + 3. The count comes from the seals held at that level.
  for (int level = 0; level < SealLevels; ++level) {
    const int count = QLHongYinManager::Instance().GetHongYinLvCount(level);
    Keep(list, Counted(GetDataByProp(item::FirstSeal + level, Thing, Plain), count));
  }
  for (int id = item::FirstMaterial; id <= LastMaterial; ++id) {
    // Materials are counted by `QLPropTwoManager`, the same manager that forging asks whether a
    // recipe can be met.
    Keep(list, Counted(GetDataByProp(id, Thing, Plain), QLPropTwoManager::Instance().GetPropTwoData(id)));
  }
  return list;
}

QLBeiBaoManager::Entries QLBeiBaoManager::GetXiaoHaoPingMap() const {
  Entries list;
  for (const int id : {item::FoundationPill, item::NascentPill, item::ClearPill}) {
    Keep(list, GetDataByProp(id, Thing, Plain));
  }
  return list;
}

QLBeiBaoManager::Entries QLBeiBaoManager::GetQiTaMap() const {
  Entries list;
  for (const QLYuanShengData& spirit : QLYuanShengManager::Instance().allYongYouStr) {
    // A nonzero `GuiShuId` means that a character wears the spirit, so it is not free to list.
    if (spirit.GuiShuId != 0) continue;
    // Each spirit is an entry of its own with the count "1": three free spirits give three cells.
    // `Keep` is not needed, as the count is never "0".
    list.push_back(MakeRef<QLBeiBaoData>(QLBeiBaoData{.id = spirit.YuanShengId,
                                                      .name = SpiritName,
                                                      .count = "1",
                                                      .dis = SpiritDescription,
                                                      .typeC = Spirit,
                                                      .pingZhiLv = spirit.PingZhiLv,
                                                      .showType = Plain,
                                                      .pathImg = QLYuanShengManager::SpiritImage}));
  }
  return list;
}

QLBeiBaoManager::Entries QLBeiBaoManager::GetAllBeiBaoMap() const {
  Entries all;
  // Starts after `AllTab`, since `GetTab(AllTab)` calls this method and would recurse without end.
  // The loop also relies on the tab constants being consecutive, so a new tab belongs between
  // these two or must move the upper bound.
  for (int tab = ItemsTab; tab <= OtherTab; ++tab) {
    Entries list = GetTab(tab);
    // Only the references are copied; the entries themselves are shared with the tab's list.
    all.insert(all.end(), list.begin(), list.end());
  }
  return all;
}

QLBeiBaoManager::Entries QLBeiBaoManager::GetTab(int index) const {
  switch (index) {
    case AllTab:
      return GetAllBeiBaoMap();
    case ItemsTab:
      return GetDaoJuMap();
    case TreasuresTab:
      return GetFaBaoMap();
    case MaterialsTab:
      return GetCaiLiaoMap();
    case ConsumablesTab:
      return GetXiaoHaoPingMap();
    case OtherTab:
      return GetQiTaMap();
    default:
      // `LoadMap` treats an unknown index like an empty tab and shows nothing.
      return {};
  }
}

}  // namespace qiluan
