#pragma once

#include <string_view>

#include "net/BaseHandler.h"

namespace qiluan {

/// Receives the results of forging (DuanZao).
class QLDuanZaoHandler : public BaseHandler {
 public:
  void OnReceive(int subCode, const Value& value) override;

 private:
  void R2CDuanZaoQingQiu(std::string_view text);
};

}  // namespace qiluan
