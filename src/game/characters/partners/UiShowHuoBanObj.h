#pragma once

#include <string>

#include "FrameWork/ui/SpriteManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qiluan {

/// A character's portrait with its name, as the windows that edit one character show it.
class UiShowHuoBanObj : public Component {
 public:
  void Init(std::string name, std::string path);
  /// Gives the portrait back.
  void Dispose() { sp.Clear(); }

  Handle<Image> imgXueTiao;  ///< The health bar.
  Handle<Node> scalRectTs;
  Handle<Image> selectImg;  ///< The portrait.
  Handle<Text> jingJieTx;
  Handle<Text> nameTx;
  Handle<Node> objJingJie;  ///< The realm's badge.
  Handle<Image> lingLiImg;  ///< The spirit bar.
  HeldSprite sp;
  const std::string& spPath = sp.Path();
  DESCRIBE(UiShowHuoBanObj, (Component), imgXueTiao, scalRectTs, selectImg, jingJieTx, nameTx, objJingJie, lingLiImg)

 private:
  void OnDestroy() override { Dispose(); }
};

}  // namespace qiluan
