/*
 * Holds the mall's pages, exchange ratios and chest counts, answers the dialogs' questions about
 * prices, and sends their requests. `Init` must run first: it reads the pages from `str` and asks
 * for the counts and ratios, which arrive later through `SetCounts` and `SetBiLi`. Until then,
 * rows with a server ratio report 0, while the material rows work from a fixed table. The sending
 * methods change nothing here; a result shows up when the server answers.
 */
#include "game/economy/mall/QLShangChengManager.h"

#include <algorithm>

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

// The range is half open: with 2023 as the first material, 2032 is the last id accepted and 2033
// is refused.
bool IsPricedMaterial(int id) { return id >= item::FirstMaterial && id < item::FirstMaterial + 10; }
bool IsCountedItem(int id) { return id == item::GoldStone || id == mall::Merit; }

/// The fields a and b of a ratio "a/b", each above 0.
std::optional<std::pair<int, int>> ReadRatio(std::string_view text) {
  // "66/1" gives 66 and 1, while "66", "x/1" and "10/0" give none. Refusing 0 is what lets
  // `GetBeiLv` divide by the second number without a test of its own.
  const auto fields = TrySplit<2>(text, '/');
  if (!fields) return std::nullopt;
  const auto a = TryParse<int>((*fields)[0]);
  const auto b = TryParse<int>((*fields)[1]);
  if (!a || !b || *a <= 0 || *b <= 0) return std::nullopt;
  return std::pair(*a, *b);
}

// Shared by the pages, the ratios and the counts: one bad entry costs only itself, and the first
// entry of an id stands.
constexpr EntryList PairList{
    .misshapen = BadEntry::Skip, .unreadable = BadEntry::Skip, .repeated = RepeatedKey::KeepFirst};

/// The server ratio that a row exchanges by; none for the others.
std::optional<QLShangChengDuiHuanId> ServerRatioOf(int idSC) {
  if (idSC == mall::GoldForMerit) return QLShangChengDuiHuanId::GongDeDuiHuanJingLingShi;
  if (idSC == mall::ScrollsForGold) return QLShangChengDuiHuanId::JingLingShiDuiHuanTaiGuJuanZhou;
  return std::nullopt;
}

/// The fixed ratio of two material rows, and the rate that their dialogs show.
struct MaterialRate {
  // Two mall rows that share one ratio, so a change of an entry alters both.
  int row, twin;
  const char* ratio;
  float rate;
};

// Not 1/66, 1/42 and 1/24: what the rates show was set so.
constexpr MaterialRate MaterialRates[] = {
    {18004, 18008, "66/1", 0.015f},
    {18005, 18009, "42/1", 0.028f},
    {18006, 18010, "24/1", 0.042f},
    {18007, 18011, "10/1", 0.1f},
};

// The pointer leads into the constant table, so it stays valid and must not be freed. For 18009 it
// is the entry with "42/1" and 0.028; for a row of another kind it is null.
const MaterialRate* MaterialRateOf(int idSC) {
  const auto rate = std::ranges::find_if(
      MaterialRates, [&](const MaterialRate& entry) { return idSC == entry.row || idSC == entry.twin; });
  return rate == std::end(MaterialRates) ? nullptr : rate;
}

}  // namespace

void QLShangChengManager::Init() {
  // Each entry is "page,ids". Page 19000 keeps "18001/18002" as text, which `GetAllMap` splits on
  // each call. Running `Init` again leaves pages already read as they are.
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
    // The ratio is checked before it is stored, so "1000,10/1;1001,5/0" keeps 1000 and skips 1001.
    // As an id already held is not overwritten, a later message can add ratios but not change one.
    if (!id || !ReadRatio(fields[1])) return false;
    allMap.try_emplace(*id, std::string(fields[1]));
    return true;
  });
  // Tests everything held, not just this message: an unreadable text is logged only while no
  // earlier ratio is there.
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
  // The event carries no argument, so the row must be stored before it is raised; listeners find
  // their row in `mData`.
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
    // `numberA` counts whole hundred millions and `numberB` the rest. A holding of 250,000,000
    // therefore gives the cap of 999,999,999, and one of 37,500 gives 37,500.
    return count->numberA > 0 ? 999'999'999 : count->numberB;
  }
  if (IsPricedMaterial(gmId)) return QLPropTwoManager::Instance().GetPropTwoData(gmId);
  return 0;
}

std::optional<std::string> QLShangChengManager::RatioText(int idSC) const {
  // A server row whose ratio has not arrived returns none here and does not go on to the material
  // table.
  if (const auto id = ServerRatioOf(idSC)) {
    const auto ratio = allMap.find(int(*id));
    return ratio == allMap.end() ? std::nullopt : std::optional(ratio->second);
  }
  if (const MaterialRate* material = MaterialRateOf(idSC)) return material->ratio;
  return std::nullopt;
}

// For row 18006 the text is "24/1", so this gives 24 and `GetShowWuCount` gives 1.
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
  // The casts keep the fraction: "5/2" gives 2.5, where whole numbers would give 2.
  return ratio ? float(ratio->first) / float(ratio->second) : 0.0f;
}

// The two kinds of row run in opposite directions. A server ratio "20/1" gives 20, price per
// goods, while material row 18004 with "66/1" gives 0.015, roughly goods per price. A caller has
// to know which kind it holds.
float QLShangChengManager::GetBiLi(int idSC) const {
  if (const auto id = ServerRatioOf(idSC)) return GetBeiLv(*id);
  if (const MaterialRate* material = MaterialRateOf(idSC)) return material->rate;
  return 0;
}

void QLShangChengManager::SendGouMaiMsg(std::string_view text) const {
  LogInfo("{}", text);
  const auto fields = Split(text, ';');
  if (fields.size() < 2) return;
  const auto idSC = TryParse<int>(fields[0]);
  // The bounds keep ids outside the mall's rows from reaching the default case below, which sends
  // whatever it gets.
  if (!idSC || *idSC < mall::GoldForMerit || *idSC > mall::LastMaterialRow) return;
  // Merit and gold exchanges send only the count, since their subcode already names the row, and
  // the chests send no count at all. Material rows share one subcode, so "18005;3" goes out whole
  // to tell the server which row is meant.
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

// The partner chosen goes with the request, which a random chest has no need of. Both openings are
// answered with a code, a partner and soul jade.
void QLShangChengManager::DuiHuanZhiDingHuoBanBaoXiang(int partnerId) const {
  SendUserFields(op::Mall, mall::OpenChosenChest, partnerId);
}

}  // namespace qiluan
