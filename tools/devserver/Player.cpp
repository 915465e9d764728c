/*
 * Reads a user's records from the store once, then keeps them in memory until they are saved.
 */
#include "devserver/Player.h"

#include "platform/Json.h"

namespace qiluan::devserver {

std::pair<void*, bool> Player::Open(const Type& type) {
  if (const auto open = records_.find(&type); open != records_.end()) return {open->second.data.get(), false};
  auto data = type.create();
  const auto json = world.store.ReadRecord(id, type.name);
  if (json) ReadJson(*json, {&type, data.get()});
  // A new record keeps "" here, which no JSON text equals, so `Save` writes it even if unchanged.
  records_[&type] = {data, json.value_or("")};
  return {data.get(), !json};
}

void Player::Save() {
  for (const auto& [type, record] : records_) {
    const std::string json = WriteJson({type, record.data.get()});
    if (json != record.storedJson) world.store.WriteRecord(id, type->name, json);
  }
}

}  // namespace qiluan::devserver
