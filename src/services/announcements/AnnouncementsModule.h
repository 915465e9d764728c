#pragma once

namespace qiluan {

void RegisterAnnouncements();

}  // namespace qiluan
