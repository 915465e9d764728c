/*
 * Speaks the S3 protocol to one bucket. Every operation builds its request with `Sign`, which
 * computes the signature version 4 from the access data, and passes it to `Send`, which returns
 * the body or throws. Listings, refusals and the result of a multiple deletion come back as XML
 * and are read here. The object keeps only its access data, which no call changes.
 */
#include "platform/ObjectStorage.h"

#include <fmt/chrono.h>

#include "base/Strings.h"
#include "platform/Crypto.h"
#include "platform/Xml.h"

namespace qiluan {
namespace {

constexpr const char* Algorithm = "AWS4-HMAC-SHA256";
// The names must be in lower case, sorted, and match the header lines of the canonical request in
// `Sign`. Headers outside this list may be added after signing.
constexpr const char* SignedHeaders = "host;x-amz-content-sha256;x-amz-date";
// 2 GiB is 2147483648, one more than a 32-bit `int` can hold, hence the 64-bit operand.
constexpr int64_t MaxObjectBytes = int64_t{2} << 30;

/// Without this, a call that means one object would reach the whole bucket.
std::string_view NonEmpty(std::string_view key) {
  if (key.empty()) throw Error("an object needs a key");
  return key;
}

std::string ChildText(const XmlElement& element, std::string_view name) {
  const XmlElement* child = element.FindChild(name);
  return child ? child->text : "";
}

std::string DescribeError(const XmlElement& error) {
  return fmt::format("{} {}", ChildText(error, "Code"), ChildText(error, "Message"));
}

std::string Send(const HttpRequest& request, const std::stop_token& stop = {}, const HttpWatcher& watcher = {}) {
  HttpReply reply = SendHttp(request, stop, watcher);
  if (reply.IsSuccess()) return std::move(reply.body);
  if (reply.IsNetworkError()) throw Error("{}", reply.error);
  std::string reason = reply.Failure();
  try {
    // If the parser throws, nothing has been appended yet, and `reason` is still the plain status,
    // such as "HTTP 502".
    reason += ' ' + DescribeError(ParseXml(reply.body));
  } catch (const Error&) {
    // A gateway in front of the storage answers in a form of its own; the status has to do.
  }
  throw StorageError("{}", reason);
}

}  // namespace

ObjectStorage::ObjectStorage(BucketAccess access) : access_(std::move(access)) {
  // `Sign` appends a path that begins with a slash, and takes the host to be all that follows
  // "://".
  if (access_.endpoint.ends_with('/')) access_.endpoint.pop_back();
  if (access_.endpoint.find("://") == std::string::npos || access_.bucket.empty() || access_.keyId.empty() ||
      access_.secret.empty()) {
    throw Error("the object storage needs an endpoint's address, a bucket, a key id and a secret");
  }
}

void ObjectStorage::Put(std::string_view key, std::string bytes, const std::stop_token& stop,
                        const HttpWatcher& watcher) const {
  HttpRequest request = Sign("PUT", NonEmpty(key), {}, std::move(bytes));
  request.headers["Content-Type"] = "application/octet-stream";
  Send(request, stop, watcher);
}

std::string ObjectStorage::Get(std::string_view key, const std::stop_token& stop, const HttpWatcher& watcher) const {
  return Send(Sign("GET", NonEmpty(key), {}, ""), stop, watcher);
}

std::vector<std::string> ObjectStorage::List() const {
  std::vector<std::string> keys;
  Query query{{"list-type", "2"}};
  while (true) {
    const XmlElement page = ParseXml(Send(Sign("GET", "", query, "")));
    for (const XmlElement& entry : page.children) {
      if (entry.name == "Contents") keys.push_back(ChildText(entry, "Key"));
    }
    const std::string next = ChildText(page, "NextContinuationToken");
    if (next.empty()) return keys;
    // The exchange stores the new token and yields the previous one, which is empty on the first
    // page. The same token twice in a row would fetch the same page forever.
    if (std::exchange(query["continuation-token"], next) == next) throw StorageError("the listing does not advance");
  }
}

void ObjectStorage::Delete(std::string_view key) const { Send(Sign("DELETE", NonEmpty(key), {}, "")); }

void ObjectStorage::Delete(const std::vector<std::string>& keys) const {
  if (keys.empty()) return;
  // In quiet mode the answer lists only the keys that failed.
  std::string body = "<Delete><Quiet>true</Quiet>";
  for (const std::string& key : keys) {
    // The ampersand goes first, or those of the other escapes would be escaped again: "a<b&c"
    // becomes "a&lt;b&amp;c".
    const std::string escaped = ReplaceAll(ReplaceAll(ReplaceAll(key, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
    body += fmt::format("<Object><Key>{}</Key></Object>", escaped);
  }
  HttpRequest request = Sign("POST", "", {{"delete", ""}}, body + "</Delete>");
  request.headers["Content-Type"] = "application/xml";
  request.headers["Content-MD5"] = ToBase64(Md5(request.body));

  // The request succeeds as a whole even when some of its keys fail.
  const std::string answer = Send(request);
  // An empty answer counts as a result without errors and never reaches the parser.
  const XmlElement result = answer.empty() ? XmlElement{} : ParseXml(answer);
  // Only the first failure is reported; other keys of the same request may be gone already.
  if (const XmlElement* error = result.FindChild("Error")) {
    throw StorageError("{}: {}", ChildText(*error, "Key"), DescribeError(*error));
  }
}

HttpRequest ObjectStorage::Sign(std::string method, std::string_view key, const Query& query, std::string body,
                                std::chrono::system_clock::time_point time) const {
  const std::string host = access_.endpoint.substr(access_.endpoint.find("://") + 3);
  // Slashes in a key stay separators: the key "a b/c" in the bucket "data" gives "/data/a%20b/c".
  // An empty key gives "/data/", the bucket itself.
  const std::string path = fmt::format("/{}/{}", access_.bucket, ReplaceAll(PercentEncode(key), "%2F", "/"));
  const std::string parameters = EncodeQuery(query);
  const std::string bodyHash = ToHex(Sha256(body));
  const std::string stamp = fmt::format("{:%Y%m%dT%H%M%SZ}", fmt::gmtime(time));
  // The stamp is UTC, and its part before the "T" is the day for which the signing key holds.
  const std::string scope = fmt::format("{}/{}/s3/aws4_request", stamp.substr(0, stamp.find('T')), access_.region);

  // The server rebuilds this text from the request it receives, so each byte counts, including the
  // empty line that closes the headers. Path, query, host, hash and stamp are therefore the same
  // strings that go into the request below.
  const std::string canonical = fmt::format("{}\n{}\n{}\nhost:{}\nx-amz-content-sha256:{}\nx-amz-date:{}\n\n{}\n{}",
                                            method, path, parameters, host, bodyHash, stamp, SignedHeaders, bodyHash);
  std::string signingKey = "AWS4" + access_.secret;
  // Each HMAC is the key of the next, over the day, the region, "s3" and "aws4_request" in turn.
  // The raw bytes are chained; only the final signature is turned into hex.
  for (const std::string_view part : Split(scope, '/')) signingKey = HmacSha256(signingKey, part);
  const std::string signature =
      HmacSha256(signingKey, fmt::format("{}\n{}\n{}\n{}", Algorithm, stamp, scope, ToHex(Sha256(canonical))));

  // The empty time-out means none, since a large object may take long; the stall limit in
  // `SendHttp` still ends a dead transfer.
  return {.method = std::move(method),
          .url = fmt::format("{}{}{}{}", access_.endpoint, path, query.empty() ? "" : "?", parameters),
          .headers = {{"Host", host},
                      {"x-amz-content-sha256", bodyHash},
                      {"x-amz-date", stamp},
                      {"Authorization", fmt::format("{} Credential={}/{}, SignedHeaders={}, Signature={}", Algorithm,
                                                    access_.keyId, scope, SignedHeaders, ToHex(signature))}},
          .body = std::move(body),
          .timeout = {},
          .maxReplyBytes = MaxObjectBytes,
          .caFile = access_.caFile};
}

}  // namespace qiluan
