#pragma once

#include <string_view>

#include "net/BaseHandler.h"

namespace qiluan {

/// Receives the spirit pool's roster, cultivation values and breakthroughs (TuPo).
class QLLingChiXiuLianHandler : public BaseHandler {
 public:
  void OnReceive(int subCode, const Value& value) override;

 private:
  void R2CRoster(std::string_view text);
  void R2CPartnerCultivation(std::string_view text);
  void R2COnePlayerTuPo(std::string_view text);
  void R2CYuanYinTuPo(std::string_view text);
  void R2CQingYuanTuPo(std::string_view text) { R2CYuanYinTuPo(text); }
  void R2CCost(std::string_view text);
  void R2CUpdateZhuWanJia(std::string_view text);
};

}  // namespace qiluan
