#include "net/NetModule.h"

#include "engine/script/ScriptApi.h"
#include "net/NetMsgCenter.h"
#include "net/NetWorkTools.h"

namespace qiluan {

void BindNet(ScriptApi& api) {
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
