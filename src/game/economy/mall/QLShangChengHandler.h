#pragma once

#include <string_view>

#include "net/BaseHandler.h"

namespace qiluan {

/// Receives the replies of the mall's opcode: exchanges, chests bought and opened, the counts and ratios, and the
/// primordial spirits' state and answers.
class QLShangChengHandler : public BaseHandler {
 public:
  void OnReceive(int subCode, const Value& value) override;

 private:
  void R2CGongDeDuiHuanJingLingShi(std::string_view text);
  void R2CBuyHuoBanBaoXiang(std::string_view text, int chest);
  void R2CDuiHuanHuoBanBaoXiang(std::string_view text);
  void R2CJingLingShiDuiHuanTaiGuJuanZhou(std::string_view text);
  void R2CYuanShengChiShuaXing(std::string_view text);
  void R2CYuanShengGouMai(std::string_view text);
  void R2CYuanShengSetHuoBan(std::string_view text);
  void R2CYuanShengQingLiHuoBanGuiShu(std::string_view text);
  void R2CYuanShengDelectOne(std::string_view text);
  void R2CCaiLiaoDuiHuan(std::string_view text);
};

}  // namespace qiluan
