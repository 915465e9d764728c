/*
 * Keeps three sets of cells in step with `QLLingChiManager`: figures, portraits and the cards for
 * choosing seats. A new roster rebuilds the figures through the subscription made in `Init`,
 * whereas portraits change only when they are loaded again or marked one by one. A choice of seats
 * works on a copy, from `Init2` until `SendChange`, and the roster itself moves only when the
 * server sends it anew. `InitTouXiang` belongs before `LoadAllTouXiangItem`, which hands `tfRey`
 * to each portrait.
 */
#include "game/progression/spiritpool/QLLingChiUiManager.h"
#include "game/combat/overlay/QLFightUiTxManager.h"

#include "FrameWork/core/GameStartManager.h"
#include "FrameWork/ui/ColorTools.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "game/characters/partners/QLHuoBanManager.h"
#include "game/progression/spiritpool/QLLingChiManager.h"
#include "game/progression/spiritpool/SpiritPoolCells.h"
#include "game/progression/spiritpool/SpiritPoolMessages.h"
#include "services/account/UserRequests.h"

namespace qiluan {
namespace {

constexpr Vector3 GainTextOffset{0, 80, 0};

}  // namespace

// The pool parks a cell while fewer than its limit are parked, but `maxObjCount` is itself still
// allowed, hence the 1 added for the figures.
QLLingChiUiManager::QLLingChiUiManager()
    : PartnerList("Assets/GameCS/QiluanXianlv/Res/qlfight/UiLingChiShowItem.prefab"),
      figures(QLLCXiuLianItem::TemplatePath, maxObjCount + 1),
      portraits("Assets/GameCS/QiluanXianlv/Res/qlfight/UILingChiTouXiangItem.prefab", maxTouXiangPoolCount) {}

void QLLingChiUiManager::Init(Handle<Node> parent, std::vector<Vector3> positions) {
  ui1ObjTf = std::move(parent);
  posAll = std::move(positions);
  // In place of the listening of an earlier call, so that a roster is loaded once however often the pool opens.
  rosterChanged_ = Subscription(QLLingChiManager::Instance().OnChangeLingChiData, [this] { LoadAllHuoBan(); });
}

void QLLingChiUiManager::LoadAllHuoBan() {
  if (!ui1ObjTf) ui1ObjTf = GameStartManager::Instance()->uiWindRoot;
  figures.recycleTF = ui1ObjTf;
  // Without this, each new roster would add its figures to those already shown.
  figures.ClearAllCache();

  int place = 0;
  for (const int id : QLLingChiManager::Instance().huoBanMoLingMap) {
    // Counting up first leaves position 0 to the player: the first partner gets position 1, and
    // seven positions hold six partners. The count also rises when a figure fails to load, so
    // later partners keep their places.
    if (!HasIndex(posAll, ++place)) return;
    const auto figure = figures.AddCell<QLLCXiuLianItem>(ui1ObjTf);
    if (!figure) continue;
    figure->GetNode().SetLocalPosition(posAll[place]);
    if (const auto partner = QLHuoBanManager::Instance().GetHuoBanData(id)) {
      figure->Init(id, partner->Name, place, Vector3(1));
    }
  }
}

void QLLingChiUiManager::ShowAddXiuWeiTx(std::string_view text) const {
  const auto fields = SplitExactly<2>(text, ';');
  if (!fields) return;
  const auto [id, gain] = ParseInts(*fields);
  if (QLLingChiManager::Instance().IsXiuWeiUp(id)) return;
  for (const auto& figure : figures.ShownCells<QLLCXiuLianItem>()) {
    // `count` was set when the figure was loaded, and `Init` may have put a shorter `posAll` in
    // place since. For "12;5", "+修为:5" floats 80 above the position of partner 12.
    if (figure->id != id || !HasIndex(posAll, figure->count)) continue;
    const std::string message = ColorTools::GetColorMsg(fmt::format("+修为:{}", gain), ColorType::QingSe);
    QLFightUiTxManager::Instance().ShowUiTxUIPos(message, posAll[figure->count] + GainTextOffset, floating::Value, 1);
  }
}

void QLLingChiUiManager::LoadAllTouXiangItem(Handle<Node> parent) {
  portraits.ClearAllCache();
  // A copy, because the player is appended and must not get into the roster.
  std::vector<int> ids = QLLingChiManager::Instance().huoBanMoLingMap;
  ids.push_back(PlayerId);
  for (const int id : ids) {
    const auto row = QLHuoBanDataManager::Instance().GetData(id);
    const auto portrait = row ? portraits.AddCell<UILingChiTouXiangItem>(parent) : nullptr;
    if (portrait) portrait->Init(row->imgPath, row->PingZhiLv, tfRey, row);
  }
}

void QLLingChiUiManager::SetTouXiangItemUp(int id, bool up) const {
  for (const auto& portrait : portraits.ShownCells<UILingChiTouXiangItem>()) {
    if (portrait->Shows(id)) portrait->SetTouXiangUp(up);
  }
}

void QLLingChiUiManager::OnTouXiangSelectClick(int id) const {
  // Every portrait is set, not just the chosen one, so that the earlier selection goes out.
  for (const auto& portrait : portraits.ShownCells<UILingChiTouXiangItem>()) portrait->SetSelect(portrait->Shows(id));
}

void QLLingChiUiManager::Init2(Handle<Node> recycleParent) {
  recycleTF = std::move(recycleParent);
  tempAddSZList = QLLingChiManager::Instance().huoBanMoLingMap;
}

bool QLLingChiUiManager::IsChangeHBList() const {
  return PlacedDifferFrom(QLLingChiManager::Instance().huoBanMoLingMap);
}

void QLLingChiUiManager::SendChange(bool isChange) {
  // The choice is emptied even when it is called off, so nothing of it reaches the next one.
  const std::vector<int> seats = std::exchange(tempAddSZList, {});
  if (!isChange) return;
  // User 42 with partners 3 and 8 sends "42/3;8"; with no seats taken it sends "42/0", the same
  // "0" that stands for an empty roster in the server's reply.
  const auto text =
      fmt::format("{}/{}", UserLoginManager::Instance().GetUserID(), seats.empty() ? "0" : Join(seats, ";"));
  NetMsgCenter::Instance().SendMsg(op::SpiritPool, spirit_pool::ChangeSeats, text);
}

void QLLingChiUiManager::Dispose() {
  DisposeTouXiang();
  DisposeAllObj();
  DisposeUi();
  // A subscription left in place would load figures again at the next roster, after their release.
  rosterChanged_ = {};
}

}  // namespace qiluan
