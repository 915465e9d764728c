/*
 * Stores what the detail popup is to show, then opens it; `DetailLayout` fills the controls and
 * undoes that when the popup closes.
 */
#include "FrameWork/ui/QLObjXiangQingManager.h"

#include "FrameWork/tools/AudioManager.h"
#include "FrameWork/ui/ColorTools.h"
#include "FrameWork/ui/UIManagerTools.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

namespace qiluan {

void QLObjXiangQingManager::OpenItem(int indexId, std::string str) {
  index = indexId;
  strMap = std::move(str);
  UIManagerTools::Instance().OpenUIQLObjXiangQingPanel();
}

void QLObjXiangQingManager::OpenDetail(int layout, std::string_view name, std::string_view picturePath,
                                       std::string_view description) {
  // Layout 1 with "A", "b" and "c" stores index 1 and "A;b;c". The parts are joined unescaped, so
  // a semicolon in one looks like a separator.
  OpenItem(layout, fmt::format("{};{};{}", name, picturePath, description));
}

void DetailLayout::Init(std::string name, std::string path, std::string_view dis) {
  // Gives back the former sprite and drops the former click handler, so a layout can be filled
  // again without a `Dispose` in between.
  Dispose();
  spMan.Show(imgSP, std::move(path));
  txName->text = std::move(name);
  txDis->text = ColorTools::ExpandTags(dis);
  btnReturn->onClick.Add(this, &DetailLayout::OnReturnClick);
}

void DetailLayout::Dispose() {
  spMan.Clear();
  btnReturn->onClick.Clear();
}

void DetailLayout::OnReturnClick() {
  AudioManager::Instance().PlayBtn(sound::Close);
  Dispose();
  UIManagerTools::Instance().CloseUIQLObjXiangQingPanel();
}

}  // namespace qiluan
