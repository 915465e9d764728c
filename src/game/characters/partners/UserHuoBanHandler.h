#pragma once

#include <string_view>

#include "net/BaseHandler.h"

namespace qiluan {

/// Receives the roster, the line-up and new partners.
class UserHuoBanHandler : public BaseHandler {
 public:
  void OnReceive(int subCode, const Value& value) override;

 private:
  void R2CGetAllHuoBanMapData(const QLAllHuoBanDataMapDto& dto);
  void R2CChangeSZData(std::string_view text);
  void R2COnAddNewHuoBanData(int id);
};

}  // namespace qiluan
