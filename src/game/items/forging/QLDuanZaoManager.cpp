/*
 * Answers the forging window's questions about pieces and recipes from the equipment table, and
 * announces a finished forging. The piece stored through `SetMainZBId` is the one `ShowJiangLi`
 * rewards, so the choice must come first. `Init` must have set `mono` before a start is announced
 * to a listener, because the hide timer runs on it.
 */
#include "game/items/forging/QLDuanZaoManager.h"

#include "base/Numbers.h"
#include "base/Strings.h"
#include "game/items/equipment/QLZhuangBeiData.h"
#include "game/items/props/QLPropManager.h"
#include "game/items/rewards/QLJiangLiManager.h"

namespace qiluan {

OrderedMap<int, int> QLDuanZaoManager::GetAllZhuangBei() const {
  OrderedMap<int, int> pieces;
  for (const QLZhuangBeiData& piece : QLZhuangBeiDataManager::Instance().Rows())
    pieces.try_emplace(piece.ZhuangBeiId, 1);
  return pieces;
}

OrderedMap<int, int> QLDuanZaoManager::GetZhuangBeiHeChengDic(int idZB) const {
  const auto piece = QLZhuangBeiDataManager::Instance().GetData(idZB);
  // An unknown piece and one without a recipe both end as an empty map, which `IsHaveNeedProp`
  // reports as "0".
  return piece ? ParseIntPairs(piece->HeChengStr, '/') : OrderedMap<int, int>();
}

std::string QLDuanZaoManager::IsHaveNeedProp(int zbId) const {
  const auto recipe = GetZhuangBeiHeChengDic(zbId);
  if (recipe.empty()) return "0";
  std::vector<int> missing;
  for (const auto& [material, count] : recipe) {
    // Collects every short material instead of stopping at the first: with 2024 short and 2029
    // held, the result is "2024".
    if (!QLPropTwoManager::Instance().IsHaveEnProp(material, count)) missing.push_back(material);
  }
  return missing.empty() ? "1" : Join(missing, ";");
}

void QLDuanZaoManager::OnDuanZaoServerStartMap(int zbId) {
  // Without a listener no timer starts either, so `mono` is not touched.
  if (!OnDuanZaoServerStart.HasListeners()) return;
  OnDuanZaoServerStart.Raise(zbId);
  mono->StartRoutine(HidePanel());
}

Routine QLDuanZaoManager::HidePanel() {
  co_await Seconds(HideAfter);
  // Asked again, since the window may have stopped listening during the wait.
  if (OnNeedHidePanel.HasListeners()) OnNeedHidePanel.Raise();
}

void QLDuanZaoManager::ShowJiangLi() const {
  const auto piece = QLZhuangBeiDataManager::Instance().GetData(curZBID);
  if (!piece) return;
  QLJiangLiManager::Instance().AddJiangLi({{.Id = piece->ZhuangBeiId,
                                            .Name = piece->ZhuangBeiName,
                                            .Count = 1,
                                            .IsShowCount = true,
                                            .PingZhiLv = piece->PingZhiLv,
                                            .IsShowBg = true,
                                            .ImgPath = piece->ImgPath,
                                            .Dis = piece->Dis}},
                                          "恭喜您锻造成功...");
}

}  // namespace qiluan
