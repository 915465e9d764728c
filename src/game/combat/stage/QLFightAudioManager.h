#pragma once

#include "base/Singleton.h"
#include "engine/scene/Component.h"

namespace qiluan {

/// Keeps the sounds of blows from piling up: a gate lets one through and opens again on a fixed beat.
class QLFightAudioManager : public Singleton<QLFightAudioManager> {
 public:
  void Init(Handle<Component> host);
  /// Starts the beat, which goes on for the life of the client.
  void StatrMis();
  /// Does nothing while the gate is closed.
  void PlayFightAudio(int idAudio);

  static constexpr float timeVar = 1.8f;  ///< Seconds from one beat to the next.
  float nowTime = 0;                      ///< Seconds since the last.
  bool isCanPlay = true;

 private:
  Routine KeepBeat();

  Handle<Component> host_;
};

}  // namespace qiluan
