-- What the seal windows say about the seals held.
local SealLevels = {}

SealLevels.NAMES = { "一星", "二星", "三星", "四星", "五星" }

--- The seals held of a level, which counts from 1.
function SealLevels.held(level)
  return QLHongYinManager.Instance:GetHongYinLvCount(level - 1)
end

--- "一星 ×3  二星 ×0 …", the levels held.
function SealLevels.summary()
  local parts = {}
  for level, name in ipairs(SealLevels.NAMES) do
    table.insert(parts, ("%s ×%d"):format(name, SealLevels.held(level)))
  end
  return "持有魂印：" .. table.concat(parts, "  ")
end

return SealLevels
