#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Http.h"

namespace qiluan {

/// A web server for one test, on a free port of loopback. It keeps the requests it gets.
class LoopbackServer {
 public:
  /// One request, as the server understood it.
  struct Request {
    std::string method;
    std::string path;
    std::map<std::string, std::string> parameters;  ///< Of the query and of a form, decoded.
    std::map<std::string, std::string> headers;
    std::string body;
  };

  enum class Scheme { Http, Https };

  /// Runs on the server's threads.
  using Handler = std::function<HttpReply(const Request&)>;

  /// With HTTPS it shows a certificate for 127.0.0.1 that it has signed itself.
  LoopbackServer(Scheme scheme, Handler handler);
  /// Gives the same answer to all.
  LoopbackServer(Scheme scheme, int status, std::string body);
  ~LoopbackServer();

  /// Such as "https://127.0.0.1:40000".
  std::string Address() const;
  /// The certificate, for a client that is to trust it.
  std::string CaFile() const;
  /// The requests since the last call.
  std::vector<Request> Take();

 private:
  struct State;

  std::unique_ptr<State> state_;
};

}  // namespace qiluan
