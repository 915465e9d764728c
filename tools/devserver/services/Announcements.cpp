/*
 * Answers a request for the announcements with a fixed list that is the same for every player. The
 * titles and texts sit in a constant table, and each request builds a new list from it in table
 * order.
 */
#include "devserver/Request.h"
#include "devserver/Services.h"
#include "services/announcements/AnnoManager.h"

namespace qiluan::devserver {
namespace {

constexpr struct {
  const char* title;
  const char* text;
} Announcements[] = {
    {"山门初开",
     "诸位道友：\n\n栖鸾山门今日开启。自炼气而始，历八十一重境界，方证大道。\n\n"
     "山外魔灵环伺，愿道友广结仙侣，勤修不辍。"},
    {"修行须知",
     "一、战场上的战斗自行进行，层数越高，所得越丰。\n\n二、丹炉与灵池时刻运转，记得常去照看。\n\n"
     "三、若久战不胜，不妨先突破境界，再调整阵容。"},
    {"账号安全",
     "修行进度随账号保存在服务器上。\n\n快速注册所得的账号与密码，请及时抄录，切勿告知他人。\n\n"
     "同一账号在别处登录时，先登录的一方将被请离。"},
};

void ServeAnnouncements(Request& request) {
  if (request.subCode != announcements::Ask) return;
  const auto list = MakeRef<AnnoDataDto>();
  for (const auto& [title, text] : Announcements) {
    // Taken before the push, so the ids run 1, 2, 3; an entry put in the middle shifts those after
    // it.
    const int id = static_cast<int>(list->msgs.size()) + 1;
    list->msgs.push_back(MakeRef<AnnoMsg>(AnnoMsg{.Id = id, .titleTx = title, .msgTx = text}));
  }
  request.Reply(list);
}

const ServiceRegistration registration(op::Announcements, ServeAnnouncements);

}  // namespace
}  // namespace qiluan::devserver
