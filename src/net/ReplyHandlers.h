#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "base/Singleton.h"
#include "net/BaseHandler.h"
#include "net/Opcodes.h"

namespace qiluan {

/// The subcodes that one handler takes, both ends included.
struct SubCodes {
  int first = std::numeric_limits<int>::min();
  int last = std::numeric_limits<int>::max();

  bool Contains(int subCode) const { return first <= subCode && subCode <= last; }
  bool Overlaps(const SubCodes& other) const { return first <= other.last && other.first <= last; }
};

/// Which handler takes the replies of each opcode and range of subcodes. Each feature adds its own, so that features
/// sharing an opcode each keep their own handler. `NetMsgCenter` makes the handlers from it.
class ReplyHandlers : public Singleton<ReplyHandlers> {
 public:
  using Make = std::function<std::unique_ptr<BaseHandler>()>;

  struct Entry {
    int opCode;
    SubCodes subCodes;
    Make make;
  };

  /// Refuses a range that overlaps another of the same opcode, or an opcode the protocol does not have.
  void Add(int opCode, SubCodes subCodes, Make make);
  template <class Handler>
  void Add(int opCode, SubCodes subCodes = {}) {
    Add(opCode, subCodes, [] { return std::make_unique<Handler>(); });
  }

  const std::vector<Entry>& All() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace qiluan
