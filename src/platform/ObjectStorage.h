#pragma once

#include <chrono>
#include <map>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "base/Error.h"
#include "platform/Http.h"

namespace qiluan {

/// The storage has answered, and refused.
class StorageError : public Error {
 public:
  using Error::Error;
};

/// A bucket, and the key that opens it.
struct BucketAccess {
  std::string endpoint;  ///< Such as "https://storage.example".
  std::string bucket;
  std::string region;
  std::string keyId;
  std::string secret;
  std::string caFile;
};

/// One bucket of an object storage that speaks the S3 protocol. Every call blocks, and throws a `StorageError` when it
/// is refused and an `Error` when no answer comes. Any thread may use it.
class ObjectStorage {
 public:
  using Query = std::map<std::string, std::string>;

  /// Throws unless the endpoint, the bucket and the key are all given.
  explicit ObjectStorage(BucketAccess access);

  void Put(std::string_view key, std::string bytes, const std::stop_token& stop = {},
           const HttpWatcher& watcher = {}) const;
  std::string Get(std::string_view key, const std::stop_token& stop = {}, const HttpWatcher& watcher = {}) const;
  std::vector<std::string> List() const;
  void Delete(std::string_view key) const;
  void Delete(const std::vector<std::string>& keys) const;

  /// A request for an object, or for the bucket when `key` is empty, signed as at `time` (signature version 4).
  HttpRequest Sign(std::string method, std::string_view key, const Query& query, std::string body,
                   std::chrono::system_clock::time_point time = std::chrono::system_clock::now()) const;

 private:
  BucketAccess access_;
};

}  // namespace qiluan
