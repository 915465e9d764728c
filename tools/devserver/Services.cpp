#include "devserver/Services.h"

#include "devserver/Request.h"

namespace qiluan::devserver {

void Serve(Request& request) {
  // clang-format off
  switch (request.opCode) {
    case op::Account: return ServeAccount(request);
    case op::Heartbeat: return ServeHeartbeat(request);
    case op::Announcements: return ServeAnnouncements(request);
  }
  // clang-format on
}

}  // namespace qiluan::devserver
