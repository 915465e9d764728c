#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "devserver/World.h"
#include "net/NetMsg.h"

namespace qiluan::devserver {

/// One user's stored state for the length of a request. Each feature keeps a described record of its own:
///
///     struct Furnaces {
///       void StartNew(World& world);  // Optional: what a new account has, beyond the members' defaults.
///       int lit = 0;
///       DESCRIBE(Furnaces, (), lit)
///     };
///
///     player.Record<Furnaces>().lit = id;
class Player {
 public:
  Player(World& world, int id, std::vector<NetMsg>& outbox) : world(world), id(id), outbox_(outbox) {}
  Player(const Player&) = delete;

  /// The user's record of that class. Changes to it are stored, as JSON under the class's name, if the request ends
  /// without throwing.
  template <class T>
  T& Record() {
    const auto [data, isNew] = Open(TypeOf<T>());
    T& record = *static_cast<T*>(data);
    if constexpr (requires { record.StartNew(world); }) {
      if (isNew) record.StartNew(world);
    }
    return record;
  }

  /// Sends the user a message, once the request is committed.
  void Push(int opCode, int subCode, Value value = {}) { outbox_.emplace_back(opCode, subCode, std::move(value)); }

  /// Writes the records that changed.
  void Save();

  World& world;
  const int id;

 private:
  struct OpenRecord {
    std::shared_ptr<void> data;
    std::string storedJson;
  };

  /// The record, and whether this call made it for a user who had none.
  std::pair<void*, bool> Open(const Type& type);

  std::vector<NetMsg>& outbox_;
  std::map<const Type*, OpenRecord> records_;
};

}  // namespace qiluan::devserver
