/*
 * Fills a pooled cell from one reward and empties it again for the next. Init shows or hides each
 * optional part to suit the data, and Dispose lets go of both sprites and of the data.
 */
#include "game/items/rewards/UiJiangLiItem.h"

#include "FrameWork/ui/ColorTools.h"

namespace qiluan {

void UiJiangLiItem::Init(Ref<QLJiangLiData> data) {
  if (!data) return;
  curData = data;
  spMan.Show(imgMan, data->ImgPath);
  txName->text = data->Name;
  if (imgBgColor) imgBgColor->color = ColorTools::GerColor(data->PingZhiLv);

  objBianKuang->SetActive(data->IsShowBg);
  if (data->IsShowBg) spBK.Show(imgBianKuang, ColorTools::GetXiangKuangImgPathForPingZhi(data->PingZhiLv));

  objJiNengShu->SetActive(data->IsJiNengShu);
  txJiNengShuName->text = data->JiNengShuName;

  objNumber->SetActive(data->IsShowCount);
  objNumberBg->SetActive(data->IsShowCount);
  txNumber->text = "x" + std::to_string(data->Count);

  ShowEffects(data->PingZhiLv);
}

void UiJiangLiItem::Dispose() {
  spMan.Clear();
  spBK.Clear();
  ShowEffects(0);
  curData = nullptr;
}

// Quality 2 lights FX01 alone, 3 lights FX02 and the background, 4 and up the background, FX03 and
// FX04. Below 2 all five are dark, which is why Dispose passes 0.
void UiJiangLiItem::ShowEffects(int quality) {
  objFX01->SetActive(quality == 2);
  objFX02->SetActive(quality == 3);
  objFxBG->SetActive(quality >= 3);
  objFX03->SetActive(quality >= 4);
  objFX04->SetActive(quality >= 4);
}

}  // namespace qiluan
