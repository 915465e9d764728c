#pragma once

#include <unordered_map>

#include "FrameWork/tools/DoubleLinkedList.h"

namespace qiluan {

/// Shared records, each held once, the most recently inserted at the head. Every operation on one takes constant time.
template <class T>
class CMapList {
 public:
  void InsertToHead(const Ref<T>& t) {
    if (!Reflesh(t)) mFindMap.emplace(t.Get(), mDLink.AddToHead(t));
  }

  /// Moves a held record to the head, and tells whether it is held.
  bool Reflesh(const Ref<T>& t) {
    const auto entry = mFindMap.find(t.Get());
    if (entry == mFindMap.end()) return false;
    mDLink.MoveToHead(entry->second);
    return true;
  }

  void Remove(const Ref<T>& t) {
    if (const auto entry = mFindMap.extract(t.Get())) mDLink.RemoveNode(entry.mapped());
  }
  /// Removes the record at the back, if there is one.
  void Pop() { Remove(GetBack()); }
  void Clear() {
    while (mDLink.Tail) Pop();
  }

  Ref<T> GetBack() const { return mDLink.Tail ? mDLink.Tail->t : nullptr; }
  bool Find(const Ref<T>& t) const { return mFindMap.contains(t.Get()); }
  int Size() const { return static_cast<int>(mFindMap.size()); }

 private:
  DoubleLinkedList<T> mDLink;
  std::unordered_map<const T*, typename DoubleLinkedList<T>::Link> mFindMap;
};

}  // namespace qiluan
