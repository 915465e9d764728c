/*
 * Declares the receiver of item messages, whose single entry OnReceive picks a private function by
 * sub-code and hands it the text, the record or the raw value.
 */
#pragma once

#include <string_view>

#include "net/BaseHandler.h"

namespace qiluan {

/// Receives the counts of the player's items.
class UserPropHandler : public BaseHandler {
 public:
  void OnReceive(int subCode, const Value& value) override;

 private:
  void R2CGetAllPropIdList(const QLUserAllPropIDListDto& dto);
  void R2CGetChangGuiProp(std::string_view text);
  // Takes the raw value so that one without text can be logged.
  void R2CAddLingHe(const Value& value);
  void R2CAddLingShi(std::string_view text);
  void R2CReduceZhuJiDan(const Value& value);
  void R2COnPropDataChange(std::string_view text);
  void R2CGetPropTwoAllData(std::string_view text);
  void R2CXianLvSouSuoProp(std::string_view text);
};

}  // namespace qiluan
