/*
 * Limits the sounds of blows with a flag that a routine sets on a beat and a played sound clears.
 * The beat runs on its own and does not restart when a sound plays.
 */
#include "game/combat/stage/QLFightAudioManager.h"

#include <utility>

#include "FrameWork/tools/AudioManager.h"

namespace qiluan {
namespace {

constexpr float TickSeconds = 0.1f;

}  // namespace

void QLFightAudioManager::Init(Handle<Component> host) {
  host_ = std::move(host);
  StatrMis();
}

void QLFightAudioManager::StatrMis() { host_->StartRoutine(KeepBeat()); }

Routine QLFightAudioManager::KeepBeat() {
  while (true) {
    co_await Seconds(TickSeconds);
    nowTime += TickSeconds;
    // Takes about 18 ticks of 0.1 seconds.
    if (nowTime < timeVar) continue;
    nowTime = 0;
    isCanPlay = true;
  }
}

void QLFightAudioManager::PlayFightAudio(int idAudio) {
  if (std::exchange(isCanPlay, false)) AudioManager::Instance().PlayBtn(idAudio);
}

}  // namespace qiluan
