/*
 * Runs the packer from the content folder to finished files in memory. The Add steps fill one
 * shared PackJob with assets and gather faults, and nothing is built unless all of them pass. Then
 * bundles are built, enciphered if asked, digested, and lastly the resources are written, since
 * they carry the digests.
 */
#include "pack/Pack.h"

#include "FrameWork/tools/AESTools.h"
#include "pack/Media.h"
#include "pack/Publish.h"
#include "pack/Scripts.h"
#include "pack/tables/Tables.h"
#include "pack/templates/Templates.h"

namespace qiluan {
namespace {

void AddPlainFiles(PackJob& job) {
  for (const Source* source : job.sources.OfKind(SourceKind::Plain)) {
    job.problems.Check(source->where, [&] { job.AddAsset(source->name, source->where).bytes = source->bytes; });
  }
  for (const Source* source : job.sources.OfKind(SourceKind::DefaultRecord)) {
    job.problems.Check(source->where, [&] {
      // "shop/ConfigData/a.bytes" becomes the loose file "ConfigData/a.bytes", outside any bundle.
      // The feature's name is lost, so two features can clash here.
      const std::string file = source->name.lexically_relative(FeatureOf(source->name));
      if (!job.package.files.emplace(file, source->bytes).second) throw Error("another feature has {} too", file);
    });
  }
}

void EncipherBundles(Package& package) {
  for (auto& [name, bytes] : package.files) {
    if (!name.starts_with(Package::BundleFolder)) continue;
    bytes = std::string(AESTools::AESHead) + AESTools::AESEncrypt(bytes, CipherSettings::Current().bundlePassword);
  }
}

}  // namespace

PackedAsset& PackJob::AddAsset(const std::filesystem::path& name, const std::string& where) {
  const std::string path = sources.AssetPathOf(name);
  PackedAsset& asset = package.Add(path, {.where = where, .bundle = FeatureOf(name)});
  package.AddShortName(name, path);
  // The reference stays valid while more assets are added, because the package keeps them in a
  // std::map.
  return asset;
}

Package Pack(const PackOptions& options) {
  PackJob job{options, Sources(options.content)};

  // Each may refer to the assets of those before it.
  AddPlainFiles(job);
  AddMedia(job);
  AddTemplates(job);
  AddTables(job);
  AddScripts(job);
  job.problems.ThrowIfAny();

  job.package.BuildBundles();
  if (options.encipher) EncipherBundles(job.package);
  // The digests must cover the bytes as enciphered, and must be added before BuildResources, which
  // packs them.
  AddBundleDigests(job.package);
  job.package.BuildResources();
  return std::move(job.package);
}

}  // namespace qiluan
