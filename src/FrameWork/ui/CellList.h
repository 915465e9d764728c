#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "FrameWork/ui/CellPool.h"
#include "FrameWork/ui/ItemCell.h"
#include "base/Containers.h"
#include "base/Log.h"
#include "base/Ref.h"

// A list of records whose cells are dragged onto slots is three small classes:
//
//     class PillList : public CellList<PillList, Pill> {
//      public:
//       PillList() : CellList("Assets/GameCS/QiluanXianlv/Res/qlfight/PillCell.prefab") {}
//       static CellFace FaceOf(const Pill& pill) { return {pill.Id, pill.PingZhiLv, pill.ImgPath, pill.Name}; }
//       void LoadAllMap(Handle<Node> uiTf) { Fill(uiTf, AllPills()); }
//       DESCRIBE(PillList, (CellList))
//     };
//     struct PillCell : DragCell<PillList> {
//       Ref<Pill> pillData;
//       Ref<Pill>& Data() override { return pillData; }
//       DESCRIBE(PillCell, (ItemCell))
//     };
//     struct PillSlot : DropSlot<PillList> { DESCRIBE(PillSlot, (ItemSlot)) };

namespace qiluan {

template <class List>
class DragCell;
template <class List>
class DropSlot;

/// What a list needs to know of a record.
struct CellFace {
  int id = 0;
  int quality = 0;
  std::string picturePath;
  std::string name;
};

/// The manager of a list of records, the best quality first, with one selected cell and the state of a drag.
/// `OnSelectClick` carries the selected id when `Selected` is `int`, and nothing when it is left out.
template <class List, class RecordType, class... Selected>
class CellList : public Singleton<List>, public CellPool {
 public:
  using Record = RecordType;
  using Records = std::vector<Ref<Record>>;

  static constexpr int maxCount = 24;  ///< A cell is parked unless more than this many are.

  explicit CellList(std::string templatePath, int parked = maxCount) : CellPool(std::move(templatePath), parked + 1) {}

  /// Marks the cells of that record, and no others.
  virtual void SetActiveSelect(int id) {
    const auto cells = ShownCells<DragCell<List>>();
    for (const auto& cell : cells) cell->SetSelect(false);
    for (const auto& cell : cells) {
      const Ref<Record>& shown = cell->Data();
      if (!shown || List::FaceOf(*shown).id != id) continue;
      cell->SetSelect(true);
      OnSelectData = shown;
      OnSelectClick.Raise(Selected(id)...);
    }
  }

  void FirstClickOnUpdate(Handle<Node> obj) {
    if (const auto cell = obj->GetComponent<ItemCell>()) cell->OnSelectClick();
  }

  void ClearTempHuoBanMap() { tempAddSZList.clear(); }

  /// Releases every cell.
  void Dispose() {
    ReleaseAll();
    sortA.clear();
    OnDragHuoBanData = nullptr;
  }

  /// The usual drop rule: the record takes the place of the slot's own in `tempAddSZList`, unless it is listed already.
  bool PlaceInSlot(DropSlot<List>& slot, Ref<Record> record) {
    const int id = List::FaceOf(*record).id;
    if (Contains(tempAddSZList, id)) {
      if (!slot.banData) LogError("111:包含:{}", id);
      return false;
    }
    if (slot.banData) std::erase(tempAddSZList, List::FaceOf(*slot.banData).id);
    tempAddSZList.push_back(id);
    slot.Show(record);
    return true;
  }

  Records sortA;                             ///< Of the last filling.
  std::vector<int> tempAddSZList;            ///< The ids on the slots, in the order they were placed.
  Handle<DropSlot<List>> CurrentSelectItem;  ///< The slot under the pointer.
  Ref<Record> OnDragHuoBanData;              ///< What is being dragged.
  Ref<Record> OnSelectData;
  Event<Selected...> OnSelectClick;
  DESCRIBE(CellList, (), tempAddSZList, OnDragHuoBanData, OnSelectData, OnSelectClick)

 protected:
  /// Shows the records, or those of one quality, in place of what was shown, and selects the first.
  void Fill(Handle<Node> parent, Records records, std::optional<int> quality = {}) {
    ClearAllCache();
    Sort(std::move(records));
    for (const Ref<Record>& record : sortA) {
      const CellFace face = List::FaceOf(*record);
      if (quality && face.quality != *quality) continue;
      const auto cell = AddCell<DragCell<List>>(parent);
      if (cell) cell->Show(record, recycleTF);
    }
    if (!allLoad.empty()) FirstClickOnUpdate(allLoad.front());
  }

  Records BestFive(Records records) {
    Sort(std::move(records));
    return {sortA.begin(), sortA.begin() + std::min<ptrdiff_t>(5, std::ssize(sortA))};
  }

  /// Whether `tempAddSZList` holds other ids than these, whatever their order.
  bool PlacedDifferFrom(const std::vector<int>& ids) const { return !std::ranges::is_permutation(tempAddSZList, ids); }

 private:
  void Sort(Records records) {
    sortA = std::move(records);
    std::erase(sortA, nullptr);
    std::ranges::stable_sort(sortA, std::greater(), [](const auto& record) { return List::FaceOf(*record).quality; });
  }
};

/// The cell of a `CellList`. A click selects it, and a drag carries its picture to a slot.
template <class List>
class DragCell : public ItemCell {
 public:
  using Record = typename List::Record;

  void Init(Handle<Sprite> spM, std::string spMPath, int lv, Handle<Node> overlay, Ref<Record> data) {
    ItemCell::Init(spM, std::move(spMPath), lv, overlay);
    SetName(List::FaceOf(*data).name, lv);
    Data() = data;
  }

  /// Fills the cell from a record of the list; a cell that shows more than the record's face says how.
  virtual void Show(Ref<Record> record, Handle<Node> overlay) {
    const CellFace face = List::FaceOf(*record);
    Init(SpriteManager::Instance().GetSprite(face.picturePath), face.picturePath, face.quality, overlay, record);
  }

  /// The record shown, which each kind of cell keeps under a name of its own.
  virtual Ref<Record>& Data() = 0;

  void OnSelectClick() override { List::Instance().SetActiveSelect(List::FaceOf(*Data()).id); }

  void OnMyDragStart() override {
    LiftVisual();
    List::Instance().OnDragHuoBanData = Data();
    OnSelectClick();
  }

  void OnMyDraging() override { MoveVisual(); }

  void OnMyDragEnd() override {
    ReturnVisual();
    List& list = List::Instance();
    if (list.CurrentSelectItem && list.OnDragHuoBanData) OnDrop(*list.CurrentSelectItem, list.OnDragHuoBanData);
    list.OnDragHuoBanData = nullptr;
  }

 protected:
  virtual void OnDrop(DropSlot<List>& slot, Ref<Record> dropped) { List::Instance().PlaceInSlot(slot, dropped); }
};

/// A slot that takes the cells of a `CellList`.
template <class List>
class DropSlot : public ItemSlot {
 public:
  using Record = typename List::Record;

  void ShowImg(std::string pathImg, int pingZhiLv, Ref<Record> data) {
    banData = data;
    ShowPicture(std::move(pathImg), pingZhiLv);
  }

  /// With the record's own picture and quality.
  void Show(Ref<Record> data) {
    const CellFace face = List::FaceOf(*data);
    ShowImg(face.picturePath, face.quality, data);
  }

  bool Shows(int id) const { return banData && List::FaceOf(*banData).id == id; }

  void Dispose() override {
    banData = nullptr;
    ItemSlot::Dispose();
  }

  void OnPointEnter() override { List::Instance().CurrentSelectItem = this; }

  void OnPointExit() override {
    auto& current = List::Instance().CurrentSelectItem;
    if (current.Get() == this) current = nullptr;
  }

  Ref<Record> banData;

 private:
  void OnDisable() override { OnPointExit(); }
};

}  // namespace qiluan
