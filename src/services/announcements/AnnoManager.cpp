/*
 * Takes in the server's announcement list and tells the listeners. Without a listener the reply is
 * dropped before it is stored, so GetData still returns the earlier list.
 */
#include "services/announcements/AnnoManager.h"

#include "net/NetMsgCenter.h"

namespace qiluan {

void AnnoManager::SetData(const Ref<AnnoDataDto>& anno) {
  if (!anno) return;
  annoData = anno;
  std::erase(annoData->msgs, nullptr);
}

AnnouncementHandler& AnnouncementHandler::Instance() {
  return NetMsgCenter::Instance().GetHandler<AnnouncementHandler>(op::Announcements);
}

void AnnouncementHandler::OnReceive(int subCode, const Value& value) {
  if (subCode != announcements::List || !OnAnnoCallback.HasListeners()) return;
  // An empty reply still raises the event, and listeners then find the list that was there before.
  if (!value.IsNone()) AnnoManager::Instance().SetData(MakeRef<AnnoDataDto>(RecordOf<AnnoDataDto>(value)));
  OnAnnoCallback.Raise();
}

}  // namespace qiluan
