#include "devserver/InProcessServer.h"

#include "engine/Engine.h"
#include "net/EncodeTool.h"
#include "net/LinkSettings.h"
#include "net/NetMsgCenter.h"
#include "services/storage/ServerConfig.h"

namespace qiluan::devserver {
namespace {

using namespace std::chrono_literals;

/// Of real time; only a fault makes a wait last this long.
constexpr auto Patience = 20s;
/// Between looks at a client that may fill its queue while the server still writes to it.
constexpr auto Glance = 5ms;

/// The client's peer while it has a connection that it still reads, else null.
ClientPeer* LivePeer() {
  ClientPeer* peer = NetMsgCenter::Instance().Peer();
  return peer && peer->IsReceiving() ? peer : nullptr;
}

}  // namespace

InProcessServer::InProcessServer(DevServerOptions options) : options_(std::move(options)) {
  options_.port = port_.Number();
  options_.clock = [] { return Engine::Current().Date(); };
  options_.drawSecret = [this](size_t size) {
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(GetWorld().random.Range(0, 256));
    return bytes;
  };
  Start();
}

void InProcessServer::DirectClient() const {
  LinkSettings::Current().port = Port();
  StorageSettings::Current().baseAddress = updates_.BaseAddress();
}

void InProcessServer::Start() {
  server_.emplace(options_);
  server_->traffic.Add([this](std::string_view bytes) { traffic.Raise(bytes); });
}

void InProcessServer::Stop() {
  Settle();
  server_.reset();
  // The client must notice now, not at some later frame that differs from run to run.
  if (ClientPeer* peer = LivePeer()) peer->WaitForReceived(std::numeric_limits<int64_t>::max(), Patience);
}

void InProcessServer::Settle() {
  if (ClientPeer* peer = NetMsgCenter::Instance().Peer()) Settle(*peer);
}

void InProcessServer::Settle(ClientPeer& peer) {
  const auto end = std::chrono::steady_clock::now() + Patience;
  while (server_ && peer.IsReceiving()) {
    const auto* connection = server_->FindConnection(peer.LocalPort());
    if (connection && connection->bytesReceived >= peer.BytesSent()) {
      if (server_->Unsent(peer.LocalPort()) == 0) {
        if (!peer.WaitForReceived(connection->bytesSent, Patience)) throw Error("the client doesn't read its answers");
        return;
      }
      // The rest is written as the client reads, unless its queue is full.
      if (peer.IsHoldingBack()) return;
      if (!server_->Poll(Glance) && std::chrono::steady_clock::now() > end) {
        throw Error("the client doesn't read its answers");
      }
    } else if (!server_->Poll(Patience) && peer.IsReceiving()) {
      throw Error("the client is connected to another server");
    }
  }
}

void InProcessServer::Flood(std::function<std::string()> next) {
  if (!server_ || !LivePeer()) throw Error("the client is not connected");
  server_->Flood(LivePeer()->LocalPort(), std::move(next));
}

void InProcessServer::StopFlood() {
  if (server_) server_->StopFlood();
}

void InProcessServer::Reply(const NetMsg& message) { Feed(EncodeTool::EncodeFrame(message)); }

void InProcessServer::Feed(std::string_view bytes) {
  Settle();
  if (!server_ || !LivePeer()) throw Error("the client is not connected");
  server_->Send(LivePeer()->LocalPort(), bytes);
  Settle();
}

}  // namespace qiluan::devserver
