#pragma once

#include "base/Object.h"
#include "net/NetMsg.h"
#include "net/ServerProtocol.h"

namespace qiluan {

/// Receives the replies of one opcode, on the main thread; HandlerTable.cpp says which. A handler is a switch:
///
///     switch (subCode) {
///       case ItemList: return R2CItemList(RecordOf<QLUserAllPropIDListDto>(value));
///       case ItemCounts: return R2CItemCounts(TextOf(value));
///       case Result: return R2CResult(IntOf(value));
///     }
///
/// Whatever it throws, as these three do for a value of the wrong kind, is logged and drops that one reply.
class BaseHandler : public Object {
 public:
  virtual void OnReceive(int subCode, const Value& value) = 0;
};

}  // namespace qiluan
