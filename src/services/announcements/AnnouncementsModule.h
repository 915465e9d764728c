#pragma once

namespace qiluan {

class ScriptApi;

void RegisterAnnouncementsTypes();
void BindAnnouncements(ScriptApi& api);

}  // namespace qiluan
