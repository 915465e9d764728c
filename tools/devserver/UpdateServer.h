#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace qiluan::devserver {

/// The stand-in for the object storage: serves the files below a folder over HTTP on loopback, from threads of its
/// own. While no update manifest is published there, it serves one with nothing to update.
class UpdateServer {
 public:
  /// Port 0 takes a free one. Throws when the port is in use. The folder need not exist yet.
  UpdateServer(std::filesystem::path folder, int port);
  ~UpdateServer();

  /// What clients take as their storage base address; it ends in "/".
  std::string BaseAddress() const;

 private:
  struct Listener;

  std::unique_ptr<Listener> listener_;
};

}  // namespace qiluan::devserver
