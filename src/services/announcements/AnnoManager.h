#pragma once

#include "base/Event.h"
#include "base/NamedConstants.h"
#include "base/Singleton.h"
#include "net/BaseHandler.h"

namespace qiluan {

/// The subcodes of `op::Announcements`.
NAMED_CONSTANTS(announcements, (Ask, 0), (List, 1))

/// The latest list of the server's announcements.
class AnnoManager : public Singleton<AnnoManager> {
 public:
  void Init() { annoData = MakeRef<AnnoDataDto>(); }

  /// Keeps the list it has when `anno` is none. Null entries are left out.
  void SetData(const Ref<AnnoDataDto>& anno);
  Ref<AnnoDataDto> GetData() const { return annoData; }

  void ShowMsg(int id) const { OnAnnoShowMsg.Raise(id); }

  Event<int> OnAnnoShowMsg;  ///< The player has picked the announcement with that id.
  DESCRIBE(AnnoManager, (), OnAnnoShowMsg)

 private:
  Ref<AnnoDataDto> annoData = MakeRef<AnnoDataDto>();
};

/// Receives the list of announcements, but only while someone listens for it.
class AnnouncementHandler : public BaseHandler {
 public:
  /// The link's own.
  static AnnouncementHandler& Instance();

  void OnReceive(int subCode, const Value& value) override;

  Event<> OnAnnoCallback;
  DESCRIBE(AnnouncementHandler, (), OnAnnoCallback)
};

}  // namespace qiluan
