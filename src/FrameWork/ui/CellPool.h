#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace qiluan {

/// The clones of one template that a list shows, and a few more parked for its next filling.
class CellPool {
 public:
  /// At most `capacity` cells stay parked.
  CellPool(std::string templatePath, int capacity) : templatePath_(std::move(templatePath)), capacity_(capacity) {}

  /// The cell that was parked last, still inactive, or a new one under `parent`; none when that fails.
  Handle<Node> GetObj(Handle<Node> parent);
  /// Clears the cell, if it is a `PooledCell`, and parks or releases it.
  void RecycleObj(Handle<Node> obj);

  /// Shows one more cell, last under `parent`, and gives its component; none when there is no cell or component.
  template <class Cell>
  Handle<Cell> AddCell(Handle<Node> parent) {
    const Handle<Node> obj = AddObj(parent);
    return obj ? obj->GetComponent<Cell>() : nullptr;
  }
  template <class Cell>
  std::vector<Handle<Cell>> ShownCells() const {
    std::vector<Handle<Cell>> cells;
    for (const Handle<Node>& obj : allLoad) {
      if (Cell* cell = obj ? obj->FindComponent<Cell>() : nullptr) cells.emplace_back(cell);
    }
    return cells;
  }

  /// Recycles the shown cells.
  void ClearAllCache();
  /// Releases the shown and the parked cells, and forgets `recycleTF`.
  void ReleaseAll();

  std::vector<Handle<Node>> poolMap;  ///< Parked.
  std::vector<Handle<Node>> allLoad;  ///< Shown, in their order.
  Handle<Node> recycleTF;             ///< The parent of parked cells and dragged pictures; else the window root.

 private:
  Handle<Node> AddObj(Handle<Node> parent);

  std::string templatePath_;
  int capacity_;
};

}  // namespace qiluan
