/*
 * Handles the replies to forging and to partner expeditions, which share one opcode. OnReceive
 * picks a method by subcode; each splits its text at the semicolons, and the result codes lead to
 * a message or to a refresh. Departing and claiming end by asking for the expedition again, and
 * that answer comes back through R2CGetXianLvLieDuiData into QLXianLvManager.
 */
#include "game/items/forging/QLDuanZaoHandler.h"

#include "FrameWork/ui/RemindMsgManager.h"
#include "base/EntryList.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "game/characters/expeditions/QLXianLvManager.h"
#include "game/items/equipment/QLZhuangBeiManager.h"
#include "game/items/forging/ForgingMessages.h"
#include "game/items/forging/QLDuanZaoManager.h"
#include "game/items/props/QLPropData.h"
#include "game/items/props/QLPropManager.h"
#include "game/items/rewards/QLJiangLiManager.h"
#include "services/account/UserRequests.h"

namespace qiluan {
namespace {

/// "code;value", or nothing, with the raw text logged.
std::optional<int> CodeOf(std::string_view text) {
  const auto fields = SplitExactly<2>(text, ';', "");
  if (!fields) return std::nullopt;
  // Only the code is returned; a caller that needs the value splits the text again, as
  // R2CXianLvLingQu does.
  return ParseInt(fields->front());
}

}  // namespace

void QLDuanZaoHandler::OnReceive(int subCode, const Value& value) {
  switch (subCode) {
    case forging::Result:
      return R2CDuanZaoQingQiu(TextOf(value));
    case forging::Expedition:
      return R2CGetXianLvLieDuiData(TextOf(value));
    case forging::Departed:
      return R2CXianLvChuFa(TextOf(value));
    case forging::Claimed:
      return R2CXianLvLingQu(TextOf(value));
  }
}

void QLDuanZaoHandler::R2CDuanZaoQingQiu(std::string_view text) {
  const auto fields = TrySplit<2>(text, ';');
  if (!fields) return LogError("R2CDuanZaoQingQiu is error");
  switch (ParseInt(fields->front())) {
    case forging_result::DataError:
    case forging_result::BadRequest:
      return Toast("数据异常...");
    case forging_result::MissingMaterial:
      // The value is a prop id here: "3;20" names the prop with id 20. An id that the table lacks
      // shows no message.
      if (const auto material = QLPropDataManager::Instance().GetData(ParseInt(fields->back()))) {
        Toast("缺少锻造材料: " + material->Name);
      }
      return;
    case forging_result::Forged:
      // The value is the new piece. Its reply holds no counts, so the owned equipment is asked for
      // again.
      QLDuanZaoManager::Instance().OnDuanZaoServerStartMap(ParseInt(fields->back()));
      QLZhuangBeiManager::Instance().SetGetAllYongYouZBMap();
      return QLPropTwoManager::Instance().UpAllData();
    case forging_result::Failed:
      RemindMsgManager::Instance()->DebugLog3("锻造失败...");
      // No piece was made, so unlike a success this does not ask for the owned equipment.
      return QLPropTwoManager::Instance().UpAllData();
  }
}

void QLDuanZaoHandler::R2CGetXianLvLieDuiData(std::string_view text) {
  const auto fields = TrySplit<4>(text, ';');
  if (!fields) return LogError("{}", text);
  // The order of the fields is fixed by the message: state, region, seconds left, then the party,
  // which is passed on as text.
  const auto [state, region, secondsLeft, party] = *fields;
  QLXianLvManager::Instance().ServerSetData(ParseInt(state), ParseInt(region), ParseInt(secondsLeft),
                                            std::string(party));
}

void QLDuanZaoHandler::R2CXianLvChuFa(std::string_view text) {
  const auto code = CodeOf(text);
  if (!code) return;
  switch (*code) {
    case expedition_start::BadData:
      return Toast("数据错误...");
    case expedition_start::BadState:
      return Toast("队列状态错误...");
    case expedition_start::BadRegion:
      return Toast("区域设置错误...");
    case expedition_start::BadParty:
      return Toast("伙伴队列错误...");
    case expedition_start::Started:
      Toast("队列冒险设置成功了...");
      // The reply says only that the start succeeded, so the new state has to be asked for.
      return SendUserId(op::Forging, forging::AskExpedition);
  }
}

void QLDuanZaoHandler::R2CXianLvLingQu(std::string_view text) {
  const auto code = CodeOf(text);
  if (!code) return;
  switch (*code) {
    case expedition_claim::BadState:
      return Toast("队列状态错误...");
    case expedition_claim::BadData:
      return Toast("队列数据错误...");
    case expedition_claim::TooEarly:
      return Toast("时间错误...");
    case expedition_claim::Granted:
      // Only a granted claim gets past this switch; every other code returns, known or not.
      break;
    default:
      return;
  }
  // Each item is listed once; should one come again, its first count holds, as in the other lists.
  const EntryList list{.entries = '/',
                       .misshapen = BadEntry::Skip,
                       .unreadable = BadEntry::Log,
                       .repeated = RepeatedKey::KeepFirst,
                       .complaint = "R2CXianLvLingQu:"};
  // CodeOf has already made sure of two fields, so the last is the reward list: "4;1001,2/1002,1"
  // leaves "1001,2/1002,1", that is two of item 1001 and one of 1002.
  const std::string_view rewards = Split(text, ';').back();
  // A list that cannot be read as a whole counts as empty.
  const auto goods = ReadEntryMap(rewards, list, TryIntPair).value_or(OrderedMap<int, int>{});
  // Without any readable item there is no popup, but the claim still stands and the request below
  // is sent all the same.
  if (!goods.empty()) {
    auto& popup = QLJiangLiManager::Instance();
    popup.AddJiangLi(popup.GetOnePropQLJiangLiDataList(goods, 1), "");
  }
  SendUserId(op::Forging, forging::AskExpedition);
}

}  // namespace qiluan
