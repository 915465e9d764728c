/*
 * Turns the server's seal replies into changes of the seal manager, messages and popups. OnReceive
 * picks a method by subcode. The state reply replaces the manager's data in a single call, while
 * the textual answers start with a result code. Those codes overlap between requests (4 is
 * Started, Shortened, CombineFailed or LacksSeal), so each must be read by the method of its own
 * answer. Branches that find or cause a change mostly end in the manager's NeedUpdateAllData,
 * after any values from the reply have been stored.
 */
#include "game/characters/seals/UserHongYinHandler.h"

#include "FrameWork/ui/ColorTools.h"
#include "FrameWork/ui/RemindMsgManager.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "game/characters/CharacterMessages.h"
#include "game/characters/partners/QLHongYinManager.h"
#include "game/characters/partners/QLHuoBanData.h"
#include "game/characters/seals/SealMessages.h"
#include "game/economy/adverts/AdvertMessages.h"
#include "game/economy/adverts/QLAdsManager.h"
#include "game/items/rewards/QLJiangLiManager.h"

namespace qiluan {
namespace {

QLHongYinManager& Seals() { return QLHongYinManager::Instance(); }

/// The reward popup with that many level-1 seals.
void ShowSeals(int count) {
  auto& rewards = QLJiangLiManager::Instance();
  rewards.AddJiangLi(rewards.GetOnePropQLJiangLiDataList(OrderedMap<int, int>{{seals::FirstSeal, count}}), "");
}

void AskForAdvert(int purpose) {
  // The play request takes no argument, so the purpose has to be set before it is sent.
  QLAdsManager::Instance().videlTypeID = purpose;
  QLAdsManager::Instance().SendServerOnPlayClick();
}

}  // namespace

// The registered range also spans request numbers such as Shorten and Claim; these match no case
// and are ignored.
void UserHongYinHandler::OnReceive(int subCode, const Value& value) {
  switch (subCode) {
    case partners::Seals:
      return R2CGetAllHongYinData(TextOf(value));
    case seals::CultivateAnswer:
      return R2CSetHongYinXiuLianState(TextOf(value));
    case seals::ShortenAnswer:
      return R2CHongYinSuoDuanTime(TextOf(value));
    case seals::Claimed:
      return R2CHongYinLingQuJiangLi();
    case seals::CombineAnswer:
      return R2CHongYinHeCheng(TextOf(value));
    case seals::RaiseAnswer:
      return R2CHuoBanHongYinUp(TextOf(value));
  }
}

void UserHongYinHandler::R2CGetAllHongYinData(std::string_view text) {
  // Five parts are required: cultivator, state, counts, levels and cultivation. The last holds
  // mode, shortenings and seconds left, so "1,0,3600" is a purgatory run, not yet shortened, with
  // an hour to go.
  const auto fields = TrySplit<5>(text, ';');
  if (!fields) return LogError("R2CGetAllHongYinData数据异常");
  const auto [cultivator, state, counts, levels, cultivation] = *fields;
  const int mainId = ParseInt(cultivator);
  const int nowState = ParseInt(state);
  auto allCount = ParseIntList(counts, ',');
  auto sealLevels = ParseIntPairs(levels, '/');
  const auto timing = TrySplit<3>(cultivation, ',');
  // Checked before the manager is touched, so a malformed reply leaves the earlier state whole
  // instead of half replaced.
  if (!timing) return LogError("数据异常");
  const auto [mode, moveCount, moveTime] = ParseInts(*timing);
  Seals().ServerInitData(mainId, nowState, std::move(allCount), std::move(sealLevels), mode, moveCount, moveTime);
}

void UserHongYinHandler::R2CSetHongYinXiuLianState(std::string_view text) {
  const auto fields = TrySplit<2>(text, ';');
  // Both fields are required before the code is read, so even a refusal must carry a second one.
  if (!fields) return LogError("数据错误...");
  switch (ParseInt((*fields)[0])) {
    case seals::NotIdle:
      Toast("当前状态不是添加状态...");
      // The panel sends a cultivation only while this client holds the state Idle, so this refusal
      // shows that its state is out of step with the server's.
      return Seals().NeedUpdateAllData();
    case seals::NotImmortal:
      return Toast("当前伙伴的品级不是仙品,无法修炼...");
    case seals::NotOwned:
      return Toast("还未拥有此角色...");
    case seals::Started: {
      const auto started = TrySplit<2>((*fields)[1], ',');
      if (!started) return;
      const auto [partnerId, mode] = ParseInts(*started);
      auto& manager = Seals();
      // Partner and mode are taken from the answer and not from what was last picked here, as the
      // pick may have changed since the request.
      manager.mainHuoBanId = partnerId;
      manager.nowState = QLHongYinManager::Cultivating;
      manager.moshiC = mode;
      // The answer carries no time, so the run starts at the full 86400 seconds, one day.
      manager.moveTime = seals::CultivationSeconds;
      return manager.NeedUpdateAllData();
    }
    case seals::LacksItems:
      return Toast("缺少道具...");
    case seals::StartNeedsAdvert:
      AskForAdvert(adverts::SealCultivation);
      return Seals().NeedUpdateAllData();
  }
}

void UserHongYinHandler::R2CHongYinSuoDuanTime(std::string_view text) {
  LogInfo("{}", text);
  const auto fields = TrySplit<2>(text, ';');
  if (!fields) return LogError("数据错误");
  switch (ParseInt((*fields)[0])) {
    case seals::WrongState:
      return Toast("状态不对...");
    case seals::NotCultivating:
      return Toast("不再修炼中...");
    case seals::ShortenNeedsAdvert:
      return AskForAdvert(adverts::SealShortening);
    case seals::Shortened: {
      const int secondsLeft = ParseInt((*fields)[1]);
      // Count and time are both stored before UpdateMoveTime, because the running part reads the
      // two together when it chooses between its claim and shorten groups.
      Seals().moveCount = 1;
      Seals().moveTime = secondsLeft;
      return Seals().UpdateMoveTime();
    }
  }
}

// The server's payload is not read: the count follows the mode that this client holds.
void UserHongYinHandler::R2CHongYinLingQuJiangLi() {
  // The mode is read before the update is requested, while it still describes the claimed run:
  // ImmortalSpirit shows 4 seals, Normal 1.
  ShowSeals(SealsOfMode(Seals().moshiC));
  Seals().NeedUpdateAllData();
}

void UserHongYinHandler::R2CHongYinHeCheng(std::string_view text) {
  const auto fields = TrySplit<2>(text, ';');
  if (!fields) return LogError("数据错误...");
  switch (ParseInt((*fields)[0])) {
    case seals::LacksScrolls:
      return Toast("缺少太古卷轴...");
    case seals::LacksSeals:
      Toast("缺少魂印...");
      return Seals().NeedUpdateAllData();
    case seals::Combined: {
      // The part after the slash is the list of counts, separated by commas, that goes to the
      // manager.
      const auto parts = TrySplit<2>((*fields)[1], '/');
      if (!parts) return;
      ParseInt((*parts)[0]);
      auto counts = ParseIntList((*parts)[1], ',');
      ShowSeals(1);
      Seals().HongYinCountChange(std::move(counts));
      return Seals().NeedUpdateAllData();
    }
    case seals::CombineFailed:
      RemindMsgManager::Instance()->DebugLog2("合成魂印失败...");
      return Seals().NeedUpdateAllData();
  }
}

void UserHongYinHandler::R2CHuoBanHongYinUp(std::string_view text) {
  // Split without a fixed size lets a refusal consist of its code alone; only Raised needs a
  // second field.
  const auto fields = Split(text, ';');
  switch (ParseInt(fields[0])) {
    case seals::RaiseNotImmortal:
      return Toast("当前伙伴不是仙品,无法升级...");
    case seals::RaiseNotOwned:
      return Toast("尚未拥有此伙伴...");
    case seals::AtTopLevel:
      return Toast("当前伙伴不是仙品的魂印等级是5,无法升级...");
    case seals::LacksSeal:
      return Toast("缺少足够星级的魂印,无法升级...");
    case seals::Raised: {
      // "5;12,3" means that partner 12 has reached seal level 3.
      const auto raised = fields.size() == 2 ? TrySplit<2>(fields[1], ',') : std::nullopt;
      if (!raised) return LogError("数据错误");
      const auto [partnerId, newLevel] = ParseInts(*raised);
      const auto row = QLHuoBanDataManager::Instance().GetData(partnerId);
      if (!row) return;
      // The answer names only the new level. A raise adds one, so the old level is derived: 3 is
      // shown as 2 => 3.
      Toast("恭喜您,角色:" + ColorTools::GetColorMsg(row->Name, ColorType::HuangSe) + " 的魂印等级由: " +
            ColorTools::GetColorMsg(std::to_string(SaturatingSubtract(newLevel, 1)), ColorType::LanSe) + " => " +
            ColorTools::GetColorMsg(std::to_string(newLevel), ColorType::ZiSe));
      return Seals().NeedUpdateAllData();
    }
  }
}

}  // namespace qiluan
