/*
 * Keeps each item's count twice: as the text "A,B" that the getters read, and as a 64-bit total of
 * what the server last said. Local gains change only the text, while ShowWithUnreported rebuilds
 * the text from the server's total and the unreported amounts. Arithmetic runs on whole totals
 * that are split again at the end, so carrying and borrowing between the two halves need no code
 * of their own.
 */
#include "game/items/props/QLPropManager.h"

#include <algorithm>
#include <cstdlib>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "game/items/ItemIds.h"
#include "game/items/ItemMessages.h"
#include "services/account/UserRequests.h"

namespace qiluan {
namespace {

constexpr int Yi = NumberData::Yi;
constexpr int Wan = 10'000;  // 万

// {2, 50} becomes 200000050. The widening comes before the product, which would overflow an int
// from numberA = 22 on.
int64_t Total(NumberData data) { return int64_t{data.numberA} * Yi + data.numberB; }

NumberData FromTotal(int64_t total) {
  constexpr int64_t Largest = int64_t{std::numeric_limits<int>::max()} * Yi + (Yi - 1);
  // Below zero becomes zero, and the upper bound keeps the quotient within an int.
  total = std::clamp<int64_t>(total, 0, Largest);
  return {static_cast<int>(total / Yi), static_cast<int>(total % Yi)};
}

}  // namespace

void QLPropManager::Init() {
  allPropMap.clear();
  serverCounts_.clear();
  SendUserId(op::Items, items::Ask);
}

void QLPropManager::SetDicPropMap(int id, std::string countStr) {
  allPropMap[id] = std::move(countStr);
  OnPropChange.Raise(id);
}

void QLPropManager::SetServerPropMap(int id, std::string countStr) {
  // The total is stored before the text, because setting the text raises OnPropChange and a
  // listener may ask for ServerCount.
  if (const auto count = ToolsGetData(countStr)) serverCounts_[id] = Total(*count);
  SetDicPropMap(id, std::move(countStr));
}

bool QLPropManager::StoreIfCount(int id, std::string_view text) {
  const auto count = ToolsGetData(text);
  if (!count) return false;
  serverCounts_[id] = Total(*count);
  SetDicPropMap(id, std::string(text));
  return true;
}

void QLPropManager::SaveData(int id, NumberData data) {
  if (allPropMap.contains(id)) SetDicPropMap(id, ToolsGetMsg(data));
}

void QLPropManager::AddData(int id, int count) {
  // Holding "0,99999999" and adding 1 stores "1,0".
  if (const auto held = GetPropCount(id)) SaveData(id, ToolsAddData(*held, count));
}

bool QLPropManager::IsHaveEnoughPropCount(int id, int count) const {
  const auto held = GetPropCount(id);
  return held && (held->numberA > 0 || held->numberB >= count);
}

bool QLPropManager::IsHaveNeedZhuJiDan(int count) const { return IsHaveEnoughPropCount(item::FoundationPill, count); }

std::optional<NumberData> QLPropManager::ToolsGetData(std::string_view text) const {
  const auto fields = TrySplit<2>(text, ',');
  if (!fields) return std::nullopt;
  const auto numberA = TryParse<int>(fields->front());
  const auto numberB = TryParse<int>(fields->back());
  if (!numberA || !numberB) return std::nullopt;
  return NumberData{*numberA, *numberB};
}

std::string QLPropManager::ToolsGetMsg(std::optional<NumberData> data) const {
  return data ? fmt::format("{},{}", data->numberA, data->numberB) : "";
}

std::string QLPropManager::ToolsGetNumberDataToStr(std::optional<NumberData> data) const {
  if (!data) return "";
  if (data->numberA >= 1) return fmt::format("{}亿", data->numberA);
  // 1234567 reads "123万": the division drops the remainder.
  return data->numberB < 100 * Wan ? fmt::to_string(data->numberB) : fmt::format("{}万", data->numberB / Wan);
}

std::string QLPropManager::ToolsGetNumberDataToStr(int count) const {
  // From a Yi upwards the number is capped at 99999999 and reads "9999万".
  return ToolsGetNumberDataToStr(NumberData{0, std::min(count, Yi - 1)});
}

int64_t QLPropManager::Unreported(int id) const {
  int64_t total = 0;
  // Spending counts as negative, so the sum can be below zero.
  for (const auto& unreported : unreportedBy) total += unreported(id);
  return total;
}

bool QLPropManager::StoreServerCount(int id, std::string_view text) {
  if (!StoreIfCount(id, text)) return false;
  ShowWithUnreported(id);
  return true;
}

void QLPropManager::ShowWithUnreported(int id) {
  const int64_t* count = FindValue(serverCounts_, id);
  if (!count) return;
  const NumberData shown = FromTotal(*count + Unreported(id));
  // StoreIfCount has already announced the server's bare count, so a second event follows only if
  // the unreported part changes it: "0,100", then "0,105" with 5 unreported.
  if (GetPropCount(id) != shown) SetDicPropMap(id, ToolsGetMsg(shown));
}

NumberData QLPropManager::ToolsAddData(NumberData data, int count) const { return FromTotal(Total(data) + count); }

NumberData QLPropManager::ToolsReduceData(NumberData data, int count) const {
  // Widened first, since the magnitude of the smallest int does not fit an int.
  return FromTotal(Total(data) - std::abs(int64_t{count}));
}

void QLPropTwoManager::UpAllData() const { SendUserId(op::Items, items::AskMaterials); }

void QLPropTwoManager::ServerSetMap(OrderedMap<int, int> map) {
  allPropMap = std::move(map);
  OnUpAllData.Raise();
}

}  // namespace qiluan
