#pragma once

#include "base/NamedConstants.h"
#include "base/Singleton.h"
#include "engine/scene/Component.h"
#include "net/BaseHandler.h"

namespace qiluan {

/// The subcodes of `op::Heartbeat`.
NAMED_CONSTANTS(heartbeat, (Probe, 0), (Answer, 1))

/// Probes the server, and rebuilds the connection when the answers stop. Nothing else notices a dead link.
class DetectHeartbeatManager : public Singleton<DetectHeartbeatManager> {
 public:
  void Init(Handle<Component> host);

  /// Starts probing, unless it is under way or the line is being broken.
  void SendTryConnectServer();
  /// The server has answered.
  void GetServerConnectDetect();
  /// Stops dispatching, and after a pause connects anew and goes on probing.
  void BreakLineReconnection();
  /// Switched off, probing ends with its next cycle.
  void SetIsCanDetectHeartbeat(bool allowed);

 private:
  Routine Probe();
  Routine BreakLine();

  Handle<Component> mono;
  bool isCanDetect = true;
  int sendConnectLostCount = 0;
  float connectIntervalTime = 3;
  RoutineId routine_ = RoutineId::None;  ///< Probing or breaking the line: never both, and never twice.
};

/// Receives the answers to the probes.
class DetectHeartbeatHandler : public BaseHandler {
 public:
  void OnReceive(int subCode, const Value& value) override;
};

}  // namespace qiluan
