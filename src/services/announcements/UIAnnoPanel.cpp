/*
 * Connects a list entry to the button on its own node; msgId is read at the click, so SetMsg also
 * works after Start.
 */
#include "services/announcements/UIAnnoPanel.h"

#include "services/announcements/AnnoManager.h"

namespace qiluan {

void AnnoBtnMono::Start() {
  btnClick = GetNode().GetComponent<Button>();
  if (btnClick) btnClick->onClick.Add(this, [this] { AnnoManager::Instance().ShowMsg(msgId); });
}

void AnnoBtnMono::OnDestroy() {
  if (btnClick) btnClick->onClick.Clear();
}

}  // namespace qiluan
