#pragma once

namespace qiluan::devserver {

class Request;

/// Hands a request to the service of its opcode. One that no service knows goes unanswered.
void Serve(Request& request);

// The services: one function, in a source file of its own, for each opcode.
void ServeAccount(Request& request);
void ServeHeartbeat(Request& request);
void ServeAnnouncements(Request& request);
void ServeCultivation(Request& request);
void ServeAttributes(Request& request);
void ServePartners(Request& request);
void ServeItems(Request& request);
void ServeBattlefield(Request& request);
void ServeSpiritPool(Request& request);
void ServeAlchemy(Request& request);
void ServeEquipment(Request& request);

}  // namespace qiluan::devserver
