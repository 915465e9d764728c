/*
 * Turns the server's answers about the mall and the primordial spirits into messages for the
 * player and updates of the managers. `OnReceive` picks a method by subcode. Text that carries
 * state goes whole to the mall or spirit manager, while the answer to a request is split into a
 * result code and what belongs to it. A refusal mostly becomes a toast, and a success goes to the
 * reward manager, prompts an update of the data it changed, or both. A code that a method does not
 * list has no effect.
 */
#include "game/economy/mall/QLShangChengHandler.h"

#include "FrameWork/ui/RemindMsgManager.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "game/characters/partners/QLHongYinManager.h"
#include "game/characters/spirits/QLYuanShengManager.h"
#include "game/economy/mall/MallMessages.h"
#include "game/economy/mall/QLShangChengManager.h"
#include "game/items/ItemIds.h"
#include "game/items/props/QLPropManager.h"
#include "game/items/rewards/QLJiangLiManager.h"

namespace qiluan {
namespace {

QLShangChengManager& Mall() { return QLShangChengManager::Instance(); }
QLYuanShengManager& Spirits() { return QLYuanShengManager::Instance(); }

/// The code and the other field of a "code;x" answer; logs the text and gives none when it has not two fields.
std::optional<std::pair<int, std::string_view>> Answer(std::string_view text) {
  // Both fields are needed, so a bare code with no ";" gives none. The second comes back as a view
  // into `text`, not as a copy, so callers must use it before the message's text goes away; the
  // methods below all finish with it before they return.
  const auto fields = SplitExactly<2>(text, ';');
  if (!fields) return std::nullopt;
  return std::pair(ParseInt((*fields)[0]), (*fields)[1]);
}

void ShowItem(int id, int count) {
  auto& rewards = QLJiangLiManager::Instance();
  rewards.AddJiangLi(rewards.GetOnePropQLJiangLiDataList(id, count), "");
}

void ShowPartner(int partnerId) {
  auto& rewards = QLJiangLiManager::Instance();
  rewards.AddJiangLi(rewards.GetPartnerJiangLiDataList(partnerId), "");
}

}  // namespace

void QLShangChengHandler::OnReceive(int subCode, const Value& value) {
  // There is no default case: a subcode that is not listed is dropped silently.
  switch (subCode) {
    case mall::MeritExchanged:
      return R2CGongDeDuiHuanJingLingShi(TextOf(value));
    case mall::RandomChestBought:
      return R2CBuySuiJiHuoBanBaoXiang(TextOf(value));
    case mall::ChosenChestBought:
      return R2CBuyZhiDingHuoBanBaoXiang(TextOf(value));
    case mall::RandomChestOpened:
      return R2CDuiHuanSuiJiHuoBanBaoXiang(TextOf(value));
    case mall::ChosenChestOpened:
      return R2CDuiHuanZhiDingHuoBanBaoXiang(TextOf(value));
    case mall::Counts:
      return R2CGetAllShangChengData(TextOf(value));
    case mall::Ratios:
      return R2CGetDuiHuanBiLiStr(TextOf(value));
    case mall::GoldExchanged:
      return R2CJingLingShiDuiHuanTaiGuJuanZhou(TextOf(value));
    case mall::Spirits:
      return R2CGetAllYuanShengData(TextOf(value));
    case mall::PoolRefreshed:
      return R2CYuanShengChiShuaXing(TextOf(value));
    case mall::PoolRefilled:
      return R2CYuanShengChiTimeIsEnd();
    case mall::SpiritBought:
      return R2CYuanShengGouMai(TextOf(value));
    case mall::SpiritAttached:
      return R2CYuanShengSetHuoBan(TextOf(value));
    case mall::SpiritDetached:
      return R2CYuanShengQingLiHuoBanGuiShu(TextOf(value));
    case mall::SpiritDeleted:
      return R2CYuanShengDelectOne(TextOf(value));
    case mall::MaterialExchanged:
      return R2CCaiLiaoDuiHuan(TextOf(value));
  }
}

// The reply to `UpAllData` of the mall manager, so chest counts asked for after a purchase or an
// opening arrive here.
void QLShangChengHandler::R2CGetAllShangChengData(std::string_view text) { Mall().SetCounts(text); }

void QLShangChengHandler::R2CGetDuiHuanBiLiStr(std::string_view text) { Mall().SetBiLi(text); }

void QLShangChengHandler::R2CGetAllYuanShengData(std::string_view text) { Spirits().ServerSetAllData(text); }

// The message only says that the pool has been refilled. Its value is not read, and the spirit
// manager is told to update instead.
void QLShangChengHandler::R2CYuanShengChiTimeIsEnd() { Spirits().UpdateNew(); }

// On success the second field is the number of gold stones gained: with "5" there, five gold
// stones go to the reward manager. No chest counts are asked for, since an exchange of merit
// touches none.
void QLShangChengHandler::R2CGongDeDuiHuanJingLingShi(std::string_view text) {
  const auto answer = Answer(text);
  if (!answer) return;
  if (answer->first == mall_result::Exchanged) return ShowItem(item::GoldStone, ParseInt(answer->second));
  if (answer->first == mall_result::LacksPrice) Toast("功德道具不足...");
}

// `chest` is the item id that the reward shows, because the answer itself does not name the chest.
// After a purchase the counts are asked for again: `GetShangChengPropCount` reads a stored copy,
// which stays at the old number until the reply reaches `SetCounts`.
void QLShangChengHandler::R2CBuyHuoBanBaoXiang(std::string_view text, int chest) {
  const auto fields = TrySplit<2>(text, ';');
  if (!fields) return LogError("数据错误");
  switch (ParseInt((*fields)[0])) {
    case mall_result::ChestBought:
      ShowItem(chest, 1);
      return Mall().UpAllData();
    case mall_result::LacksSoulJade:
      return Toast("缺少魂玉道具...");
  }
}

// An answer of another length is dropped without a word.
void QLShangChengHandler::R2CDuiHuanHuoBanBaoXiang(std::string_view text) {
  // Three fields are required whatever the code, although the soul jade is used only for a partner
  // already owned.
  const auto fields = TrySplit<3>(text, ';');
  if (!fields) return;
  const auto [code, partnerId, soulJade] = ParseInts(*fields);
  switch (code) {
    case mall_result::NoChest:
      return Toast("道具不足，请稍后尝试......");
    case mall_result::OwnedPartner:
      // The callback belongs to another window and may be unset. Calling an empty `std::function`
      // throws, hence the test here and at `chestOpened` below.
      if (Mall().ownedPartnerShown) Mall().ownedPartnerShown(partnerId, soulJade);
      Mall().UpAllData();
      break;
    // Only a partner not yet owned goes to the reward manager and makes `QLHongYinManager` update;
    // a duplicate takes the path above, as soul jade.
    case mall_result::NewPartner:
      ShowPartner(partnerId);
      Mall().UpAllData();
      QLHongYinManager::Instance().NeedUpdateAllData();
      break;
    default:
      return;
  }
  // Reached only by the two codes that opened a chest, since the others return from the switch.
  // The counts have been asked for by now but not received, so a listener that reads them here
  // still sees the old ones.
  if (Mall().chestOpened) Mall().chestOpened();
}

void QLShangChengHandler::R2CJingLingShiDuiHuanTaiGuJuanZhou(std::string_view text) {
  const auto answer = Answer(text);
  if (!answer) return;
  if (answer->first == mall_result::Exchanged) return ShowItem(item::AncientScroll, ParseInt(answer->second));
  if (answer->first == mall_result::LacksPrice) Toast("金灵石道具不足...");
}

void QLShangChengHandler::R2CYuanShengChiShuaXing(std::string_view text) {
  // The second field is not used here, yet the text must have it, or `Answer` gives none and
  // neither toast nor update follows. The same holds for attaching, detaching and deleting a
  // spirit.
  const auto answer = Answer(text);
  if (!answer) return;
  switch (answer->first) {
    case mall_result::NoRefreshesLeft:
      return Toast("当前刷新次数不足...");
    case mall_result::RefreshLacksGold:
      return Toast("道具不足...");
    case mall_result::Refreshed:
      return Spirits().UpdateNew();
  }
}

void QLShangChengHandler::R2CYuanShengGouMai(std::string_view text) {
  const auto answer = Answer(text);
  if (!answer) return;
  switch (answer->first) {
    // The two codes are different refusals of the server that the player reads as one message.
    case mall_result::BadPurchase:
    case mall_result::BadPoolIndex:
      return Toast("购买数据异常...");
    case mall_result::SpiritLacksGold:
      return Toast("缺少道具...");
    case mall_result::StoreFull:
      return Toast("元神储存到达最大个数了...");
    case mall_result::Bought:
      // The second field describes the spirit bought. If it cannot be read, only the reward is
      // left out: the update after this block runs all the same, so the purchase still reaches the
      // spirit manager.
      if (const auto spirit = Spirits().GetYuanShengDataByStr(answer->second)) {
        // The entry is filled in by hand with the spirit's own id and quality, as the helpers
        // above build entries for items and partners only. The picture is one constant, the same
        // for any spirit.
        QLJiangLiManager::Instance().AddJiangLi({{.Id = spirit->YuanShengId,
                                                  .Name = "元神",
                                                  .Count = 1,
                                                  .IsShowCount = true,
                                                  .PingZhiLv = spirit->PingZhiLv,
                                                  .IsShowBg = true,
                                                  .ImgPath = QLYuanShengManager::SpiritImage}},
                                                "");
      }
      return Spirits().UpdateNew();
  }
}

void QLShangChengHandler::R2CYuanShengSetHuoBan(std::string_view text) {
  const auto answer = Answer(text);
  if (!answer) return;
  switch (answer->first) {
    case mall_result::AttachBadCharacter:
      return Toast("伙伴数据异常...");
    case mall_result::HasSpirit:
      return Toast("伙伴已经拥有了元神...");
    case mall_result::AttachBadSpirit:
      return Toast("元神数据异常...");
    case mall_result::Attached:
      return Spirits().UpdateNew();
  }
}

void QLShangChengHandler::R2CYuanShengQingLiHuoBanGuiShu(std::string_view text) {
  const auto answer = Answer(text);
  if (!answer) return;
  switch (answer->first) {
    case mall_result::DetachBadCharacter:
      return Toast("伙伴数据异常...");
    case mall_result::NotItsSpirit:
      return Toast("伙伴和元神的数据id出现差异,数据异常...");
    case mall_result::Detached:
      return Spirits().UpdateNew();
  }
}

void QLShangChengHandler::R2CYuanShengDelectOne(std::string_view text) {
  const auto answer = Answer(text);
  if (!answer) return;
  if (answer->first == mall_result::Deleted) return Spirits().UpdateNew();
  if (answer->first == mall_result::DeleteBadSpirit) Toast("元神数据异常...");
}

void QLShangChengHandler::R2CCaiLiaoDuiHuan(std::string_view text) {
  const auto answer = Answer(text);
  if (!answer) return;
  switch (answer->first) {
    case mall_result::TooMany:
      return Toast("兑换的数量不可以超过99999999...");
    case mall_result::LacksMaterial:
      return Toast("兑换的材料不足...");
    case mall_result::MaterialDone: {
      // The second field is itself a pair "id/count", with "/" because ";" already parts the outer
      // fields. With "2025/40" the item is 2025 and the count 40. A field of another shape ends
      // the method before the reward and the update.
      const auto parts = TrySplit<2>(answer->second, '/');
      if (!parts) return;
      const auto [id, count] = ParseInts(*parts);
      auto& rewards = QLJiangLiManager::Instance();
      rewards.AddJiangLi(rewards.GetOnePropQLJiangLiDataList(OrderedMap<int, int>{{id, count}}), "");
      // Materials are counted by `QLPropTwoManager`, not by the mall, whose own counts cover
      // chests, so that manager is the one to update.
      return QLPropTwoManager::Instance().UpAllData();
    }
    case mall_result::BadExchange:
      return Toast("数据错误...");
  }
}

}  // namespace qiluan
