#pragma once

#include <array>
#include <memory>
#include <string>

#include "base/Event.h"
#include "base/Singleton.h"
#include "engine/scene/Component.h"
#include "net/BaseHandler.h"
#include "net/ClientPeer.h"
#include "net/Opcodes.h"
#include "net/ReplyHandlers.h"

namespace qiluan {

/// The hub of the server link: everything is sent through it, and it hands each reply to the handler of its opcode
/// and subcode, as the features registered them in `ReplyHandlers`.
/// Requests that name the user are sent with services/account/UserRequests.h.
class NetMsgCenter : public Singleton<NetMsgCenter> {
 public:
  /// A fixed step hands out at most this many replies, and stops once it has spent `DispatchSecondsPerStep` on them,
  /// so that a flood of replies leaves time for the frame, the routines and the heartbeat. The rest wait, in order.
  /// At 50 steps a second that is 5,000 replies a second, some hundred times what the game gets in play.
  static constexpr int MaxRepliesPerStep = 100;
  /// Of the engine's real time: a fifth of a step. In a simulated run that stands still within a step, so there the
  /// count alone decides, and a run repeats.
  static constexpr double DispatchSecondsPerStep = 0.004;

  /// Reads the account state, connects to the default server, makes the handlers and starts the heartbeat.
  void Init(Handle<Component> host);
  /// Makes the registered handlers, unless they are made.
  void InitHandler();
  /// Closes the connection, discards its queue and switches dispatch off.
  void Dispose();

  /// Does nothing without a peer; a failure is logged.
  void SendMsg(int opCode, int subCode, const Value& value = {});
  void SendMsg(const NetMsg& msg);

  /// For the next connection.
  void SetIPAndPort(std::string ip, int port);
  /// Replaces the connection with a new one.
  void UpdateConnect();

  /// While dispatch is off, replies stay queued.
  void SetUpdate(bool on) { isUpdate = on; }
  /// Dispatches the waiting replies in the order of arrival, as many as the budget of a step allows.
  void OnFixedUpdate();
  /// Hands one reply to its handler, inside the failure boundary. One without a handler is dropped.
  void Dispatch(const NetMsg& msg);

  /// The handler of that type among those of the opcode. Throws before `InitHandler`.
  template <class Handler>
  Handler& GetHandler(int opCode) const {
    for (const Route& route : handlers_.at(opCode)) {
      if (auto* handler = dynamic_cast<Handler*>(route.handler.get())) return *handler;
    }
    throw Error("opcode {} has no such handler", opCode);
  }
  /// Null before `Init` and after `Dispose`.
  ClientPeer* Peer() const { return clientPeer.get(); }

  /// Raised with each message that is sent, also when there is no peer to take it.
  Event<NetMsg> sending;
  /// Raised with each reply that is dispatched, before its handler gets it.
  Event<NetMsg> dispatching;

  std::string strIP;
  int strPort = 0;

 private:
  void Connect();

  Handle<Component> mono;
  std::unique_ptr<ClientPeer> clientPeer;
  bool isUpdate = false;
  struct Route {
    SubCodes subCodes;
    std::unique_ptr<BaseHandler> handler;
  };
  std::array<std::vector<Route>, op::Count> handlers_;
  bool hasHandlers_ = false;
};

}  // namespace qiluan
