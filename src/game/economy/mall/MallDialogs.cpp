/*
 * Runs the three dialogs of the mall item window: an exchange with a slider, a single chest, and a
 * primordial spirit with its affixes. Each Init first drops the listeners of the last showing, so
 * a dialog can be filled again and again. Buying sends a message and closes the window at once,
 * without waiting for the server's answer. The exchange and the chest get their data as arguments,
 * while the spirit dialog reads it from the two managers.
 */
#include "game/economy/mall/MallDialogs.h"

#include "FrameWork/res/ObjectManager.h"
#include "FrameWork/tools/AudioManager.h"
#include "FrameWork/ui/ColorTools.h"
#include "FrameWork/ui/UIManagerTools.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "game/characters/spirits/QLYuanShengManager.h"
#include "game/characters/spirits/SpiritPanels.h"
#include "game/economy/mall/MallMessages.h"
#include "game/economy/mall/QLShangChengManager.h"
#include "game/items/props/QLPropData.h"
#include "game/items/props/QLPropManager.h"
#include "services/account/UserRequests.h"

namespace qiluan {
namespace {

constexpr std::string_view AffixPath = "Assets/GameCS/QiluanXianlv/Res/qlfight/QLYuanShengCiTiaoItem.prefab";

QLShangChengManager& Mall() { return QLShangChengManager::Instance(); }
QLYuanShengManager& Spirits() { return QLYuanShengManager::Instance(); }

void CloseWindow() { UIManagerTools::Instance().CloseUIQLShangChengItemPanel(); }

}  // namespace

void QLShowSCItemA::Init(int idSCM, int wpIDM, int gmIdM, std::string name, std::string wuPathM, int wuCount,
                         std::string txWuDisM, std::string gmPathM, float, int maxGouMaiCountM) {
  Dispose();
  btnReturn->onClick.Add(this, &QLShowSCItemA::OnReturnClick);
  btnGouMai->onClick.Add(this, &QLShowSCItemA::OnbtnGouMaiClick);
  idSC = idSCM;
  txBT->text = std::move(name);
  wuSP.Show(imgWu, std::move(wuPathM));
  txWuCount->text = "x" + std::to_string(wuCount);
  txWuDis->text = std::move(txWuDisM);

  txWuCountSlider->onValueChanged.Add(this, &QLShowSCItemA::OnWuSliderChange);
  txWuCountSlider->value = 0;  // no event: the rate is not known yet
  txWuCountSlider->Refresh();
  wuC = 0;
  txGouMaiCount->text = "购买数量：0";

  gmSP.Show(imgGM, std::move(gmPathM));
  gmId = gmIdM;
  gmYYCount = Mall().GetYongYouCount(gmId);
  txGMCount->text = "x0 (拥有:" + gmYYCount + ")";

  // Without a ratio this is 0 ÷ 0, which counts as nothing affordable.
  const int a = Mall().GetShowGMCount(idSC);
  const int b = Mall().GetShowWuCount(idSC);
  // Divided as floats, since whole numbers would turn a rate below one into 0. With 2 price items
  // for 1 good, biLi is 0.5, and 9 items held give a wuMaxCount of 4 (4.5 cut down).
  biLi = float(b) / float(a);
  if (std::isnan(biLi)) biLi = 0;
  maxGouMaiCount = maxGouMaiCountM;
  wuMaxCount = TruncateToInt(biLi * float(maxGouMaiCount));

  const auto goods = QLPropDataManager::Instance().GetData(wpIDM);
  const auto price = QLPropDataManager::Instance().GetData(gmIdM);
  // The rate line needs the names of both props. If either row is unknown, the label keeps its old
  // text.
  if (goods && price && txBiLi) {
    txBiLi->text = "今日行情: " + ColorTools::GetColorMsg(std::to_string(a), ColorType::ZiSe) + " " +
                   ColorTools::GetColorMsg(price->Name, ColorType::HuangSe) + " 换 " +
                   ColorTools::GetColorMsg(std::to_string(b), ColorType::ZiSe) + " " +
                   ColorTools::GetColorMsg(goods->Name, ColorType::HuangSe);
  }
}

void QLShowSCItemA::OnWuSliderChange(float v) {
  wuC = std::max(0, TruncateToInt(float(wuMaxCount) * v));
  const std::string shown = QLPropManager::Instance().ToolsGetNumberDataToStr(wuC);
  txWuCount->text = "x" + shown;
  txGouMaiCount->text = "购买数量：" + shown;
  txGMCount->text = "x" + std::to_string(TruncateToInt(float(wuC) / biLi)) + " (拥有:" + gmYYCount + ")";
}

void QLShowSCItemA::OnbtnGouMaiClick() {
  AudioManager::Instance().PlayBtn(sound::Click);
  // With nothing picked no message goes out, but the dialog still closes.
  if (wuC > 0) Mall().SendGouMaiMsg(std::to_string(idSC) + ";" + std::to_string(wuC));
  Dispose();
  CloseWindow();
}

void QLShowSCItemA::OnReturnClick() {
  AudioManager::Instance().PlayBtn(sound::Close);
  Dispose();
  CloseWindow();
}

// Also runs at the start of Init, so it must cope with a dialog that has not been filled yet.
void QLShowSCItemA::Dispose() {
  RemoveListeners(this, {btnReturn, btnGouMai});
  if (txWuCountSlider) txWuCountSlider->onValueChanged.Remove(this);
  wuSP.Clear();
  gmSP.Clear();
}

void QLShowSCItemB::Init(int idM, std::string path, std::string name, std::string dis, std::string xhPath, int wuCount,
                         int xhCount, std::string yongYouCountStr, bool isHaveCiShu, int countCiShu) {
  Dispose();
  id = idM;
  spMan.Show(imgMan, std::move(path));
  txName->text = std::move(name);
  txDis->text = std::move(dis);
  spXH.Show(imgXH, std::move(xhPath));
  txWuCount->text = "x" + std::to_string(wuCount);
  txXHCount->text = "x" + std::to_string(xhCount) + " (拥有: " + yongYouCountStr + " )";
  // Goods without a purchase limit get an empty text, so that the count of the chest shown before
  // does not stay.
  txCiShu->text = isHaveCiShu ? "购买次数: " + std::to_string(countCiShu) : "";
  btnGouMai->onClick.Add(this, &QLShowSCItemB::OnGouMaiClick);
  btnReturn->onClick.Add(this, &QLShowSCItemB::OnReturnClick);
}

void QLShowSCItemB::OnGouMaiClick() {
  AudioManager::Instance().PlayBtn(sound::Click);
  // The message has the same "id;count" form as an exchange, with the count fixed at one chest.
  Mall().SendGouMaiMsg(std::to_string(id) + ";1");
  Dispose();
  CloseWindow();
}

void QLShowSCItemB::OnReturnClick() {
  AudioManager::Instance().PlayBtn(sound::Close);
  Dispose();
  CloseWindow();
}

void QLShowSCItemB::Dispose() {
  RemoveListeners(this, {btnReturn, btnGouMai});
  spMan.Clear();
  spXH.Clear();
}

// Takes no arguments: openStateId, the mall's mData and curSelectData must be set before this
// runs.
void QLShowSCItemC::Init() {
  for (const auto& panel : objPanel) {
    if (panel) panel->SetActive(false);
  }
  const int state = Spirits().openStateId;
  // The panels were all hidden above because the last showing may have used the other one. A state
  // outside the list leaves them hidden.
  if (state >= 0 && state < std::ssize(objPanel) && objPanel[state]) objPanel[state]->SetActive(true);
  const QLShangChengData& row = Mall().mData;
  // The first 0 asks for the filled look; any other value would draw an empty slot.
  showItem->Init(0, row.WPId, row.WuImgPath, row.PingZhiLv, 1);
  pzTx->text =
      "品质: " + ColorTools::GetColorMsg(QLPingZhiLvManager::Instance().GetPingZhiName(row.PingZhiLv), row.PingZhiLv);
  goldTx->text = "x" + std::to_string(Spirits().GetYuanShengGoldByPingZhi(row.PingZhiLv));
  // The buttons are cleared by hand because Dispose would also clear showItem, which has just been
  // filled.
  RemoveListeners(this, {btnCloseA, btnBuy, btnCloseB});
  btnCloseA->onClick.Add(this, &QLShowSCItemC::OnCloseA);
  btnBuy->onClick.Add(this, &QLShowSCItemC::OnBuyClick);
  btnCloseB->onClick.Add(this, &QLShowSCItemC::OnCloseB);
  // A purchase goes by the place in the pool, which a new state may give another spirit.
  Spirits().OnAllDataChange.Remove(this);
  // A spirit that is only viewed has no place in the pool to lose, so its dialog stays open when
  // the data change.
  if (state == QLYuanShengManager::ToBuy) Spirits().OnAllDataChange.Add(this, &QLShowSCItemC::Close);
  LoadAllCiTiao();
}

// Builds one line for each affix of the selected spirit, after releasing the old lines. Unknown
// affixes and failed loads are skipped, so there may be fewer lines than ids.
void QLShowSCItemC::LoadAllCiTiao() {
  DisposeItem();
  const auto& spirit = Spirits().curSelectData;
  if (!spirit) return;
  for (const int id : Spirits().GetCiTiaoByYunaShengStr(spirit->CiTiaoStr)) {
    const auto affix = QLYuanShengCiTiaoDataManager::Instance().GetData(id);
    if (!affix) continue;
    const auto obj = ObjectManager::Instance().LoadInstaObj(AffixPath, softTF, true);
    if (!obj) continue;
    if (const auto line = obj->GetComponent<QLYuanShengCiTiaoItem>()) {
      line->Init(affix->Id, ColorTools::GetColorMsg(affix->Name, affix->PingZhiLv));
      line->OnSelect.Add(this, &QLShowSCItemC::OnSelectAction);
    }
    // Kept even when the line component is missing, so that DisposeItem still releases the node.
    allObjLoad.push_back(obj);
  }
  if (allObjLoad.empty()) return;
  // Opens with the first affix picked. This waits until the loop is done, because OnSelectAction
  // marks the lines it finds in allObjLoad.
  if (const auto first = allObjLoad.front()->GetComponent<QLYuanShengCiTiaoItem>()) first->OnSelectClick();
}

// Lines are matched by affix id, not by position, so if a spirit has the same affix twice, both
// lines are marked.
void QLShowSCItemC::OnSelectAction(int id) {
  for (const auto& obj : allObjLoad) {
    const auto line = obj ? obj->GetComponent<QLYuanShengCiTiaoItem>() : nullptr;
    if (!line) continue;
    if (line->objSelect) line->objSelect->SetActive(line->id == id);
    if (line->id == id && Spirits().curSelectData) SetDis(id, Spirits().curSelectData->SiWeiShuXing);
  }
}

// `stats` lists physical attack, magic attack, physical defence and magic defence. "120,80,60,40"
// puts 120 and 80 in the first text, 60 and 40 in the second. If it does not split into four, the
// description is already updated but the values keep their old text.
void QLShowSCItemC::SetDis(int id, std::string_view stats) {
  const auto affix = QLYuanShengCiTiaoDataManager::Instance().GetData(id);
  if (!affix) return;
  disTx->text = affix->Dis;
  const auto values = TrySplit<4>(stats, ',');
  if (!values) return LogError("{}", stats);
  const auto [a, b, c, d] = ParseInts(*values);
  shuJuATx->text = fmt::format("物理攻击: {}\n\n\n法术攻击: {}", a, b);
  shuJuBTx->text = fmt::format("物理防御: {}\n\n\n法术防御: {}", c, d);
}

void QLShowSCItemC::OnBuyClick() {
  AudioManager::Instance().PlayBtn(sound::Click);
  // Sends the place in the pool, not a spirit id, so buyIndex must still match the pool on show.
  SendUserFields(op::Mall, mall::BuySpirit, Spirits().buyIndex);
  Close();
}

void QLShowSCItemC::OnCloseA() {
  AudioManager::Instance().PlayBtn(sound::Click);
  Close();
}

void QLShowSCItemC::OnCloseB() {
  AudioManager::Instance().PlayBtn(sound::Click);
  Close();
}

void QLShowSCItemC::Close() {
  DisposeItem();
  Dispose();
  CloseWindow();
}

// Each node leaves the list before it is released, so allObjLoad never holds a released one. The
// listener goes too, or a line used again elsewhere could still call this dialog.
void QLShowSCItemC::DisposeItem() {
  while (!allObjLoad.empty()) {
    const Handle<Node> obj = allObjLoad.front();
    allObjLoad.erase(allObjLoad.begin());
    if (!obj) continue;
    if (const auto line = obj->GetComponent<QLYuanShengCiTiaoItem>()) {
      line->Dispose();
      line->OnSelect.Remove(this);
    }
    ObjectManager::Instance().ReleaseObject(obj, 0, true, false);
  }
}

// Leaves the affix lines alone; Close calls DisposeItem for those first.
void QLShowSCItemC::Dispose() {
  if (showItem) showItem->Dispose();
  RemoveListeners(this, {btnCloseA, btnBuy, btnCloseB});
  Spirits().OnAllDataChange.Remove(this);
}

}  // namespace qiluan
