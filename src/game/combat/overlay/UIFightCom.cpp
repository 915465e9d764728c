/*
 * Presents one fighter as a bar that follows it across the screen and opens its attributes when
 * clicked. Init ties the bar to the fighter's node, Follow positions it, and the setters take
 * gauge values as fractions. Dispose must come before the bar is used again, as Init adds a click
 * listener.
 */
#include "game/combat/overlay/UIFightCom.h"

#include <algorithm>

#include "FrameWork/core/GameStartManager.h"
#include "FrameWork/tools/CamerTools.h"
#include "FrameWork/ui/ColorTools.h"
#include "FrameWork/ui/UIManagerTools.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "game/characters/partners/QLHuoBanSelectManager.h"

namespace qiluan {

void UIFightCom::Init(Handle<Node> obj, int lv, std::string path, int idHB, bool isHuoBan) {
  if (obj) {
    objPar = obj;
    localRectTF = &GetNode();
    isMove = true;
    // Until Follow has run once, the bar is still at its parking place and must not count among
    // the placed figures.
    isPlaced_ = false;
    // Clears the sidestep left from the bar's last use.
    scalRectTs->anchoredPosition = {};
    SetXueTiao(1);
    SetLingLiTiao(1);
    imgXueTiao->color = isHuoBan ? friendLifeColor : enemyLifeColor;
    imgSP.Show(selectImg, std::move(path));
    if (bgMan) bgMan->color = ColorTools::GerColor(lv);
    objWaiBiao->SetActive(isHuoBan && lv == static_cast<int>(ColorPingZhiType::XianPing));
  }
  id = idHB;
  btnClick->onClick.Add(this, &UIFightCom::OnSelectClick);
}

void UIFightCom::Dispose() {
  imgSP.Clear();
  btnClick->onClick.Clear();
}

void UIFightCom::Follow() {
  if (!isMove || !objPar) return;
  CamerTools::WorldToScreen(objPar->LocalPosition(), localRectTF);
  isPlaced_ = true;
}

// Fractions outside 0 to 1 are cut: 1.3 shows a full gauge.
void UIFightCom::SetXueTiao(float fill) { imgXueTiao->fillAmount = std::clamp(fill, 0.0f, 1.0f); }

void UIFightCom::SetLingLiTiao(float fill) { lingLiImg->fillAmount = std::clamp(fill, 0.0f, 1.0f); }

Vector3 UIFightCom::FigureOffset() const {
  // Turns the sidestep from bar units into world units: 30 at scale 2 and zoom 3 gives 20.
  return scalRectTs->anchoredPosition * GetNode().localScale / GameStartManager::Instance()->mUiCamera->Zoom();
}

void UIFightCom::PlayerState(int lv) {
  if (lv != Hurt) return;
  if (const auto animator = objMap->GetComponent<Animator>()) animator->Play("ShouShangClip1");
}

void UIFightCom::SetJingJieUiActive(bool isSet) { objJingJie->SetActive(isSet); }

void UIFightCom::OnSelectClick() const {
  // The player's own id passes at once; any other must be an owned partner, or the click does
  // nothing.
  if (id != PlayerId && !QLHuoBanManager::Instance().IsYongYouThisHuoBan(id)) return;
  QLHuoBanSelectManager::Instance().SetMainId(id);
  UIManagerTools::Instance().OpenUserAttributePanel();
}

}  // namespace qiluan
