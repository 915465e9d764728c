#include "Hot/HotManager.h"

#include "base/Log.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"

namespace qiluan {

void HotManager::LoadHot(Handle<Node> tf) {
  const auto screen = Resources::Load<Template>("UIHotfix/UIHotfixPanel");
  if (!screen) return LogError("加载HotPanel is error");
  hotPanel = screen->Instantiate(std::move(tf));
  if (!hotPanel) return LogError("hotPanel is null");
  hotPanel->SetAsLastSibling();
}

void HotManager::Destroy() {
  if (hotPanel) hotPanel->Destroy();
  hotPanel = nullptr;
}

}  // namespace qiluan
