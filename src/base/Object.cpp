/*
 * Ties each object to a counted anchor that its handles share.
 */
#include "base/Object.h"

#include <atomic>

#include "base/Error.h"
#include "base/Type.h"

namespace qiluan {
namespace {

std::atomic<int> lastInstanceId;

}  // namespace

// The object itself is the first holder.
Object::Object() : anchor_(new Anchor{.object = this, .id = ++lastInstanceId, .holders = 1}) {}

Object::~Object() {
  // Remaining handles read null from here on, and the last to go deletes the anchor.
  anchor_->object = nullptr;
  if (--anchor_->holders == 0) delete anchor_;
}

void AnyHandle::ThrowEmpty(const std::type_info& type) const {
  throw Error("use of a {} {}", anchor_ ? "destroyed" : "missing", ClassName(type));
}

}  // namespace qiluan
