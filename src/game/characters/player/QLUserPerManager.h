#pragma once

#include <vector>

#include "base/Singleton.h"
#include "engine/scene/Component.h"
#include "game/characters/player/QLUserSelfAtr.h"
#include "game/characters/realms/QLXiuLianAtr.h"

namespace qiluan {

/// The player's live state: attributes, cultivation (XiuLian) and skills. Both records are absent before `Init`.
class QLUserPerManager : public Singleton<QLUserPerManager> {
 public:
  /// Starts from the tables and asks the server for the rest.
  void Init(Handle<Component> host);
  void SetUserAttribute();

  Ref<QLUserSelfAtr> GetUserAttribute() const { return userSaveAtr; }
  Ref<QLXiuLianAtr> GetUserXiuLianAttribute() const { return xiuLianAttribute; }
  const std::vector<int>& GetSkillMap() const { return skillMap; }

  /// Takes the cultivation record, and grows the live attributes, in place, from their base values to its realm.
  void UpdateXiuLianAtr(Ref<QLXiuLianAtr> data);
  /// Replaces the live attributes, unless `data` is absent.
  void UpdateAttribute(Ref<QLUserSelfAtr> data);
  /// Replaces the live attributes with a new record that has none of what a fight or equipment did to them.
  void ChongZhiAtr();

  void ServerSetJingJie(Ref<QLUserSelfAtr> atr) { userSaveAtr = std::move(atr); }
  void ServerSetSkill(std::vector<int> skills) { skillMap = std::move(skills); }
  void ServerOnXiuWeiChange(int count);

  /// Grows `data`, which holds base values, and returns it.
  Ref<QLUserSelfAtr> GetNewChangeAtrHuoBanData(int lv, int fuLv, Ref<QLUserSelfAtr> data) const;
  void ChangeFuLvAtr(int lv, int fuLv, QLUserSelfAtr& data) const;

  Ref<QLUserSelfAtr> userSaveAtr;  ///< The player's fighter changes this very record.
  Ref<QLXiuLianAtr> xiuLianAttribute;
  std::vector<int> skillMap;

 private:
  Handle<Component> host_;
};

}  // namespace qiluan
