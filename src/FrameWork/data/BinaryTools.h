#pragma once

#include <filesystem>
#include <string>

#include "base/Value.h"

namespace qiluan {

class TextAsset;

/// Reads and writes one record as an MS-NRBF text asset or file. A missing file, a malformed stream and a record of
/// another class are logged and thrown again.
class BinaryTools {
 public:
  /// Writes nothing unless `path` ends in ".bytes".
  template <class T>
  static void BinarySer(const T& obj, const std::filesystem::path& path) {
    Write(View::Of(obj), path);
  }

  /// With `dispose`, the asset is given back to the resource cache.
  template <class T>
  static Ref<T> BinaryDeSer(const Handle<TextAsset>& asset, bool dispose = false) {
    return Read(TypeOf<T>(), asset, dispose).template AsRecord<T>();
  }

  /// None, without a message, when there is no such asset.
  template <class T>
  static Ref<T> BinaryDeSer(const std::string& assetPath, bool dispose = false) {
    return Read(TypeOf<T>(), assetPath, dispose).template AsRecord<T>();
  }

  template <class T>
  static Ref<T> BinaryDeSerTxt(const std::filesystem::path& filePath) {
    return ReadFromFile(TypeOf<T>(), filePath).template AsRecord<T>();
  }

 private:
  static void Write(View record, const std::filesystem::path& path);
  static Value Read(const Type& type, const Handle<TextAsset>& asset, bool dispose);
  static Value Read(const Type& type, const std::string& assetPath, bool dispose);
  static Value ReadFromFile(const Type& type, const std::filesystem::path& filePath);
};

}  // namespace qiluan
