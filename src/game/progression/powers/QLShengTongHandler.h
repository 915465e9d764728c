#pragma once

#include <string_view>

#include "net/BaseHandler.h"

namespace qiluan {

/// Receives the books held, a character's learnt skills after a book was spent, and the result of a replication.
class QLShengTongHandler : public BaseHandler {
 public:
  void OnReceive(int subCode, const Value& value) override;

 private:
  void R2CGetAllShengTongData(std::string_view text);
  void R2CChangeShengTongData(std::string_view text);
  void R2CSTReduceData(std::string_view text);
  void R2CChanChuSkill(std::string_view text);
};

/// Receives the learnt skills of the character being edited, in answer to `QLShengTongManager::SetMainId`.
class LearntSkillsHandler : public BaseHandler {
 public:
  void OnReceive(int subCode, const Value& value) override;

 private:
  void S2CGetAddSkillOneShengTong(std::string_view text);
};

}  // namespace qiluan
