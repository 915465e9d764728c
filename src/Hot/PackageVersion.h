#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qiluan {

/// The version and the name of an installation package.
struct PackageVersion {
  static constexpr const char* ResourceName = "Version";

  /// From a text whose first line is "label|version;label|name"; nothing for any other.
  static std::optional<PackageVersion> Parse(std::string_view text);
  /// Those of the running package. Logs them, or that they are missing.
  static std::optional<PackageVersion> ReadInstalled();

  std::string version;
  std::string name;
};

/// "1.2" of "1.2.3": packages that agree in it take the same patches. A version without three parts is logged and
/// has none.
std::optional<std::string> GetOffcialVersion(std::string_view version);

}  // namespace qiluan
