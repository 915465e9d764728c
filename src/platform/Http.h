#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>

namespace qiluan {

/// One request. Its address is HTTPS, or plain HTTP to the loopback interface; any other is refused. The server's
/// certificate is always validated, and redirections are not followed.
struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::map<std::string, std::string> headers;
  std::string body;
  std::chrono::milliseconds timeout = std::chrono::seconds(30);  ///< Of the whole exchange; 0 for none.
  int64_t maxReplyBytes = 16 << 20;
  std::string caFile;  ///< The authorities to trust in place of the system's.
};

/// What came of a request. A reply with an error status is a reply like any other.
struct HttpReply {
  bool IsNetworkError() const { return !error.empty(); }
  bool IsSuccess() const { return !IsNetworkError() && status / 100 == 2; }
  /// Why it is no success.
  std::string Failure() const;

  int status = 0;
  std::string body;
  std::string error;  ///< Why no whole reply came. It never quotes the request's query, headers or body.
};

/// Bytes moved so far, of a total that is 0 while unknown.
struct HttpProgress {
  int64_t sent = 0;
  int64_t toSend = 0;
  int64_t received = 0;
  int64_t toReceive = 0;
};

using HttpWatcher = std::function<void(const HttpProgress&)>;

/// Sends the request and waits for its reply. A stop request ends it at once, as a network error.
HttpReply SendHttp(const HttpRequest& request, const std::stop_token& stop = {}, const HttpWatcher& watcher = {});

/// A request under way on a thread of its own. Destroying it cancels the request.
class HttpTransfer {
 public:
  explicit HttpTransfer(HttpRequest request);

  bool IsDone() const { return reply_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
  /// Blocks until it is done.
  const HttpReply& Reply() const { return reply_.get(); }

  int64_t BytesReceived() const { return received_; }
  /// Of the download, from 0 to 1.
  float Progress() const;

 private:
  std::atomic<int64_t> received_ = 0;
  std::atomic<int64_t> toReceive_ = 0;
  std::shared_future<HttpReply> reply_;
  std::jthread worker_;
};

/// Every byte except the unreserved characters of RFC 3986 as "%XX".
std::string PercentEncode(std::string_view text);

/// "name=value" pairs in the order of their names, percent-encoded and joined by "&".
std::string EncodeQuery(const std::map<std::string, std::string>& parameters);

}  // namespace qiluan
