#pragma once

#include <string_view>

#include "net/BaseHandler.h"

namespace qiluan {

/// Receives the player's realm and cultivation.
class XiuLianAttributeHandler : public BaseHandler {
 public:
  void OnReceive(int subCode, const Value& value) override;

 private:
  void S2CResAllXiuLianAttribute(const XiuLianAttributeDto& dto);
};

/// Receives the player's personal (GeRen) attributes and skills.
class GeRenAttributeHandler : public BaseHandler {
 public:
  void OnReceive(int subCode, const Value& value) override;

 private:
  void S2CResAllAttribute(const UserAttribute01Dto& dto);
  void S2CGetSkillMap(std::string_view text);
};

}  // namespace qiluan
