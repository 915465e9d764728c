#pragma once

#include "base/Singleton.h"
#include "engine/scene/Component.h"

namespace qiluan {

/// The lottery (ChouJiang): what it draws, and how a partner drawn twice is shown.
class QLChouJiangManager : public Singleton<QLChouJiangManager> {
 public:
  /// The caption of the soul jade that stands for a partner already owned.
  static constexpr const char* ConvertedCaption = "您已拥有的角色，系统将为您自动兑换成魂玉。";

  void Init(Handle<Component> host) { mono = std::move(host); }

  /// Shows a partner that the player owned already, then the `count` soul jade it became. The mall's chests show
  /// their duplicates so too.
  void ChouJiangRenWuDanCiHaveThis(int huoBanId, int count) const;

  Handle<Component> mono;
};

}  // namespace qiluan
