-- What the equipment and forging windows share of the pieces: their filters by kind, and what they say of one.
local PieceText = {}

--- The filter buttons: all pieces first, then one for each kind, in the order of the slots.
PieceText.FILTERS = { "btnQuanBu", "btnWuQi", "btnTouBu", "btnXiongBu", "btnJiaoBu", "btnJieZhi", "btnFaQi" }

--- Marks the filter `index` of `panel` and shows its pieces in `list`, a list of either window.
function PieceText.show_filter(panel, list, index)
  for other = 1, #PieceText.FILTERS do panel["objXiaoBiao" .. other]:SetActive(other == index) end
  if index == 1 then
    list:LoadAllZBItem(panel.sorcTf)
  else
    list:LoadOneZBItem(panel.sorcTf, index - 2)
  end
end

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
