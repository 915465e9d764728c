/*
 * Sorts the server's item messages by sub-code, parses their text and passes the counts to
 * QLPropManager or QLPropTwoManager. A list of owned ids is answered with a request for the counts
 * of those ids. The counts of stones, cores and pills go through StoreServerCount, which puts
 * unreported amounts back on top, while the other counts are shown as sent. Search results change
 * no count here: they lead to a reward popup, a marquee line or a toast.
 */
#include "game/items/props/UserPropHandler.h"
#include "FrameWork/ui/ColorTools.h"
#include "FrameWork/ui/RemindMsgManager.h"
#include "game/characters/expeditions/QLXianLvManager.h"
#include "game/items/rewards/QLJiangLiManager.h"
#include "game/progression/replication/QLSkillChanChuManager.h"

#include "base/EntryList.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "game/items/ItemIds.h"
#include "game/items/ItemMessages.h"
#include "game/items/props/QLPropData.h"
#include "game/items/props/QLPropManager.h"
#include "services/account/UserRequests.h"

namespace qiluan {
namespace {

/// "id,count". The automatic search runs on, so its finds cross the marquee rather than stop it with the popup.
void ShowFind(std::string_view text) {
  const auto fields = TrySplit<2>(text, ',');
  if (!fields) return;
  const auto [id, count] = ParseInts(*fields);
  if (QLXianLvManager::Instance().IsZiDong) {
    // An id missing from the item table shows nothing here. In the other branch it gives an empty
    // batch, which AddJiangLi ignores.
    if (const auto row = QLPropDataManager::Instance().GetData(id)) {
      const std::string found = row->Name + "x" + std::to_string(count);
      RemindMsgManager::Instance()->DebugLog2("探索获得了: " + ColorTools::GetColorMsg(found, ColorType::ZiSe));
    }
  } else {
    auto& rewards = QLJiangLiManager::Instance();
    rewards.AddJiangLi(rewards.GetOnePropQLJiangLiDataList(id, count), "");
  }
  // Reached in both modes and for unknown ids too; only a text without two fields returns earlier.
  QLSkillChanChuManager::Instance().ServerSetSuosouYes();
}

}  // namespace

void UserPropHandler::OnReceive(int subCode, const Value& value) {
  switch (subCode) {
    case items::OwnedIds:
      return R2CGetAllPropIdList(RecordOf<QLUserAllPropIDListDto>(value));
    case items::CoreCount:
      return R2CAddLingHe(value);
    case items::Counts:
      return R2CGetChangGuiProp(TextOf(value));
    case items::StoneCount:
      return R2CAddLingShi(TextOf(value));
    case items::PillCount:
      return R2CReduceZhuJiDan(value);
    case items::CountChanged:
      return R2COnPropDataChange(TextOf(value));
    case items::Materials:
      return R2CGetPropTwoAllData(TextOf(value));
    case items::SearchResult:
      return R2CXianLvSouSuoProp(TextOf(value));
  }
}

void UserPropHandler::R2CGetAllPropIdList(const QLUserAllPropIDListDto& dto) {
  std::vector<int> ids;
  for (const WireText* list : {&dto.listAStr, &dto.listBStr, &dto.listCStr, &dto.listDStr, &dto.listEStr}) {
    // A list that reads "0" is skipped, so that 0 does not become an id.
    if (TextOf(*list) != "0") std::ranges::copy(ParseIntList(**list, ';'), std::back_inserter(ids));
  }
  // An id that stands in several lists is asked for once.
  ids = Distinct(ids);
  QLPropManager::Instance().SetAllPropMap(ids);
  // The manager has the empty list by now, but there is nothing to ask for.
  if (ids.empty()) return;
  const int userId = UserLoginManager::Instance().GetUserID();
  // User 7 with the ids 2001 and 2002 sends "7,2001;2002".
  NetMsgCenter::Instance().SendMsg(op::Items, items::Ask, fmt::format("{},{}", userId, Join(ids, ";")));
}

void UserPropHandler::R2CGetChangGuiProp(std::string_view text) {
  // Each entry is stored as it is read: those before one without two fields stay, as do those before an id that
  // is no number, which throws.
  const EntryList list{.entries = '/', .fields = ';', .misshapen = BadEntry::Stop};
  ReadEachEntry(text, list, [](EntryFields fields) {
    // "2001;0,50/2002;1,0" stores "0,50" for 2001 and "1,0" for 2002; the comma belongs to the
    // count and is not split here.
    QLPropManager::Instance().SetServerPropMap(ParseInt(fields[0]), std::string(fields[1]));
    return true;
  });
}

void UserPropHandler::R2CAddLingHe(const Value& value) {
  // A value without text is logged and leaves the old count in place.
  if (!value.AsText()) return LogError("空的灵核数");
  QLPropManager::Instance().StoreServerCount(item::SpiritCore, TextOf(value));
}

void UserPropHandler::R2CAddLingShi(std::string_view text) {
  QLPropManager::Instance().StoreServerCount(item::SpiritStone, text);
}

void UserPropHandler::R2CReduceZhuJiDan(const Value& value) {
  if (!value.AsText()) return LogError("空的筑基丹数");
  QLPropManager::Instance().StoreServerCount(item::FoundationPill, TextOf(value));
}

void UserPropHandler::R2COnPropDataChange(std::string_view text) {
  if (const auto fields = TrySplit<2>(text, ';')) {
    // "2001;0,30" sets item 2001 to "0,30". A second field that is no count changes nothing.
    QLPropManager::Instance().StoreIfCount(ParseInt(fields->front()), fields->back());
  }
}

void UserPropHandler::R2CGetPropTwoAllData(std::string_view text) {
  // Checked first because ServerSetMap replaces the whole map, and a short message would drop the
  // materials it leaves out.
  if (!TrySplit<item::MaterialCount>(text, ';')) return LogError("数据不是15个");
  QLPropTwoManager::Instance().ServerSetMap(ParseIntPairs(text, ';'));
}

void UserPropHandler::R2CXianLvSouSuoProp(std::string_view text) {
  const auto fields = TrySplit<2>(text, ';');
  if (!fields) return LogError("错误的数据...");
  // In "code;id,count" the second field keeps its comma for ShowFind to split.
  const auto [code, find] = *fields;
  switch (static_cast<SearchCode>(ParseInt(code))) {
    case SearchCode::Found:
      return ShowFind(find);
    case SearchCode::NothingFound:
      RemindMsgManager::Instance()->DebugLog3("未寻找到宝物...");
      // An empty search is reported here as a find is, whereas a missing scroll is not.
      return QLSkillChanChuManager::Instance().ServerSetSuosouYes();
    case SearchCode::NoScroll:
      return Toast("太古卷轴道具不足...");
  }
}

}  // namespace qiluan
