#pragma once

#include <utility>
#include <vector>

#include "base/Ref.h"

namespace qiluan {

/// Plain records kept for reuse. Whoever gives one back resets it first.
template <class T>
class ClassObjectPool {
 public:
  /// Makes `maxCount` records at once. A maximum that isn't positive means no limit.
  explicit ClassObjectPool(int maxCount) : mMaxCount(maxCount) {
    for (int i = 0; i < maxCount; ++i) mPool.push_back(MakeRef<T>());
  }

  /// A kept record; when there is none, a new one or nothing.
  Ref<T> Spawn(bool isCreatePoolEmpty = true) {
    if (mPool.empty() && !isCreatePoolEmpty) return nullptr;
    ++mNoRecycleCount;
    if (mPool.empty()) return MakeRef<T>();
    Ref<T> record = std::move(mPool.back());
    mPool.pop_back();
    return record;
  }

  /// Whether the record was kept.
  bool Recycle(Ref<T> obj) {
    if (!obj) return false;
    --mNoRecycleCount;
    if (mMaxCount > 0 && std::ssize(mPool) >= mMaxCount) return false;
    mPool.push_back(std::move(obj));
    return true;
  }

  /// How many records are handed out.
  int NoRecycleCount() const { return mNoRecycleCount; }

 private:
  std::vector<Ref<T>> mPool;
  int mMaxCount;
  int mNoRecycleCount = 0;
};

}  // namespace qiluan
