#pragma once

namespace qiluan {

void RegisterSkills();

}  // namespace qiluan
