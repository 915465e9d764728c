#include "devserver/Services.h"

#include "devserver/Request.h"

namespace qiluan::devserver {

void Serve(Request& request) {
  // clang-format off
  switch (request.opCode) {
    case op::Account: return ServeAccount(request);
    case op::Heartbeat: return ServeHeartbeat(request);
    case op::Announcements: return ServeAnnouncements(request);
    case op::Cultivation: return ServeCultivation(request);
    case op::Attributes: return ServeAttributes(request);
    case op::Partners: return ServePartners(request);
    case op::Items: return ServeItems(request);
    case op::Battlefield: return ServeBattlefield(request);
    case op::SpiritPool: return ServeSpiritPool(request);
    case op::Alchemy: return ServeAlchemy(request);
    case op::Equipment: return ServeEquipment(request);
  }
  // clang-format on
}

}  // namespace qiluan::devserver
