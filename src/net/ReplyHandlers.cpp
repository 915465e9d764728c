/*
 * Fills the table of reply handlers and refuses an entry that would leave two handlers for one
 * reply.
 */
#include "net/ReplyHandlers.h"

#include "base/Containers.h"
#include "net/Opcodes.h"

namespace qiluan {

void ReplyHandlers::Add(int opCode, SubCodes subCodes, Make make) {
  if (opCode < 0 || opCode >= op::Count) throw Error("there is no opcode {}", opCode);
  if (subCodes.first > subCodes.last)
    throw Error("subcodes {} to {} of opcode {} are none", subCodes.first, subCodes.last, opCode);
  // Both ends count: 1 to 5 and 5 to 9 of one opcode clash, 1 to 4 and 5 to 9 do not.
  for (const Entry& entry : entries_) {
    if (entry.opCode == opCode && entry.subCodes.Overlaps(subCodes))
      throw Error("subcodes {} to {} of opcode {} have a handler already", subCodes.first, subCodes.last, opCode);
  }
  entries_.push_back({opCode, subCodes, std::move(make)});
}

}  // namespace qiluan
