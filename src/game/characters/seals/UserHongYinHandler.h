#pragma once

#include <string_view>

#include "net/BaseHandler.h"

namespace qiluan {

/// Receives the soul-seal replies of the partner opcode: the seal state and the answers to a cultivation, a
/// shortening, a claim, a combining and a raise.
class UserHongYinHandler : public BaseHandler {
 public:
  void OnReceive(int subCode, const Value& value) override;

 private:
  void R2CGetAllHongYinData(std::string_view text);
  void R2CSetHongYinXiuLianState(std::string_view text);
  void R2CHongYinSuoDuanTime(std::string_view text);
  void R2CHongYinLingQuJiangLi();
  void R2CHongYinHeCheng(std::string_view text);
  void R2CHuoBanHongYinUp(std::string_view text);
};

}  // namespace qiluan
