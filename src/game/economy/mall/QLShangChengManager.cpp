#include "game/economy/mall/QLShangChengManager.h"

#include "base/EntryList.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "game/economy/mall/MallMessages.h"
#include "game/items/ItemIds.h"
#include "game/items/props/QLPropManager.h"
#include "services/account/UserRequests.h"

namespace qiluan {
namespace {

bool IsPricedMaterial(int id) { return id >= item::FirstMaterial && id < item::FirstMaterial + 10; }
bool IsCountedItem(int id) { return id == item::GoldStone || id == mall::Merit; }

/// The fields a and b of a ratio "a/b", each above 0.
std::optional<std::pair<int, int>> ReadRatio(std::string_view text) {
  const auto fields = TrySplit<2>(text, '/');
  if (!fields) return std::nullopt;
  const auto a = TryParse<int>((*fields)[0]);
  const auto b = TryParse<int>((*fields)[1]);
  if (!a || !b || *a <= 0 || *b <= 0) return std::nullopt;
  return std::pair(*a, *b);
}

constexpr EntryList PairList{
    .misshapen = BadEntry::Skip, .unreadable = BadEntry::Skip, .repeated = RepeatedKey::KeepFirst};

}  // namespace

void QLShangChengManager::Init() {
  ReadEachEntry(str, PairList, [&](EntryFields fields) {
    const auto page = TryParse<int>(fields[0]);
    if (page) aLLMapStr.try_emplace(*page, std::string(fields[1]));
    return page.has_value();
  });
  UpAllData();
  SendUserId(op::Mall, mall::AskRatios);
}

void QLShangChengManager::UpAllData() const { SendUserId(op::Mall, mall::AskCounts); }

void QLShangChengManager::SetBiLi(std::string_view text) {
  ReadEachEntry(text, PairList, [&](EntryFields fields) {
    const auto id = TryParse<int>(fields[0]);
    if (!id || !ReadRatio(fields[1])) return false;
    allMap.try_emplace(*id, std::string(fields[1]));
    return true;
  });
  if (allMap.empty()) LogError("获取比例数据错误...");
}

// Skipping what it cannot read and keeping the first of a repeated id, the list is never refused.
void QLShangChengManager::SetCounts(std::string_view text) {
  allShangChengMap = *ReadEntryMap(text, PairList, TryIntPair);
}

std::vector<QLShangChengData> QLShangChengManager::GetAllMap(int pageId) const {
  std::vector<QLShangChengData> rows;
  const auto page = aLLMapStr.find(pageId);
  if (page == aLLMapStr.end()) return rows;
  for (const std::string_view id : Split(page->second, '/')) {
    const auto idSC = TryParse<int>(id);
    if (!idSC) continue;
    if (const auto row = QLShangChengDataManager::Instance().GetData(*idSC)) rows.push_back(*row);
  }
  return rows;
}

void QLShangChengManager::OnItemClick(const QLShangChengData& row) {
  mData = row;
  if (OnOneItemClick.HasListeners()) OnOneItemClick.Raise();
}

std::string QLShangChengManager::GetYongYouCount(int gmId) const {
  if (IsCountedItem(gmId)) return QLPropManager::Instance().GetData(gmId);
  if (IsPricedMaterial(gmId)) return std::to_string(QLPropTwoManager::Instance().GetPropTwoData(gmId));
  return "";
}

int QLShangChengManager::GetMaxGouMaiNowCount(int gmId) const {
  if (IsCountedItem(gmId)) {
    const auto count = QLPropManager::Instance().GetPropCount(gmId);
    if (!count) return 0;
    return count->numberA > 0 ? 999'999'999 : count->numberB;
  }
  if (IsPricedMaterial(gmId)) return QLPropTwoManager::Instance().GetPropTwoData(gmId);
  return 0;
}

std::optional<std::string> QLShangChengManager::RatioText(int idSC) const {
  const auto server = [&](QLShangChengDuiHuanId id) -> std::optional<std::string> {
    const auto ratio = allMap.find(int(id));
    return ratio == allMap.end() ? std::nullopt : std::optional(ratio->second);
  };
  switch (idSC) {
    case mall::GoldForMerit:
      return server(QLShangChengDuiHuanId::GongDeDuiHuanJingLingShi);
    case mall::ScrollsForGold:
      return server(QLShangChengDuiHuanId::JingLingShiDuiHuanTaiGuJuanZhou);
    case 18004:
    case 18008:
      return "66/1";
    case 18005:
    case 18009:
      return "42/1";
    case 18006:
    case 18010:
      return "24/1";
    case 18007:
    case 18011:
      return "10/1";
  }
  return std::nullopt;
}

int QLShangChengManager::GetShowGMCount(int idSC) const {
  const auto text = RatioText(idSC);
  const auto ratio = text ? ReadRatio(*text) : std::nullopt;
  return ratio ? ratio->first : 0;
}

int QLShangChengManager::GetShowWuCount(int idSC) const {
  const auto text = RatioText(idSC);
  const auto ratio = text ? ReadRatio(*text) : std::nullopt;
  return ratio ? ratio->second : 0;
}

float QLShangChengManager::GetBeiLv(QLShangChengDuiHuanId idDH) const {
  const auto text = allMap.find(int(idDH));
  const auto ratio = text == allMap.end() ? std::nullopt : ReadRatio(text->second);
  return ratio ? float(ratio->first) / float(ratio->second) : 0.0f;
}

float QLShangChengManager::GetBiLi(int idSC) const {
  switch (idSC) {
    case mall::GoldForMerit:
      return GetBeiLv(QLShangChengDuiHuanId::GongDeDuiHuanJingLingShi);
    case mall::ScrollsForGold:
      return GetBeiLv(QLShangChengDuiHuanId::JingLingShiDuiHuanTaiGuJuanZhou);
    case 18004:
    case 18008:
      return 0.015f;
    case 18005:
    case 18009:
      return 0.028f;  // not 1/42: what the rate shows was set so
    case 18006:
    case 18010:
      return 0.042f;
    case 18007:
    case 18011:
      return 0.1f;
  }
  return 0;
}

void QLShangChengManager::SendGouMaiMsg(std::string_view text) const {
  LogInfo("{}", text);
  const auto fields = Split(text, ';');
  if (fields.size() < 2) return;
  const auto idSC = TryParse<int>(fields[0]);
  if (!idSC || *idSC < mall::GoldForMerit || *idSC > mall::LastMaterialRow) return;
  switch (*idSC) {
    case mall::GoldForMerit:
      return SendUserFields(op::Mall, mall::ExchangeMerit, fields[1]);
    case mall::RandomChestRow:
      return SendUserId(op::Mall, mall::BuyRandomChest);
    case mall::ChosenChestRow:
      return SendUserId(op::Mall, mall::BuyChosenChest);
    case mall::ScrollsForGold:
      return SendUserFields(op::Mall, mall::ExchangeGold, fields[1]);
    default:
      return SendDuiHuanShuAndYuMao(text);
  }
}

void QLShangChengManager::SendDuiHuanShuAndYuMao(std::string_view text) const {
  SendUserFields(op::Mall, mall::ExchangeMaterial, text);
}

void QLShangChengManager::DuiHuanSuiJiHuoBanBaoXiang() const { SendUserId(op::Mall, mall::OpenRandomChest); }

void QLShangChengManager::DuiHuanZhiDingHuoBanBaoXiang(int partnerId) const {
  SendUserFields(op::Mall, mall::OpenChosenChest, partnerId);
}

}  // namespace qiluan
