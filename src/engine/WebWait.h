#pragma once

#include "engine/Engine.h"
#include "platform/Http.h"

namespace qiluan {

/// `co_await UntilDone(transfer)`. Simulated time stands still meanwhile: there a request takes exactly one frame, so
/// a seeded run repeats.
inline Wait UntilDone(const HttpTransfer& transfer) {
  return Until([&transfer] {
    if (Engine::Current().IsSimulated()) transfer.Reply();
    return transfer.IsDone();
  });
}

}  // namespace qiluan
