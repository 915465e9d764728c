#pragma once

#include <string_view>

#include "net/BaseHandler.h"

namespace qiluan {

/// Receives the player's furnaces, their slots and the counts of pills.
class QLLianDanHandler : public BaseHandler {
 public:
  void OnReceive(int subCode, const Value& value) override;

 private:
  void R2CInitLianDanData(std::string_view text);
  void R2CAddZhuJiDan(const Value& value);
  void R2CChangeDanCaoPropId();
  void R2CGetAllDanLuMap(std::string_view text);
  void R2CQieHuanDanLu(int furnaceId);
  void R2CFindZhuJiDan(std::string_view text);
};

}  // namespace qiluan
