#pragma once

#include <string_view>

#include "net/BaseHandler.h"

namespace qiluan {

/// Receives the battlefield's state, the server's verdict on a new floor, and the floor reward.
class UserMoLingHandler : public BaseHandler {
 public:
  void OnReceive(int subCode, const Value& value) override;

 private:
  void R2CGetAllMoLingData(std::string_view text);
  void R2CUpDataMoLingCengShu(std::string_view text);
  void R2CLingQuJiangLi(std::string_view text);
};

}  // namespace qiluan
