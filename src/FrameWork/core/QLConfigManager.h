#pragma once

#include "base/Singleton.h"
#include "engine/scene/Component.h"

namespace qiluan {

/// The saved records' part of the start-up, and a developer's generators of table rows and repetitive code.
class QLConfigManager : public Singleton<QLConfigManager> {
 public:
  /// Copies the packaged default of each saved record that is missing.
  void InitConfig(Handle<Component> host);

  /// Shows the rows of the battlefield's stages 6001 to 8200 as one message.
  static void DebugGuanKaData();

  // Each of these logs a block of code for every divine-power book (JiNengShu), item or piece of equipment.
  static void DebugJiNengShuDataA();
  static void DebugJiNengShuDataB();
  static void DebugJiNengShuDataIsHaveEn();
  static void DebugJiNengShuDataAddProp();
  static void DebugJiNengShuDataReduceProp();
  static void DebugPropGetCount();
  static void DebugZhuangBeiGetCount();

 private:
  Handle<Component> host_;
};

}  // namespace qiluan
