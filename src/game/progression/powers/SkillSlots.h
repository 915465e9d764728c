#pragma once

#include <string>

#include "FrameWork/ui/DragWidgets.h"
#include "FrameWork/ui/SpriteManager.h"
#include "base/NamedConstants.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qiluan {

// clang-format off
/// How a skill slot looks (`lvMap`).
NAMED_CONSTANTS(skillSlot,
  (Skill, 1),
  (Free, 2),
  (Locked, 3))
// clang-format on

/// One of a character's skill slots: a skill with its quality's badge, a free place, or a lock. A click shows the
/// skill's detail. Its two kinds differ in what the pointer and a click do besides.
class SkillSlot : public Component {
 public:
  /// Shows state `lv` (`skillSlot`); any other state looks locked. The skill `id` and picture `pathImg` count
  /// only for a skill.
  void ShowImg(std::string pathImg, int id, int lv, int indexM);
  /// Looks locked and holds no skill.
  void Dispose();

  Handle<Image> uiBgImg;
  Handle<Image> imgMan;
  Handle<Node> imgManObj;
  Handle<Node> addImgObj;
  Handle<Node> suoObj;
  Handle<UIPointMono> pointMono;
  HeldSprite spMan;
  const std::string& imgPath = spMan.Path();
  int skillId = 0;
  int lvMap = 0;
  int index = 0;  ///< Its place in its row, from 0.
  Handle<Button> btnSelectClick;
  Handle<Node> objPz;  ///< The quality's badge.
  Handle<Image> imgPz;
  Handle<Text> txPz;
  HeldSprite spPZ;
  const std::string& pzPath = spPZ.Path();
  DESCRIBE(SkillSlot, (Component), uiBgImg, imgMan, imgManObj, addImgObj, suoObj, pointMono, skillId, lvMap, index,
           btnSelectClick, objPz, imgPz, txPz)

 protected:
  virtual void OnPointEnter() {}
  virtual void OnPointExit() {}
  virtual void OnClick() = 0;
  /// Opens the detail popup of the slot's skill; false when the skill table lacks it.
  bool ShowDetail() const;

 private:
  void Start() override;
  void OnDestroy() override;
};

/// A slot of the loadout in the divine-power window, on which a book is dropped.
class UIQLShowSkillMapItem : public SkillSlot {
 public:
  DESCRIBE(UIQLShowSkillMapItem, (SkillSlot))

 private:
  void OnPointEnter() override;
  void OnPointExit() override;
  void OnClick() override;
  void OnDisable() override { OnPointExit(); }
};

/// A slot of the replication window: a click on a skill makes it the one to replicate.
class UIQLSkillChanChuItem : public SkillSlot {
 public:
  /// Hands "skill;index" to the replication.
  void SetSkill();

  DESCRIBE(UIQLSkillChanChuItem, (SkillSlot))

 private:
  void OnClick() override;
};

}  // namespace qiluan
