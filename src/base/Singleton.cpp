/*
 * Runs stored destruction callbacks in the reverse of the order they were added.
 */
#include "base/Singleton.h"

#include <vector>

namespace qiluan {
namespace {

std::vector<std::function<void()>> destroyers;

}  // namespace

void AtSingletonDestruction(std::function<void()> destroy) { destroyers.push_back(std::move(destroy)); }

void DestroySingletons() {
  while (!destroyers.empty()) {
    // Taken off the list before it runs, because a callback may itself append another.
    const auto destroy = std::move(destroyers.back());
    destroyers.pop_back();
    destroy();
  }
}

}  // namespace qiluan
