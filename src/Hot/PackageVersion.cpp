#include "Hot/PackageVersion.h"

#include "base/Strings.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"

namespace qiluan {

std::optional<PackageVersion> PackageVersion::Parse(std::string_view text) {
  const auto fields = Split(Trim(Split(text, '\n').front()), ';');
  if (fields.size() < 2) return std::nullopt;
  const auto version = Split(fields[0], '|');
  const auto name = Split(fields[1], '|');
  if (version.size() < 2 || name.size() < 2) return std::nullopt;
  return PackageVersion{std::string(version[1]), std::string(name[1])};
}

std::optional<PackageVersion> PackageVersion::ReadInstalled() {
  const auto text = Resources::Load<TextAsset>(ResourceName);
  auto installed = text ? Parse(text->bytes) : std::nullopt;
  if (installed) {
    LogInfo("版本号:{};_包名:{}", installed->version, installed->name);
  } else {
    LogError("Version is null");
  }
  return installed;
}

std::optional<std::string> GetOffcialVersion(std::string_view version) {
  const auto parts = SplitExactly<3>(version, '.', "传入的版本有误,请检查:");
  if (!parts) return std::nullopt;
  return fmt::format("{}.{}", (*parts)[0], (*parts)[1]);
}

}  // namespace qiluan
