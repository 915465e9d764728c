#pragma once

#include <filesystem>

#include "base/Value.h"

namespace qiluan {

/// Reads and writes one record as a JSON file. Malformed content and a failed write are logged and thrown again.
class JsonTools {
 public:
  /// None when there is no such file.
  template <class T>
  static Ref<T> JsonDeSer(const std::filesystem::path& perPath) {
    const auto record = MakeRef<T>();
    return Read(View::Of(*record), perPath) ? record : nullptr;
  }

  /// Replaces the content of a file that exists, and never makes one.
  template <class T>
  static void JsonSer(const T& objClass, const std::filesystem::path& perPath) {
    Write(View::Of(objClass), perPath);
  }

 private:
  static bool Read(View record, const std::filesystem::path& perPath);
  static void Write(View record, const std::filesystem::path& perPath);
};

}  // namespace qiluan
