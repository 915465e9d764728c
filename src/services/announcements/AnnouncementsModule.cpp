/*
 * Registers the announcement window's types, script bindings and reply handler, and has
 * AnnoManager start with an empty list at root start.
 */
#include "FrameWork/core/Feature.h"
#include "engine/script/ScriptApi.h"
#include "net/ReplyHandlers.h"
#include "services/announcements/AnnoManager.h"
#include "services/announcements/UIAnnoPanel.h"

namespace qiluan {
namespace {

void RegisterAnnouncementsTypes() { RegisterTypes<UIAnnoPanel, AnnoBtnMono>(); }

void BindAnnouncements(ScriptApi& api) {
  api.Names(announcements::Names);
  SCRIPT_CLASS(api, AnnoManager, GetData, ShowMsg);
  SCRIPT_CLASS(api, AnnoBtnMono, SetMsg);
  api.Class<AnnouncementHandler>();
}

}  // namespace

void RegisterAnnouncements() {
  RegisterAnnouncementsTypes();
  // AnnouncementHandler::Instance looks the handler up under this same opcode, so the two have to
  // agree.
  ReplyHandlers::Instance().Add<AnnouncementHandler>(op::Announcements);
  FeatureRegistry::Instance().Add("announcements").Bind(BindAnnouncements).AtRootStart(10, [](Handle<Component>) {
    AnnoManager::Instance().Init();
  });
}

}  // namespace qiluan
