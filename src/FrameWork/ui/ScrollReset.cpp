/*
 * Clamps a scroll view so that its content returns inside, and has a routine on the holder lift
 * the clamp 0.2 seconds later.
 */
#include "FrameWork/ui/ScrollReset.h"

#include <utility>

#include "engine/ui/ScrollView.h"

namespace qiluan {
namespace {

constexpr double ClampedSeconds = 0.2;

Routine FreeLater(Handle<ScrollView> view) {
  co_await Seconds(ClampedSeconds);
  view->movement = ScrollMovement::Unrestricted;
}

}  // namespace

void ResetScroll(Component& holder, Handle<ScrollView> view) {
  view->movement = ScrollMovement::Clamped;
  holder.StartRoutine(FreeLater(std::move(view)));
}

}  // namespace qiluan
