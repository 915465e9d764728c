/*
 * Answers a heartbeat probe with an empty reply, and does nothing for another sub-code.
 */
#include "devserver/Request.h"
#include "devserver/Services.h"
#include "net/DetectHeartbeatManager.h"

namespace qiluan::devserver {
namespace {

void ServeHeartbeat(Request& request) {
  if (request.subCode == heartbeat::Probe) request.Reply();
}

const ServiceRegistration registration(op::Heartbeat, ServeHeartbeat);

}  // namespace
}  // namespace qiluan::devserver
