-- What the equipment and forging windows say of a piece.
local PieceText = {}

--- Its description, then a line for each bonus: "物理攻击 +20%".
function PieceText.describe(piece)
  local lines = { piece.Dis }
  for attribute, percent in pairs(QLZhuangBeiShuXingManager.Instance:GetZBShuXinDic(piece.ZhuangBeiId)) do
    local name = QLZhuangBeiShuXingDataManager.Instance:GetData(attribute)
    if name then table.insert(lines, string.format("%s +%d%%", name.Name, percent)) end
  end
  return table.concat(lines, "\n")
end

return PieceText
