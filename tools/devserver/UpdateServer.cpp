/*
 * Answers HTTP GET requests with files from a folder, or with an empty manifest while none is
 * there. The constructor binds the port, starts the listening thread and waits until it runs; the
 * destructor stops it and joins. The folder is looked up at each request, so files published later
 * are found.
 */
#include "devserver/UpdateServer.h"

#include <httplib.h>

#include <optional>
#include <thread>

#include "base/Error.h"
#include "platform/Files.h"
#include "services/storage/ServerConfig.h"

namespace qiluan::devserver {
namespace {

namespace fs = std::filesystem;

constexpr const char* Loopback = "127.0.0.1";
constexpr size_t WorkerCount = 2;
constexpr int NotFound = 404;
constexpr const char* EmptyManifest = R"(<?xml version="1.0" encoding="utf-8"?><ServerInfo/>)";

/// The file under `key`, unless there is none or the key or a link leads out of the folder.
std::optional<fs::path> FindFile(const fs::path& folder, const std::string& key) {
  // A system call would end the path at the zero byte.
  if (key.find('\0') != std::string::npos) return std::nullopt;
  std::error_code failure;
  // Resolves links and "..", and fails when the file or the folder is missing.
  const fs::path file = fs::canonical(folder / key, failure);
  if (failure || !fs::is_regular_file(file)) return std::nullopt;
  // For the folder /a/b, the key "../c" resolves to /a/c, whose relative path "../c" starts with
  // "..".
  if (*file.lexically_relative(fs::canonical(folder)).begin() == "..") return std::nullopt;
  return file;
}

void Serve(const fs::path& folder, const std::string& key, httplib::Response& response) {
  // A published manifest comes before the empty one.
  if (const auto file = FindFile(folder, key)) {
    response.set_content(ReadFile(*file), "application/octet-stream");
  } else if (key == ServerConfig::serverInfoXmlAndroidPath) {
    response.set_content(EmptyManifest, "application/xml");
  } else {
    response.status = NotFound;
  }
}

}  // namespace

struct UpdateServer::Listener {
  httplib::Server server;
  int port = 0;
  // Declared last, so it is joined before the server it uses is destroyed.
  std::jthread thread;
};

UpdateServer::UpdateServer(fs::path folder, int port) : listener_(std::make_unique<Listener>()) {
  httplib::Server& server = listener_->server;
  server.new_task_queue = [] { return new httplib::ThreadPool(WorkerCount); };
  // One request per connection, so that an idle client can't hold one of the two workers.
  server.set_keep_alive_max_count(1);
  server.set_payload_max_length(0);
  server.set_tcp_nodelay(true);
  // The library's default would let a second server share the port.
  server.set_socket_options([](int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  // The group captures the path without its leading "/", which would make it absolute and replace
  // the folder.
  server.Get("/(.*)", [folder = std::move(folder)](const httplib::Request& request, httplib::Response& response) {
    Serve(folder, request.matches[1], response);
  });

  // Binding here, before the thread starts, makes the port known and lets a failure throw from the
  // constructor.
  listener_->port = port == 0 ? server.bind_to_any_port(Loopback) : server.bind_to_port(Loopback, port) ? port : -1;
  if (listener_->port < 0) throw Error("can't serve updates on {}:{}: is the port in use?", Loopback, port);
  listener_->thread = std::jthread([&server] { server.listen_after_bind(); });
  // Stopping a server that isn't running yet does nothing.
  while (!server.is_running()) std::this_thread::yield();
}

// Ends `listen_after_bind`; without it the thread's join would wait forever.
UpdateServer::~UpdateServer() { listener_->server.stop(); }

std::string UpdateServer::BaseAddress() const { return fmt::format("http://{}:{}/", Loopback, listener_->port); }

}  // namespace qiluan::devserver
