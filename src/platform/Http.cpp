/*
 * Runs HTTP requests through libcurl, either blocking the caller or on a thread of their own.
 * `SendHttp` makes one `Exchange` for each request, which checks the address, sets headers, body
 * and limits, and then drives the transfer while callbacks collect the reply. Failures are thrown
 * as `Error` inside and leave `SendHttp` as the reply's `error` text. `HttpTransfer` makes the
 * same call on its worker, publishes the byte counts through atomics and the reply through a
 * future.
 */
#include "platform/Http.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>

#include "base/Error.h"

namespace qiluan {
namespace {

constexpr long ConnectSeconds = 15;
/// An exchange that moves nothing for this long has failed, also one without a time-out.
constexpr long StallSeconds = 60;
constexpr int PollMilliseconds = 1000;

template <auto Free>
struct FreeWith {
  void operator()(auto* resource) const { Free(resource); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

std::string UrlPart(CURLU* url, CURLUPart part) {
  // libcurl allocates the part, and the temporary owner frees it after the result is copied. A
  // missing part leaves the null, which becomes an empty text.
  char* text = nullptr;
  curl_url_get(url, part, &text, 0);
  return text ? Owned<char, curl_free>(text).get() : "";
}

bool IsLoopback(const std::string& host) {
  in_addr address{};
  // Any IPv4 address whose first byte is 127 counts: 0x7F000001 in host order, shifted right by 24
  // bits, leaves 127.
  if (inet_pton(AF_INET, host.c_str(), &address) == 1)
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  return host == "localhost" || host == "[::1]";
}

/// One request and its reply. Every failure is thrown.
class Exchange {
 public:
  Exchange(const HttpRequest& request, const HttpWatcher& watcher) : request_(request), watcher_(watcher) {
    if (!url_ || !easy_ || !multi_) throw Error("the HTTP library is out of resources");
  }
  // libcurl wants the easy handle removed before either handle is cleaned up, and the members are
  // destroyed only after this body.
  ~Exchange() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

  HttpReply Run(const std::stop_token& stop) {
    SetAddress();
    SetMessage();
    SetLimitsAndCallbacks();
    const CURLcode result = Perform(stop);
    // When `OnData` refuses bytes, libcurl reports a mere write error, so the flag is looked at
    // before the result.
    if (tooLarge_ || result == CURLE_FILESIZE_EXCEEDED) {
      throw Error("the reply is larger than {} bytes", request_.maxReplyBytes);
    }
    if (result != CURLE_OK) throw Error("{}", curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    return {.status = static_cast<int>(status), .body = std::move(body_)};
  }

 private:
  // `curl_easy_setopt` is variadic and converts nothing, so callers must pass the exact type that
  // the option reads, such as `long` or `curl_off_t`.
  void Set(CURLoption option, auto value) {
    if (const CURLcode result = curl_easy_setopt(easy_.get(), option, value)) {
      throw Error("{}", curl_easy_strerror(result));
    }
  }

  void SetAddress() {
    // The path stays as written. Otherwise `/a/../b` would be sent as `/b`, and a signature made
    // over the longer path would not match.
    if (curl_url_set(url_.get(), CURLUPART_URL, request_.url.c_str(), CURLU_PATH_AS_IS) != CURLUE_OK) {
      throw Error("the address is malformed");
    }
    const std::string scheme = UrlPart(url_.get(), CURLUPART_SCHEME);
    const bool loopback = IsLoopback(UrlPart(url_.get(), CURLUPART_HOST));
    if (scheme != "https" && !(scheme == "http" && loopback)) throw Error("the address must use HTTPS");
    Set(CURLOPT_CURLU, url_.get());
    // The empty text switches off every proxy, also one set in the environment.
    if (loopback) Set(CURLOPT_PROXY, "");
    if (!request_.caFile.empty()) {
      Set(CURLOPT_CAINFO, request_.caFile.c_str());
      Set(CURLOPT_CAPATH, nullptr);
    }
  }

  void SetMessage() {
    // This changes only the verb. The post fields are what makes libcurl send a body, so the body
    // of any other method is not sent.
    if (request_.method != "GET") Set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
    if (request_.method == "POST" || request_.method == "PUT") {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
      Set(CURLOPT_POSTFIELDS, request_.body.data());
    }
    // A name without a value removes the header, so a large body doesn't wait for the server's
    // "100 Continue".
    AddHeader("Expect:");
    for (const auto& [name, value] : request_.headers) AddHeader(name + ": " + value);
    Set(CURLOPT_HTTPHEADER, headers_.get());
  }

  void AddHeader(const std::string& line) {
    if (line.find_first_of("\r\n") != std::string::npos) throw Error("a header holds a line break");
    // Ownership is given up first because the append returns the head of the same list, which
    // `reset` would otherwise free.
    headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
  }

  void SetLimitsAndCallbacks() {
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout.count()));
    Set(CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, StallSeconds);
    // A reply that declares its length fails before its body comes; any other, as soon as its count passes.
    Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request_.maxReplyBytes));
    Set(CURLOPT_WRITEFUNCTION, &OnData);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
    Set(CURLOPT_XFERINFODATA, this);
    Set(CURLOPT_NOPROGRESS, watcher_ ? 0L : 1L);
  }

  CURLcode Perform(const std::stop_token& stop) {
    curl_multi_add_handle(multi_.get(), easy_.get());
    // A wake-up that comes just before the poll is not lost: it makes that poll return at once.
    // This callback ends before `multi_` does.
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
    while (!stop.stop_requested()) {
      int count = 0;
      if (const CURLMcode result = curl_multi_perform(multi_.get(), &count)) {
        throw Error("{}", curl_multi_strerror(result));
      }
      if (const CURLMsg* done = curl_multi_info_read(multi_.get(), &count)) return done->data.result;
      curl_multi_poll(multi_.get(), nullptr, 0, PollMilliseconds, nullptr);
    }
    throw Error("the request was cancelled");
  }

  static size_t OnData(char* bytes, size_t, size_t count, void* exchange) {
    auto& self = *static_cast<Exchange*>(exchange);
    // Tested before the append, so the body never outgrows the limit: with 8 bytes held and a
    // limit of 10, 2 more pass and 3 are refused.
    self.tooLarge_ = std::cmp_greater(self.body_.size() + count, self.request_.maxReplyBytes);
    if (self.tooLarge_) return 0;
    self.body_.append(bytes, count);
    return count;
  }

  // libcurl passes the download's figures first, while `HttpProgress` begins with the upload's.
  // Returning 0 lets the transfer go on.
  static int OnProgress(void* exchange, curl_off_t toReceive, curl_off_t received, curl_off_t toSend, curl_off_t sent) {
    const auto& self = *static_cast<Exchange*>(exchange);
    Guarded("A transfer's watcher", [&] { self.watcher_({sent, toSend, received, toReceive}); });
    return 0;
  }

  const HttpRequest& request_;
  const HttpWatcher& watcher_;
  std::string body_;
  bool tooLarge_ = false;
  // Destruction runs from the last member to the first. libcurl keeps bare pointers to the address
  // and the headers, so they must stand before the handles.
  Owned<CURLU, curl_url_cleanup> url_{curl_url()};
  Owned<curl_slist, curl_slist_free_all> headers_;
  Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
  Owned<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
};

}  // namespace

std::string HttpReply::Failure() const { return IsNetworkError() ? error : fmt::format("HTTP {}", status); }

HttpReply SendHttp(const HttpRequest& request, const std::stop_token& stop, const HttpWatcher& watcher) {
  // Runs once, even when several threads arrive together; a failure is kept and answers every
  // later call.
  static const CURLcode library = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (library != CURLE_OK) return {.error = curl_easy_strerror(library)};
  try {
    return Exchange(request, watcher).Run(stop);
  } catch (const Error& failure) {
    return {.error = failure.what()};
  }
}

HttpTransfer::HttpTransfer(HttpRequest request) {
  std::packaged_task<HttpReply(std::stop_token)> task([this, request = std::move(request)](std::stop_token stop) {
    return SendHttp(request, stop, [this](const HttpProgress& progress) {
      toReceive_ = progress.toReceive;
      received_ = progress.received;
    });
  });
  reply_ = task.get_future();
  // The thread passes its own stop token to the task. As the last member, it is stopped and joined
  // while the counters that the task writes still exist.
  worker_ = std::jthread(std::move(task));
}

float HttpTransfer::Progress() const {
  // A whole reply counts as 1 even if its length was never declared. A failed transfer keeps its
  // last share, such as 0.25 for 512 of 2048 bytes.
  if (IsDone() && !Reply().IsNetworkError()) return 1;
  const int64_t total = toReceive_;
  return total > 0 ? static_cast<float>(received_) / static_cast<float>(total) : 0;
}

std::string PercentEncode(std::string_view text) {
  // Given a length of 0, libcurl would measure the text itself and read past an empty view.
  if (text.empty()) return "";
  return Owned<char, curl_free>(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()))).get();
}

std::string EncodeQuery(const std::map<std::string, std::string>& parameters) {
  std::string query;
  for (const auto& [name, value] : parameters) {
    query += fmt::format("{}{}={}", query.empty() ? "" : "&", PercentEncode(name), PercentEncode(value));
  }
  return query;
}

}  // namespace qiluan
