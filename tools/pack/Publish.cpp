/*
 * Records digests of the bundles in the package, and publishes a package by comparing it with the
 * installed one. Publish reads both versions from their packaged resources, finds or adds the
 * manifest entry, and for a patch stores the changed bundles. The entry is a reference into the
 * manifest, so whatever is added to it is in the XML written at the end.
 */
#include "pack/Publish.h"

#include <fmt/chrono.h>

#include "FrameWork/res/AssetBundleConfig.h"
#include "Hot/ABMD5.h"
#include "Hot/PackageVersion.h"
#include "Hot/ServerInfo.h"
#include "base/Error.h"
#include "engine/assets/Resources.h"
#include "platform/Archive.h"
#include "platform/Crypto.h"
#include "platform/Files.h"
#include "platform/Nrbf.h"
#include "platform/Xml.h"
#include "services/storage/ServerConfig.h"

namespace qiluan {
namespace {

namespace fs = std::filesystem;

float Kilobytes(std::string_view bytes) { return static_cast<float>(bytes.size()) / 1024; }

/// The bundles' bytes by their names.
std::map<std::string, std::string_view> BundlesOf(const Package& package) {
  // The names lose their folder: "GameData/theme" becomes "theme". The views point into the
  // package, which must outlive the map.
  std::map<std::string, std::string_view> bundles;
  for (const auto& [path, bytes] : package.files) {
    if (path.starts_with(Package::BundleFolder)) bundles.emplace(path.substr(Package::BundleFolder.size()), bytes);
  }
  return bundles;
}

std::string VersionIn(const Archive& resources) {
  const std::string name = fmt::format("{}{}.txt", Resources::Folder, PackageVersion::ResourceName);
  const auto package = PackageVersion::Parse(resources.Read(name));
  if (!package || !GetOffcialVersion(package->version)) throw Error("{} gives no version of three parts", name);
  return package->version;
}

/// The entry that clients of this version take their patches from, which must be the newest.
VersionInfo& EntryFor(const std::string& version, ServerInfo& manifest) {
  auto& entries = manifest.GameVersion;
  // Entries are compared by their official version, so a package that differs only in the last
  // part uses the entry already there.
  const auto entry = std::ranges::find(entries, GetOffcialVersion(version),
                                       [](const VersionInfo& known) { return GetOffcialVersion(known.Version); });
  if (entry == entries.end()) return entries.emplace_back(version);
  // Only the last entry may still be patched; new ones are appended, so the last is the newest.
  if (&*entry != &entries.back()) throw Error("version {} is superseded by {}", version, entries.back().Version);
  return *entry;
}

std::map<std::string, std::string_view> ChangedBundles(const Package& package, const fs::path& installed) {
  auto bundles = BundlesOf(package);
  std::erase_if(bundles, [&](const auto& bundle) {
    const fs::path file = installed / Package::BundleFolder / bundle.first;
    // Comparison is with the installed package, not the previous patch set, so each set holds
    // every bundle that differs from what players installed. A bundle missing there counts as
    // changed.
    return fs::exists(file) && ReadFile(file) == bundle.second;
  });
  // A client reads the configuration before it asks for updates.
  if (bundles.contains(std::string(AssetBundleConfig::BundleName))) {
    // BuildBundles records each asset's path, CRC, bundle and dependencies in this bundle, but not
    // its content. Changed bytes alone therefore leave it equal, and its presence here means that
    // the structure differs.
    throw Error("a patch can change assets, but not add or remove any, nor change which bundles they need");
  }
  return bundles;
}

void AddPatchSet(const Package& package, const PublishOptions& options, VersionInfo& entry) {
  // Sets are numbered from 1: an entry with two sets gets "3" next, and that number is also part
  // of the folder.
  Patches set{.Version = std::to_string(entry.Patches.size() + 1), .Des = options.description};
  const std::string folder = fmt::format("{}{}/{}/", ServerConfig::AndroidBundlesKey, entry.Version, set.Version);
  for (const auto& [name, bytes] : ChangedBundles(package, options.installed)) {
    WriteFile(options.storage / folder / name, bytes);
    // The address has the encoded name, while the stored file keeps the plain one. Digest and size
    // are taken from the very bytes stored.
    set.AllPathces.push_back({.Name = name,
                              .Url = (fs::path(options.baseAddress) / folder / PercentEncode(name)).string(),
                              .Platform = "Android",
                              .Md5 = ToHex(Md5(bytes)),
                              .Size = Kilobytes(bytes),
                              .Time = fmt::format("{:%F %T}", fmt::gmtime(std::time(nullptr)))});
  }
  entry.Patches.push_back(std::move(set));
}

}  // namespace

void AddBundleDigests(Package& package) {
  ABMD5 digests;
  for (const auto& [name, bytes] : BundlesOf(package)) {
    // Taken from `files`, so the bundles must be in their final form by now.
    digests.ABMD5List.push_back({name, ToHex(Md5(bytes)), Kilobytes(bytes)});
  }
  package.Add(fmt::format("{}{}.bytes", Resources::Folder, ABMD5::ResourceName),
              {.where = "the bundles' digests", .bytes = WriteNrbf(View::Of(digests))});
}

std::string Publish(const Package& package, const PublishOptions& options) {
  const std::string version = VersionIn(Archive::FromBytes(package.files.at(std::string(Resources::FileName))));
  const std::string installed = VersionIn(Archive::FromFile(options.installed / Resources::FileName));
  const fs::path manifestFile = options.storage / ServerConfig::serverInfoXmlAndroidPath;
  // The first publication finds no manifest and starts an empty one.
  ServerInfo manifest = fs::exists(manifestFile) ? ReadXml<ServerInfo>(ReadFile(manifestFile)) : ServerInfo{};

  // Throws for a superseded version before anything is written to the storage.
  VersionInfo& entry = EntryFor(version, manifest);
  const bool isPatch = GetOffcialVersion(version) == GetOffcialVersion(installed);
  if (isPatch) AddPatchSet(package, options, entry);
  // Last, so that no client is sent for a bundle that isn't there yet.
  WriteFile(manifestFile, WriteXml(View::Of(manifest)));

  if (!isPatch) return fmt::format("published version {}, which players must install", version);
  return fmt::format("published patch set {} of version {}; bundles in it: {}", entry.Patches.back().Version, version,
                     entry.Patches.back().AllPathces.size());
}

}  // namespace qiluan
