#include "devserver/Services.h"

#include <vector>

#include "devserver/Request.h"

namespace qiluan::devserver {
namespace {

struct Route {
  int opCode;
  SubCodes subCodes;
  Service serve;
};

// Filled before main, as the services' files are initialised, and never changed after; so not a singleton, which
// lives for one run.
std::vector<Route>& Routes() {
  static std::vector<Route> routes;
  return routes;
}

}  // namespace

ServiceRegistration::ServiceRegistration(int opCode, Service serve, SubCodes subCodes) {
  for (const Route& route : Routes()) {
    if (route.opCode == opCode && route.subCodes.Overlaps(subCodes))
      throw Error("subcodes {} to {} of opcode {} have a service already", subCodes.first, subCodes.last, opCode);
  }
  Routes().push_back({opCode, subCodes, serve});
}

void Serve(Request& request) {
  for (const Route& route : Routes()) {
    if (route.opCode == request.opCode && route.subCodes.Contains(request.subCode)) return route.serve(request);
  }
}

}  // namespace qiluan::devserver
