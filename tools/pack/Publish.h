#pragma once

#include <filesystem>
#include <string>

#include "pack/Package.h"

namespace qiluan {

/// Adds the packaged resource that lists the digests of the finished bundles.
void AddBundleDigests(Package& package);

/// Where an update is published, and for whom.
struct PublishOptions {
  std::filesystem::path storage;    ///< The folder that the object storage serves.
  std::string baseAddress;          ///< Where clients find that folder.
  std::filesystem::path installed;  ///< The package that the players have.
  std::string description;          ///< Shown to them during the download.
};

/// Publishes the bundles in which `package` differs from the installed one as the next patch set. When the first two
/// parts of their versions differ it announces the new version instead, which players must install. Returns a line
/// that says what it did. Throws for a change that no patch can bring.
std::string Publish(const Package& package, const PublishOptions& options);

}  // namespace qiluan
