/*
 * Registers the server link with the feature registry: its script bindings, settings, heartbeat
 * handler and the hooks that start, drive and close it. NetMsgCenter is initialised at root start,
 * dispatches replies in each fixed step, and is disposed of at root shutdown after the features
 * have sent their last reports.
 */
#include "FrameWork/core/Feature.h"
#include "engine/script/ScriptApi.h"
#include "net/DetectHeartbeatManager.h"
#include "net/LinkSettings.h"
#include "net/NetMsgCenter.h"
#include "net/NetWorkTools.h"
#include "net/Opcodes.h"
#include "net/ReplyHandlers.h"

namespace qiluan {
namespace {

void BindNet(ScriptApi& api) {
  api.Names(op::Names, heartbeat::Names);
  // SendMsg is overloaded and has a default argument, which a member pointer does not carry, so
  // each form that scripts may call is spelled out as a lambda.
  SCRIPT_CLASS(api, NetMsgCenter, strIP, strPort)
      .Method("SendMsg", [](NetMsgCenter& link, int opCode, int subCode) { link.SendMsg(opCode, subCode); })
      .Method("SendMsg", [](NetMsgCenter& link, int opCode, int subCode, const Value& value) {
        link.SendMsg(opCode, subCode, value);
      });
  SCRIPT_CLASS(api, NetWorkTools, GetNetWorkState);
  // The same eight records that EncodeTool accepts from the wire; a new one belongs in both lists
  // if scripts are to read it.
  api.Types<LoginDataDto, UserKuaiSuRegisterResDataDto, AnnoDataDto, AnnoMsg, QLAllHuoBanDataMapDto,
            QLUserAllPropIDListDto, UserAttribute01Dto, XiuLianAttributeDto>();
}

}  // namespace

void RegisterNet() {
  // Without this route the answers would not reset the count of lost probes, and the fourth probe
  // would break a working line.
  ReplyHandlers::Instance().Add<DetectHeartbeatHandler>(op::Heartbeat);
  FeatureRegistry::Instance()
      .Add("server link")
      .Bind(BindNet)
      .Settings([] { LinkSettings::Current(); })
      .AtRootStart(8, [](Handle<Component> owner) { NetMsgCenter::Instance().Init(std::move(owner)); })
      // The features' last reports go out while the link is still open, before it is disposed.
      .AtRootShutdown(3,
                      [] {
                        ClientPeer* link = NetMsgCenter::Instance().Peer();
                        // With no peer, or one that has stopped receiving, the reports are
                        // skipped, since there is no working connection to carry them.
                        if (!link || !link->IsReceiving()) return;
                        for (const auto& report : FeatureRegistry::Instance().beforeLinkCloses) report();
                      })
      .AtRootShutdown(4, [] { NetMsgCenter::Instance().Dispose(); })
      .EachFixedStep(1, [] { NetMsgCenter::Instance().OnFixedUpdate(); });
}

}  // namespace qiluan
