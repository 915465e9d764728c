#pragma once

#include "net/ReplyHandlers.h"

namespace qiluan::devserver {

class Request;

using Service = void (*)(Request& request);

/// Hands a request to the service of its opcode and subcode. One that no service knows goes unanswered.
void Serve(Request& request);

/// Made at namespace scope in a service's own file, one for each opcode or range of subcodes it answers:
///
///     const ServiceRegistration alchemy(op::Alchemy, ServeAlchemy);
///
/// A range that overlaps another of the same opcode stops the server as it starts.
struct ServiceRegistration {
  ServiceRegistration(int opCode, Service serve, SubCodes subCodes = {});
};

}  // namespace qiluan::devserver
