#include "services/announcements/AnnouncementsModule.h"

#include "engine/script/ScriptApi.h"
#include "services/announcements/AnnoManager.h"
#include "services/announcements/UIAnnoPanel.h"

namespace qiluan {

void RegisterAnnouncementsTypes() { RegisterTypes<UIAnnoPanel, AnnoBtnMono>(); }

void BindAnnouncements(ScriptApi& api) {
  api.Names(announcements::Names);
  SCRIPT_CLASS(api, AnnoManager, GetData, ShowMsg);
  SCRIPT_CLASS(api, AnnoBtnMono, SetMsg);
  api.Class<AnnouncementHandler>();
}

}  // namespace qiluan
