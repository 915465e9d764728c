#pragma once

#include <string_view>

#include "net/BaseHandler.h"

namespace qiluan {

/// Receives the replies of forging (DuanZao) and of the partners' expeditions, which share its opcode.
class QLDuanZaoHandler : public BaseHandler {
 public:
  void OnReceive(int subCode, const Value& value) override;

 private:
  void R2CDuanZaoQingQiu(std::string_view text);
  void R2CGetXianLvLieDuiData(std::string_view text);
  void R2CXianLvChuFa(std::string_view text);
  void R2CXianLvLingQu(std::string_view text);
};

}  // namespace qiluan
