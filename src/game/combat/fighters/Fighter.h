#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "engine/scene/Node.h"
#include "game/characters/Attributes.h"

namespace qiluan {

class UIFightCom;

/// The scene tags of the two sides.
inline constexpr std::string_view PlayerTag = "QLPlayer";
inline constexpr std::string_view EnemyTag = "QLEnemy";

/// What characters and enemies have in common: a live record, a bar that shows it, and skills to cast in turn.
/// `node->GetComponent<Fighter>()` finds either.
class Fighter : public Component {
 public:
  /// Whether it is on the player's side.
  virtual bool IsCharacter() const = 0;
  std::string_view OpposingTag() const { return IsCharacter() ? EnemyTag : PlayerTag; }
  bool IsAlive() const { return atr && atr->ShengMingValue > 0; }

  /// The shortest reach among its skills; 0 without any.
  float GetMinFightDistance() const;
  /// Tries each skill once, one after another.
  void PlaySkill();
  /// Tries the skills from `skillCount` on.
  void ShowSkill();

  void DisposeSkill();
  void DisposeUi();
  /// Reports its end to the running mode, forgets its data and returns to its pool.
  virtual void DisposePrefab() = 0;
  virtual void DisposeAllData();
  /// Takes it off the field, dead or alive.
  void ClearAll();

  Ref<CombatValues> atr;  ///< None while it rests in its pool.
  Handle<Node> uiTF;      ///< The bar's parent.
  Handle<Node> uiObj;     ///< The bar, if it has one.
  Handle<UIFightCom> fightCom;
  std::vector<Handle<Node>> skillObjMap;  ///< In cast order.
  int skillCount = 0;                     ///< The next skill to try.

  DESCRIBE(Fighter, (Component), atr, uiTF, uiObj, skillObjMap, skillCount)

 protected:
  /// Takes a bar, to wait at `parking` until it first follows. Tells whether there is one.
  bool TakeBar(Handle<Node> parent, Vector3 parking);
  void LabelBar(std::string name, std::string realm, Vector3 scale);
  /// Equips the skills and starts the state machine.
  void JoinFight(const std::vector<int>& skillIds);

 private:
  void Update() override;

  void AddSkill(int skillId);
  Routine StarPlay();
  Routine HaideUIJingJie(bool isSet);
};

/// Where the player sees a fighter, which is where its texts and effects belong.
Vector3 ShownPosition(const Node& fighter);

}  // namespace qiluan
