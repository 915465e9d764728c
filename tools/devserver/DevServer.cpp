/*
 * Runs the game server on one thread: Poll drives the sockets, which call back when a connection
 * opens, delivers bytes or closes. Received bytes gather in the connection's cache until they form
 * frames, and each frame is answered within one store transaction. Replies and floods leave
 * through Send, which counts them and cuts a client that stops reading. The map of connections,
 * keyed by the client's port, also records which user each one has.
 */
#include "devserver/DevServer.h"

#include "base/Containers.h"
#include "devserver/Request.h"
#include "devserver/Services.h"
#include "net/EncodeTool.h"
#include "net/LinkSettings.h"
#include "platform/Device.h"
#include "services/account/AccountMessages.h"

namespace qiluan::devserver {
namespace {

/// What a flood keeps queued beyond what the socket has taken.
constexpr int64_t FloodBacklog = 64 << 10;

}  // namespace

std::filesystem::path PackagedBundles() { return Device().PackageFolder() / "GameData"; }

// `sockets_` is declared last, so it is built after the members that its callbacks use and
// destroyed before them.
DevServer::DevServer(const DevServerOptions& options)
    : world_{Store(options.data / "players.sqlite"),
             Tables(options.bundles),
             Random(options.seed),
             options.clock,
             options.drawSecret,
             options.asksRealName},
      sockets_(BuiltInServers, options.port, *this, MostUnsent) {}

bool DevServer::Poll(std::chrono::milliseconds limit) {
  // Filling the queue first gives this poll something to write; the second call replaces what the
  // socket has taken.
  KeepFlooding();
  const bool happened = sockets_.Poll(limit);
  KeepFlooding();
  return happened;
}

const DevServer::Connection* DevServer::FindConnection(int clientPort) const {
  return FindValue(connections_, clientPort);
}

bool DevServer::Send(int clientPort, std::string_view bytes) {
  // Raised before the send is tried, so listeners also see bytes that a cut connection never gets.
  traffic.Raise(bytes);
  Connection& connection = connections_.at(clientPort);
  connection.bytesSent += std::ssize(bytes);
  if (sockets_.Send(clientPort, bytes)) return true;
  // Answers may still follow after a cut, so the flag lets just the first failure be logged.
  if (std::exchange(connection.isCut, true)) return false;
  LogWarning("devserver: cut the connection from port {}: it failed, or left more than {} bytes unread", clientPort,
             MostUnsent);
  return false;
}

void DevServer::Flood(int clientPort, std::function<std::string()> next) {
  flood_.emplace(clientPort, std::move(next));
  KeepFlooding();
}

void DevServer::KeepFlooding() {
  // Tops the queue up to 65536 unsent bytes, far below the limit at which Send cuts a client. The
  // connection is looked up first because Send throws for an unknown port.
  while (flood_ && sockets_.Unsent(flood_->clientPort) < FloodBacklog) {
    if (!FindConnection(flood_->clientPort) || !Send(flood_->clientPort, flood_->next())) return flood_.reset();
  }
}

// Assigning a fresh value clears whatever an earlier connection from the same port left.
void DevServer::OnOpen(int clientPort) { connections_[clientPort] = {}; }

// The user goes with the entry, so a later Reattach may claim that id.
void DevServer::OnClose(int clientPort) { connections_.erase(clientPort); }

void DevServer::OnBytes(int clientPort, std::string_view bytes) {
  Connection& connection = connections_.at(clientPort);
  connection.cache.append(bytes);
  connection.bytesReceived += std::ssize(bytes);
  // Bytes that can't be decoded leave no way to find the next frame, so the connection is closed.
  // A request that fails is caught in Answer instead and leaves the connection open.
  const bool framed = Guarded("devserver: reading from a client", [&] {
    while (const auto body = EncodeTool::DecodePacket(connection.cache)) {
      // Decoding has removed the framing, so it is put back for the listeners.
      traffic.Raise(EncodeTool::EncodePacket(*body));
      Answer(clientPort, EncodeTool::DecodeMsg(*body));
    }
  });
  if (!framed) sockets_.Close(clientPort);
}

void DevServer::Answer(int clientPort, NetMsg message) {
  Guarded(fmt::format("devserver: request {}/{}", message.opCode, message.subCode), [&] {
    if (IsReattachToTakenUser(clientPort, message)) throw Error("it names another connection's user");
    Request request(world_, std::move(message), connections_.at(clientPort).userId);
    std::vector<std::string> frames;
    // The answers are encoded inside the transaction but sent after it, so a failure in serving,
    // saving or encoding sends no answer.
    world_.store.Transact([&] {
      Serve(request);
      request.Save();
      std::ranges::transform(request.Answers(), std::back_inserter(frames), EncodeTool::EncodeFrame);
    });
    // Binding comes before the answers, so a connection that loses its user is told before the new
    // one hears of its login.
    if (const auto userId = request.UserId()) Bind(clientPort, *userId);
    for (const std::string& frame : frames) Send(clientPort, frame);
  });
}

std::optional<int> DevServer::FindUser(int userId) const {
  for (const auto& [clientPort, connection] : connections_) {
    // Bind keeps a user on one connection at most, so the first match is the only one.
    if (connection.userId == userId) return clientPort;
  }
  return std::nullopt;
}

// A reattachment proves nothing but an id, so unlike a login it may not take a user away from a connection.
bool DevServer::IsReattachToTakenUser(int clientPort, const NetMsg& message) const {
  // With the user on port 4000, a request from 4001 is refused and one from 4000 is not. If nobody
  // has the user, the fallback is the asking port itself, which compares equal and lets it
  // through.
  return message.opCode == op::Account && message.subCode == account::Reattach &&
         FindUser(IntOf(message.value)).value_or(clientPort) != clientPort;
}

void DevServer::Bind(int clientPort, int userId) {
  if (const auto other = FindUser(userId); other && other != clientPort) {
    // The other connection stays open without a user, and is told that it was forced out.
    connections_.at(*other).userId.reset();
    Send(*other, EncodeTool::EncodeFrame({op::Account, account::ForcedQuit}));
  }
  connections_.at(clientPort).userId = userId;
}

}  // namespace qiluan::devserver
