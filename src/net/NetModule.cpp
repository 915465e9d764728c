#include "net/NetModule.h"

#include "engine/script/ScriptApi.h"
#include "net/DetectHeartbeatManager.h"
#include "net/NetMsgCenter.h"
#include "net/NetWorkTools.h"
#include "net/Opcodes.h"

namespace qiluan {

void BindNet(ScriptApi& api) {
  api.Names(op::Names, heartbeat::Names);
  SCRIPT_CLASS(api, NetMsgCenter, strIP, strPort)
      .Method("SendMsg", [](NetMsgCenter& link, int opCode, int subCode) { link.SendMsg(opCode, subCode); })
      .Method("SendMsg", [](NetMsgCenter& link, int opCode, int subCode, const Value& value) {
        link.SendMsg(opCode, subCode, value);
      });
  SCRIPT_CLASS(api, NetWorkTools, GetNetWorkState);
  api.Types<LoginDataDto, UserKuaiSuRegisterResDataDto, AnnoDataDto, AnnoMsg, QLAllHuoBanDataMapDto,
            QLUserAllPropIDListDto, UserAttribute01Dto, XiuLianAttributeDto>();
}

}  // namespace qiluan
