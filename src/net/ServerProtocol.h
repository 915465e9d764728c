#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Describe.h"
#include "base/Ref.h"

// The wire records. Their members' names, order and types are the server's.

namespace qiluan {

/// A text that the server may leave null. `TextOf` gives it or abandons the reply.
using WireText = std::optional<std::string>;

/// The base of a record that travels as the value of a message.
struct WireRecord {
  static void Annotate(Type& type);
};

/// The credentials of a login or a registration.
struct LoginDataDto : WireRecord {
  WireText accountStr;
  WireText passwrodStr;
  DESCRIBE(LoginDataDto, (), accountStr, passwrodStr)
};

/// The account that a quick (KuaiSu) registration made.
struct UserKuaiSuRegisterResDataDto : WireRecord {
  WireText account;
  WireText password;
  int reCode = 0;
  DESCRIBE(UserKuaiSuRegisterResDataDto, (), account, password, reCode)
};

/// One announcement.
struct AnnoMsg : WireRecord {
  int Id = 0;
  WireText titleTx;
  WireText msgTx;
  DESCRIBE(AnnoMsg, (), Id, titleTx, msgTx)
};

/// All announcements.
struct AnnoDataDto : WireRecord {
  static void Annotate(Type& type);

  std::vector<Ref<AnnoMsg>> msgs;
  DESCRIBE(AnnoDataDto, (), msgs)
};

/// The owned partners, one text for each quality tier.
struct QLAllHuoBanDataMapDto : WireRecord {
  WireText pingYongMapStr;
  WireText youXiuMapStr;
  WireText jiPingMapStr;
  WireText chuanShuoMapStr;
  WireText xianPingMapStr;
  DESCRIBE(QLAllHuoBanDataMapDto, (), pingYongMapStr, youXiuMapStr, jiPingMapStr, chuanShuoMapStr, xianPingMapStr)
};

/// The owned items, in five lists.
struct QLUserAllPropIDListDto : WireRecord {
  WireText listAStr;
  WireText listBStr;
  WireText listCStr;
  WireText listDStr;
  WireText listEStr;
  DESCRIBE(QLUserAllPropIDListDto, (), listAStr, listBStr, listCStr, listDStr, listEStr)
};

/// The player's personal attributes.
struct UserAttribute01Dto : WireRecord {
  WireText name;
  int curLingTiId = 0;
  int shouYuanValue = 0;
  int yuanQiValue = 0;
  DESCRIBE(UserAttribute01Dto, (), name, curLingTiId, shouYuanValue, yuanQiValue)
};

/// The player's realm, sub-level and cultivation.
struct XiuLianAttributeDto : WireRecord {
  int jingJieLv = 0;
  int jingJieMinLv = 0;
  int lingXiuValue = 0;
  DESCRIBE(XiuLianAttributeDto, (), jingJieLv, jingJieMinLv, lingXiuValue)
};

}  // namespace qiluan
