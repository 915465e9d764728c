/*
 * Passes the server's alchemy replies on to the pill, furnace and item managers. OnReceive chooses
 * a method by subcode, and the method parses the value and hands it over. It keeps no state of its
 * own. A pill count touches two managers, and the order of those calls matters.
 */
#include "game/progression/alchemy/QLLianDanHandler.h"

#include "base/EntryList.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "game/items/ItemIds.h"
#include "game/items/props/QLPropManager.h"
#include "game/progression/alchemy/AlchemyMessages.h"
#include "game/progression/alchemy/QLLianDanLuManager.h"
#include "game/progression/alchemy/QLLianDanManager.h"
#include "services/account/UserRequests.h"

namespace qiluan {

void QLLianDanHandler::OnReceive(int subCode, const Value& value) {
  switch (subCode) {
    case alchemy::Slots:
      return R2CInitLianDanData(TextOf(value));
    case alchemy::FoundationPillCount:
      return R2CAddZhuJiDan(value);
    case alchemy::Assigned:
      return R2CChangeDanCaoPropId();
    case alchemy::Furnaces:
      return R2CGetAllDanLuMap(TextOf(value));
    case alchemy::Lit:
      return R2CQieHuanDanLu(IntOf(value));
    case alchemy::NascentPillCount:
      return R2CFindZhuJiDan(TextOf(value));
  }
}

void QLLianDanHandler::R2CInitLianDanData(std::string_view text) {
  const auto fields = TrySplit<3>(text, ';');
  if (!fields) return LogError("数据解析失败");
  const auto [furnace, count, slots] = *fields;
  const int furnaceId = ParseInt(furnace);
  const int slotCount = ParseInt(count);
  // The number of slots is checked before any is read. What follows a "." in a slot is the server's own, and a slot
  // that is no number throws.
  const EntryList list{.entries = ',', .fields = '.', .least = 1, .most = EntryList::AnyNumber, .none = std::nullopt};
  // Slots are counted by their commas: "0,0,0" has two, so the count must be 3. On a mismatch the
  // whole reply is dropped and the present slots stay.
  if (std::ranges::count(slots, list.entries) + 1 != slotCount) return LogError("数据长度解析失败");
  QLLianDanManager::Instance().ServerSetLoadData(furnaceId, slotCount, *ReadEntries(slots, list, IntField));
}

// The batch that this count answers is removed before the count is stored; otherwise its pills
// would be in the server's count and among the unreported ones at the same time. A value without
// text returns earlier and leaves the batch waiting.
void QLLianDanHandler::R2CAddZhuJiDan(const Value& value) {
  if (!value.AsText()) return LogError("空的筑基丹数");
  QLLianDanManager::Instance().OnPillCountArrived(item::FoundationPill);
  QLPropManager::Instance().StoreServerCount(item::FoundationPill, TextOf(value));
}

// The reply's value is not used. Asking for all slots again lets R2CInitLianDanData replace the
// client's list with the server's.
void QLLianDanHandler::R2CChangeDanCaoPropId() { SendUserId(op::Alchemy, alchemy::AskSlots); }

void QLLianDanHandler::R2CGetAllDanLuMap(std::string_view text) {
  QLLianDanLuManager::Instance().ServerSetYongYouDanLuMap(ParseIntList(text, ';'));
}

void QLLianDanHandler::R2CQieHuanDanLu(int furnaceId) {
  QLLianDanLuManager::Instance().ServerQieHuanLianDanLu(furnaceId);
}

void QLLianDanHandler::R2CFindZhuJiDan(std::string_view text) {
  QLLianDanManager::Instance().OnPillCountArrived(item::NascentPill);
  // The event is raised only if the item manager accepts the text as a count.
  if (QLPropManager::Instance().StoreServerCount(item::NascentPill, text)) {
    QLLianDanManager::Instance().OnFindYuanYingDan.Raise();
  }
}

}  // namespace qiluan
