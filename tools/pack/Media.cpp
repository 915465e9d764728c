/*
 * Turns picture sources and the rows of medallion and sound sheets into assets of the job's
 * package. For each one the asset is registered first, then filled by MakeCached, which either
 * reads earlier output or runs the maker it was given. Faults go to the job's problems, so one bad
 * picture or row doesn't stop the others.
 */
#include "pack/Media.h"

#include <functional>

#include "base/Numbers.h"
#include "pack/art/Art.h"
#include "pack/tables/Sheet.h"
#include "platform/Crypto.h"
#include "platform/Files.h"

namespace qiluan {
namespace {

using Maker = std::function<void(PackedAsset& asset)>;

/// Fills the asset from the cache's file for `recipe`, which holds the border, a line break and the bytes.
void MakeCached(const PackJob& job, PackedAsset& asset, std::string_view recipe, const Maker& make) {
  if (job.options.cache.empty()) return make(asset);
  // The name is a digest of the recipe, so a changed recipe finds no file and is made anew, while
  // equal recipes share one.
  const std::filesystem::path file = job.options.cache / ToHex(Sha1(recipe));
  if (!std::filesystem::exists(file)) {
    make(asset);
    return WriteFile(file, fmt::format("{}\n{}", asset.border, asset.bytes));
  }
  const std::string kept = ReadFile(file);
  // Only the first line break divides: in "12\n" and a PNG, the border is "12" and later breaks
  // belong to the bytes.
  const size_t lineEnd = kept.find('\n');
  asset.border = ParseInt(kept.substr(0, lineEnd));
  asset.bytes = kept.substr(lineEnd + 1);
}

void SetPicture(PackedAsset& asset, Picture picture) {
  asset.bytes = std::move(picture.png);
  asset.border = picture.border;
}

/// One asset for each row of the sheets of that kind, beside its sheet.
void AddRows(PackJob& job, SourceKind kind, std::string_view extension,
             const std::function<void(PackedAsset& asset, const SheetRow& row)>& make) {
  for (const Source* source : job.sources.OfKind(kind)) {
    job.problems.Check(source->where, [&] {
      for (const SheetRow& row : Sheet(source->bytes, source->where).Rows()) {
        job.problems.Check(row.where, [&] {
          // Appending keeps any dot in the row's name: "fire" in theme/medallions.tsv becomes
          // "theme/fire.png". The asset stays registered even if making it fails.
          PackedAsset& asset = job.AddAsset(source->name.parent_path() / row.Cell("name") += extension, row.where);
          std::string recipe(extension);
          // The extension comes first, so equal cells in a medallion and a sound sheet still give
          // different recipes.
          for (const auto& [column, cell] : row.cells) recipe += fmt::format("\t{}={}", column, cell);
          MakeCached(job, asset, recipe, [&](PackedAsset& made) { make(made, row); });
        });
      }
    });
  }
}

}  // namespace

void AddMedia(PackJob& job) {
  for (const Source* source : job.sources.OfKind(SourceKind::Picture)) {
    job.problems.Check(source->where, [&] {
      PackedAsset& asset = job.AddAsset(std::filesystem::path(source->name).replace_extension(".png"), source->where);
      MakeCached(job, asset, source->bytes, [&](PackedAsset& made) { SetPicture(made, RenderSvg(source->bytes)); });
    });
  }
  AddRows(job, SourceKind::Medallions, ".png", [](PackedAsset& asset, const SheetRow& row) {
    SetPicture(asset, RenderMedallion(row.Cell("character"), row.Cell("body"), row.Cell("ring")));
  });
  AddRows(job, SourceKind::Sounds, ".wav",
          [](PackedAsset& asset, const SheetRow& row) { asset.bytes = SynthesiseSound(row.Cell("score")); });
}

}  // namespace qiluan
