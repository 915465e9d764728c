#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "base/Error.h"

namespace qiluan {

/// Calls that run in the order of their ranks, whoever adds them and in whatever order. Each rank is taken once, so
/// two parts that claim the same place in a sequence are refused when the second is added, not met as a surprise.
template <class... Args>
class RankedCalls {
 public:
  using Call = std::function<void(Args...)>;

  /// `name` says whose call it is in the refusal of a second one at the same rank.
  void Add(int rank, std::string name, Call call) {
    if (const auto taken = calls_.find(rank); taken != calls_.end())
      throw Error("rank {} is taken by {}, and {} asks for it", rank, taken->second.name, name);
    calls_.emplace(rank, Entry{std::move(name), std::move(call)});
  }

  /// In rank order. A call that throws stops the run; the rest do not run.
  void Run(Args... args) const {
    for (const auto& [rank, entry] : calls_) entry.call(args...);
  }

 private:
  struct Entry {
    std::string name;
    Call call;
  };
  std::map<int, Entry> calls_;
};

}  // namespace qiluan
