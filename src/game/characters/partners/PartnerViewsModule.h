#pragma once

namespace qiluan {

void RegisterPartnerViews();

}  // namespace qiluan
