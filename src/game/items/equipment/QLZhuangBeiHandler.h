/*
 * Declares the receiver of equipment replies: OnReceive chooses a private method by subcode, and
 * that method updates QLZhuangBeiManager.
 */
#pragma once

#include <string_view>

#include "net/BaseHandler.h"

namespace qiluan {

/// Receives the equipment that is owned and worn.
class QLZhuangBeiHandler : public BaseHandler {
 public:
  void OnReceive(int subCode, const Value& value) override;

 private:
  void R2CGetAllYongYouZBMap(std::string_view text);
  void R2CGetAllUserForZBMap(std::string_view text);
  void R2CGetOneZB(std::string_view text);
  void R2COnOneZBIsChangedEndForZB(std::string_view text);
  void R2COnOneZBIsChangedEndForUser(std::string_view text);
  // Takes no text, because the subcode alone says it all.
  void R2CClearThisZB();
};

}  // namespace qiluan
