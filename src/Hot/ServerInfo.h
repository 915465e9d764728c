#pragma once

#include <string>
#include <vector>

#include "base/Describe.h"
#include "base/Type.h"

namespace qiluan {

/// One bundle of a patch set.
struct Patch {
  std::string Name;  ///< The bundle's file name.
  std::string Url;
  std::string Platform;  ///< Holds one or more of "Android", "IOS" and "StandaloneWindows64".
  std::string Md5;
  float Size = 0;  ///< In kilobytes.
  std::string Time;

  DESCRIBE(Patch, (), Name, Url, Platform, Md5, Size, Time)
  static void Annotate(Type& type) { type.StoreAsXmlAttributes(); }
};

/// A patch set: every bundle that differs from those of the package.
struct Patches {
  std::string Version;
  std::string Des;  ///< Shown during the download.
  std::vector<Patch> AllPathces;

  DESCRIBE(Patches, (), Version, Des, AllPathces)
  static void Annotate(Type& type) { type.StoreAsXmlAttributes(); }
};

/// A published package and its patch sets, of which the last is current.
struct VersionInfo {
  std::string Version;
  std::vector<qiluan::Patches> Patches;

  DESCRIBE(VersionInfo, (), Version, Patches)
  static void Annotate(Type& type) { type.StoreAsXmlAttributes(); }
};

/// The update manifest: every published package, the newest last.
struct ServerInfo {
  std::vector<VersionInfo> GameVersion;

  DESCRIBE(ServerInfo, (), GameVersion)
  static void Annotate(Type& type) { type.StoreAsXmlAttributes(); }
};

}  // namespace qiluan
