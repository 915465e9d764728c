/*
 * Turns each message of the spirit pool into calls on the managers that hold the state; the
 * handler keeps none itself. Texts are split and parsed first, and one of the wrong form is
 * dropped before anything changes. Some messages set off a further request: changed seats ask for
 * the roster, a partner's breakthrough asks for the player's realm, and a breakthrough of the
 * player or an owned partner asks for the nascent pills. A breakthrough is written into the
 * records before it is announced, so listeners find the new realm there.
 */
#include "game/progression/spiritpool/QLLingChiXiuLianHandler.h"
#include "game/progression/alchemy/AlchemyMessages.h"

#include "FrameWork/ui/ColorTools.h"
#include "FrameWork/ui/RemindMsgManager.h"
#include "base/EntryList.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "game/characters/partners/QLHuoBanManager.h"
#include "game/characters/player/QLUserPerManager.h"
#include "game/characters/realms/Realms.h"
#include "game/progression/spiritpool/QLLingChiManager.h"
#include "game/progression/spiritpool/SpiritPoolMessages.h"
#include "services/account/UserRequests.h"

namespace qiluan {
namespace {

constexpr float CongratulationSeconds = 2;

std::string InYellow(std::string_view text) { return ColorTools::GetColorMsg(text, ColorType::HuangSe); }

void Congratulate(int id, std::string_view name, int realm, int subLevel) {
  const auto& realms = QLJingJieManager::Instance();
  Toast(fmt::format("恭喜您,{}角色的境界提升了\n\n当前境界:{}{}", name, InYellow(realms.GetJingJieName(realm) + "."),
                    InYellow(realms.GetJieCengName(subLevel) + "阶")),
        CongratulationSeconds);
  // The event lets the portrait of this character take down its mark.
  QLLingChiManager::Instance().ServerHuoBanTuPo(id);
}

template <class Record>
void SetRealm(const Ref<Record>& record, int realm, int subLevel) {
  // The player's records and a partner's may be absent; there is then nothing to update.
  if (!record) return;
  record->Lv = realm;
  record->MinLv = subLevel;
}

/// The live attributes grow to it with the next fight. Production goes by the cultivation record.
void SetPlayerRealm(int realm, int subLevel) {
  const auto& player = QLUserPerManager::Instance();
  SetRealm(player.userSaveAtr, realm, subLevel);
  SetRealm(player.xiuLianAttribute, realm, subLevel);
}

void AdvancePlayer(int realm, int subLevel) {
  SetPlayerRealm(realm, subLevel);
  // Unlike `R2CUpdateZhuWanJia`, which sets the same realm silently, this path shows a toast and
  // raises the event.
  Congratulate(PlayerId, "默认", realm, subLevel);
  QLHuoBanManager::Instance().UpdateHuoBanLvNewAtr(PlayerId, realm, subLevel);
}

/// Tells whether the partner is owned.
bool AdvancePartner(int id, int realm, int subLevel) {
  auto& partners = QLHuoBanManager::Instance();
  SetRealm(partners.GetHuoBanData(id), realm, subLevel);
  // This runs before the ownership test, so the map is passed on even for a partner who turns out
  // not to be owned.
  partners.ServerSetHuoBanNewJingJie(partners.allHuoBanMap);
  if (!partners.GetPlayerAtr(id)) return false;
  // Without a table row there is no name to show, so toast and event are left out, but the
  // attributes are still brought up to date.
  if (const auto row = QLHuoBanDataManager::Instance().GetData(id)) {
    Congratulate(id, InYellow(row->Name), realm, subLevel);
  }
  partners.UpdateHuoBanLvNewAtr(id, realm, subLevel);
  // The answer comes back as `PlayerRealm` and ends in `R2CUpdateZhuWanJia`.
  SendUserId(op::SpiritPool, spirit_pool::AskPlayerRealm);
  return true;
}

}  // namespace

void QLLingChiXiuLianHandler::OnReceive(int subCode, const Value& value) {
  // A subcode without a case, such as those that only the client sends, is ignored.
  switch (subCode) {
    case spirit_pool::Roster:
      return R2CRoster(TextOf(value));
    case spirit_pool::PartnerCultivation:
      return R2CPartnerCultivation(TextOf(value));
    case spirit_pool::SeatsChanged:
      // The message is taken only as a signal; the seats themselves come with the roster asked for
      // here.
      return SendUserId(op::SpiritPool, spirit_pool::AskRoster);
    case spirit_pool::PlayerCultivation:
      return QLUserPerManager::Instance().ServerOnXiuWeiChange(IntOf(value));
    case spirit_pool::BrokeThrough:
      return R2COnePlayerTuPo(TextOf(value));
    case spirit_pool::NascentPillRefused:
      return R2CYuanYinTuPo(TextOf(value));
    case spirit_pool::ClearPillRefused:
      return R2CQingYuanTuPo(TextOf(value));
    case spirit_pool::Cost:
      return R2CCost(TextOf(value));
    case spirit_pool::PlayerRealm:
      return R2CUpdateZhuWanJia(TextOf(value));
  }
}

void QLLingChiXiuLianHandler::R2CRoster(std::string_view text) {
  // "0" means that nobody is seated and gives an empty roster, not an error. Of a partner listed
  // twice, the last entry counts.
  const EntryList list{.most = EntryList::AnyNumber, .repeated = RepeatedKey::KeepLast, .none = "0"};
  auto roster = ReadEntryMap(text, list, IntPair);
  // The old roster and its unreported gains stay as they are when the text can't be read.
  if (!roster) return LogError("数据异常:{}", text);
  QLLingChiManager::Instance().SetMapServer(std::move(*roster));
}

void QLLingChiXiuLianHandler::R2CPartnerCultivation(std::string_view text) {
  const auto fields = TrySplit<2>(text, ';');
  if (!fields) return;
  const auto [id, cultivation] = ParseInts(*fields);
  // For "12;340", the cultivation of partner 12 becomes 340, whatever the client had added up by
  // itself; the value isn't a gain.
  QLLingChiManager::Instance().UpdateHuoBanXiuWei(id, cultivation);
}

void QLLingChiXiuLianHandler::R2COnePlayerTuPo(std::string_view text) {
  // The separator is a comma here, not the semicolon of the other texts: "12,3,1" takes partner 12
  // to realm 3, sublevel 1.
  const auto fields = SplitExactly<3>(text, ',');
  if (!fields) return;
  const auto [id, realm, subLevel] = ParseInts(*fields);
  if (id == PlayerId) {
    AdvancePlayer(realm, subLevel);
  } else if (!AdvancePartner(id, realm, subLevel)) {
    // For a partner who isn't owned, no pills are asked for.
    return;
  }
  SendUserId(op::Alchemy, alchemy::AskNascentPills);
}

void QLLingChiXiuLianHandler::R2CYuanYinTuPo(std::string_view text) {
  const auto fields = SplitExactly<2>(text, ';');
  if (!fields) return;
  // Only the first field decides: "2;12" reports too few pills. Any other code than the two below
  // shows nothing.
  switch (ParseInt(fields->front())) {
    case spirit_pool::TooFewPills:
      return Toast("缺少元婴丹,无法突破...");
    case spirit_pool::BadCharacter:
      return Toast("伙伴数据错误...");
  }
}

void QLLingChiXiuLianHandler::R2CCost(std::string_view text) {
  // The split only checks the form; the listeners get the whole text and take it apart themselves.
  if (TrySplit<2>(text, ';')) QLLingChiManager::Instance().SetChanKan(std::string(text));
}

void QLLingChiXiuLianHandler::R2CUpdateZhuWanJia(std::string_view text) {
  const auto fields = SplitExactly<2>(text, ';');
  if (!fields) return;
  const auto [realm, subLevel] = ParseInts(*fields);
  // Both saved records are set before the manager recomputes from the same two numbers.
  SetPlayerRealm(realm, subLevel);
  QLHuoBanManager::Instance().UpdateHuoBanLvNewAtr(PlayerId, realm, subLevel);
}

}  // namespace qiluan
