#include "devserver/Request.h"
#include "devserver/Services.h"
#include "net/DetectHeartbeatManager.h"

namespace qiluan::devserver {

void ServeHeartbeat(Request& request) {
  if (request.subCode == heartbeat::Probe) request.Reply();
}

}  // namespace qiluan::devserver
