/*
 * Resets the portrait widget for another character, releasing the old sprite before showing the
 * new one.
 */
#include "game/characters/partners/UiShowHuoBanObj.h"

namespace qiluan {

void UiShowHuoBanObj::Init(std::string name, std::string path) {
  Dispose();
  GetNode().anchoredPosition = {};
  sp.Show(selectImg, std::move(path));
  objJingJie->SetActive(false);
  nameTx->text = std::move(name);
}

}  // namespace qiluan
