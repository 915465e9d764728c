#pragma once

#include <string>

#include "base/Singleton.h"
#include "engine/scene/Component.h"
#include "game/characters/player/QLUserSelfAtr.h"

namespace qiluan {

/// The content of "QLUserSaveData.xml".
struct QLUserSaveData : ExcelBase {
  Ref<QLUserSelfAtr> SelfAtr;
  DESCRIBE(QLUserSaveData, (), SelfAtr)
};

/// Keeps a copy of the player's attributes in a local file.
class QLUserSaveAtrManager : public Singleton<QLUserSaveAtrManager> {
 public:
  QLUserSaveAtrManager();

  /// Starts copying the packaged default when the file is missing.
  void Init(Handle<Component> host);
  /// Writes nothing while the file is missing.
  void Save(Ref<QLUserSelfAtr> userSave) const;
  /// None when the file is missing or can't be read.
  Ref<QLUserSelfAtr> GetData() const;

  const std::string pathXML;
};

}  // namespace qiluan
