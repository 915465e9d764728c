#include "platform/Tcp.h"

#include <poll.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <atomic>
#include <list>
#include <map>
#include <optional>
#include <thread>

#include "base/Containers.h"
#include "base/Error.h"

namespace qiluan {
namespace {

using asio::ip::tcp;
using std::chrono::milliseconds;

constexpr int MaxPort = 65535;
constexpr milliseconds Forever{-1};

tcp::endpoint Endpoint(std::string_view ip, int port) {
  asio::error_code failure;
  const auto address = asio::ip::make_address_v4(ip, failure);
  if (failure) throw Error("\"{}\" is no IPv4 address", ip);
  if (port < 0 || port > MaxPort) throw Error("{} is no port", port);
  return {address, static_cast<asio::ip::port_type>(port)};
}

/// Asio's blocking calls know no time limit, so sockets don't block and `WaitFor` does the waiting.
void Prepare(tcp::socket& socket, asio::error_code& failure) {
  socket.non_blocking(true, failure);
  if (!failure) socket.set_option(tcp::no_delay(true), failure);
}

void WaitFor(tcp::socket& socket, short events, milliseconds limit) {
  pollfd wanted{.fd = socket.native_handle(), .events = events};
  poll(&wanted, 1, static_cast<int>(limit.count()));
}

/// Ends both directions, which also wakes whoever waits to read.
void Shutdown(tcp::socket& socket) {
  asio::error_code alreadyDown;
  socket.shutdown(tcp::socket::shutdown_both, alreadyDown);
}

asio::error_code WriteAll(tcp::socket& socket, std::string_view bytes, milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!bytes.empty()) {
    asio::error_code failure;
    bytes.remove_prefix(socket.write_some(asio::buffer(bytes), failure));
    if (!failure) continue;
    if (failure != asio::error::would_block) return failure;
    const auto left = std::chrono::ceil<milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left <= milliseconds::zero()) return asio::error::timed_out;
    WaitFor(socket, POLLOUT, left);
  }
  return {};
}

}  // namespace

struct TcpSocket::Impl {
  void Receive(std::span<char> buffer, const OnBytes& onBytes, const OnEnd& onEnd) {
    while (!closing) {
      asio::error_code failure;
      const size_t size = socket.read_some(asio::buffer(buffer.data(), buffer.size()), failure);
      if (failure == asio::error::would_block) {
        WaitFor(socket, POLLIN, Forever);
      } else if (failure) {
        if (!closing) onEnd(failure.message());
        return;
      } else if (!onBytes({buffer.data(), size})) {
        return;
      }
    }
  }

  asio::io_context context;
  tcp::socket socket{context, tcp::v4()};
  int localPort = 0;
  std::atomic<bool> closing = false;
  std::thread receiver;
};

TcpSocket::TcpSocket() : impl_(std::make_unique<Impl>()) {}

TcpSocket::~TcpSocket() {
  impl_->closing = true;
  Shutdown(impl_->socket);
  if (impl_->receiver.joinable()) impl_->receiver.join();
}

void TcpSocket::Connect(const std::string& ip, int port, milliseconds limit) {
  asio::error_code failure;
  tcp::socket& socket = impl_->socket;
  socket.async_connect(Endpoint(ip, port), [&](asio::error_code result) { failure = result; });
  if (impl_->context.run_for(limit) == 0) {
    socket.close();
    impl_->context.run();
    failure = asio::error::timed_out;
  }
  if (!failure) Prepare(socket, failure);
  if (failure) throw Error("cannot connect to {}:{}: {}", ip, port, failure.message());
  impl_->localPort = socket.local_endpoint().port();
}

void TcpSocket::Send(std::string_view bytes, milliseconds limit) {
  if (LocalPort() == 0) throw Error("not connected");
  if (const auto failure = WriteAll(impl_->socket, bytes, limit)) {
    Shutdown(impl_->socket);
    throw Error("{}", failure.message());
  }
}

void TcpSocket::StartReceive(std::span<char> buffer, OnBytes onBytes, OnEnd onEnd) {
  impl_->receiver = std::thread(&Impl::Receive, impl_.get(), buffer, std::move(onBytes), std::move(onEnd));
}

int TcpSocket::LocalPort() const { return impl_->localPort; }

struct ReservedPort::Impl {
  asio::io_context context;
  tcp::socket socket{context, tcp::v4()};
};

ReservedPort::ReservedPort() : impl_(std::make_unique<Impl>()) {
  impl_->socket.bind({tcp::v4(), 0});
  impl_->socket.set_option(tcp::socket::reuse_address(true));
}

ReservedPort::~ReservedPort() = default;

int ReservedPort::Number() const { return impl_->socket.local_endpoint().port(); }

struct TcpServer::Impl {
  struct Connection {
    tcp::socket socket;
    std::array<char, 4096> buffer{};
    std::string unsent;  ///< From `written` on.
    size_t written = 0;
    bool waitsToWrite = false;
    bool closed = false;

    int64_t Unsent() const { return std::ssize(unsent) - static_cast<int64_t>(written); }
  };

  void Accept(tcp::acceptor& acceptor) {
    acceptor.async_accept([this, &acceptor](asio::error_code failure, tcp::socket socket) {
      if (!failure) Prepare(socket, failure);
      const int id = failure ? 0 : socket.remote_endpoint(failure).port();
      if (!failure && connections.try_emplace(id, Connection{std::move(socket)}).second) {
        listener.OnOpen(id);
        Receive(id);
      }
      Accept(acceptor);
    });
  }

  void Receive(int id) {
    Connection& connection = connections.at(id);
    connection.socket.async_read_some(asio::buffer(connection.buffer),
                                      [this, id, &connection](asio::error_code failure, size_t size) {
                                        if (failure) {
                                          connections.erase(id);
                                          listener.OnClose(id);
                                        } else {
                                          listener.OnBytes(id, {connection.buffer.data(), size});
                                          Receive(id);
                                        }
                                      });
  }

  /// Writes what the socket takes, and has the rest written once it takes more. The handler looks the connection up
  /// again, since it may have closed meanwhile.
  void Flush(int id) {
    Connection* open = FindValue(connections, id);
    if (!open || open->closed || open->waitsToWrite) return;
    asio::error_code failure;
    while (open->Unsent() > 0 && !failure) {
      const auto rest = asio::buffer(open->unsent.data() + open->written, open->unsent.size() - open->written);
      open->written += open->socket.write_some(rest, failure);
    }
    if (open->written > open->unsent.size() / 2) {
      open->unsent.erase(0, open->written);
      open->written = 0;
    }
    if (failure == asio::error::would_block) {
      open->waitsToWrite = true;
      open->socket.async_wait(tcp::socket::wait_write, [this, id](asio::error_code) {
        if (Connection* waiting = FindValue(connections, id)) waiting->waitsToWrite = false;
        Flush(id);
      });
    } else if (failure) {
      Close(*open);
    }
  }

  static void Close(Connection& connection) {
    connection.closed = true;
    connection.unsent.clear();
    connection.written = 0;
    connection.socket.close();
  }

  Listener& listener;
  int64_t mostUnsent;
  asio::io_context context;
  std::list<tcp::acceptor> acceptors;
  std::map<int, Connection> connections;
};

TcpServer::TcpServer(std::span<const std::string_view> ips, int port, Listener& listener, int64_t mostUnsent)
    : impl_(new Impl{listener, mostUnsent}) {
  // A port that the system picks for one address may be taken on the next.
  std::optional<ReservedPort> free;
  if (port == 0) port = free.emplace().Number();
  for (const std::string_view ip : ips) {
    const tcp::endpoint endpoint = Endpoint(ip, port);
    if (!endpoint.address().is_loopback()) throw Error("{} is no loopback address", ip);
    try {
      impl_->Accept(impl_->acceptors.emplace_back(impl_->context, endpoint));
    } catch (const std::system_error& failure) {
      throw Error("cannot listen on {}:{}: {}", ip, port, failure.code().message());
    }
  }
}

TcpServer::~TcpServer() = default;

int TcpServer::Port() const { return impl_->acceptors.front().local_endpoint().port(); }

bool TcpServer::Poll(milliseconds limit) {
  const size_t first = impl_->context.run_one_for(limit);
  return first + impl_->context.poll() > 0;
}

bool TcpServer::Send(int connection, std::string_view bytes) {
  auto* open = FindValue(impl_->connections, connection);
  if (!open || open->closed) return false;
  if (open->Unsent() + std::ssize(bytes) > impl_->mostUnsent) {
    Impl::Close(*open);
    return false;
  }
  open->unsent.append(bytes);
  impl_->Flush(connection);
  return !open->closed;
}

int64_t TcpServer::Unsent(int connection) const {
  const auto* open = FindValue(impl_->connections, connection);
  return open ? open->Unsent() : 0;
}

void TcpServer::Close(int connection) {
  if (auto* open = FindValue(impl_->connections, connection)) Impl::Close(*open);
}

}  // namespace qiluan
