-- What the line-up window and the partner picker share.
local PartnerList = {}

local PLAYER_ID = 1000
local ROLES = { "攻伐", "守御", "术法", "治愈" }

local function realm_of(id)
  if not QLHuoBanManager.Instance:IsYongYouThisHuoBan(id) then return "尚未结识" end
  local record = QLHuoBanManager.Instance:GetPlayerAtr(id)
  return QLJingJieManager.Instance:GetTitle(record.Lv, record.MinLv)
end

--- A character's name in the colour of its quality.
function PartnerList.name_of(partner)
  local name = partner.Id == PLAYER_ID and QLUserPerManager.Instance:GetUserAttribute().Name or partner.Name
  return ColorTools.GetColorMsg(name, partner.PingZhiLv)
end

--- Its quality and role.
function PartnerList.kind_of(partner)
  return QLPingZhiLvManager.Instance:GetPingZhiName(partner.PingZhiLv) .. " · " .. ROLES[partner.DingWeiZhiYe]
end

--- Starts `list`, and keeps the window's <partner-detail> showing its selected partner.
function PartnerList.attach(window, list)
  local panel = window.panel
  local traits = panel.DisTx:GetNode():Parent():Find("traits"):GetComponent("Text")
  list:Init(panel.ui2TF)
  window:listen(list.OnSelectClick, function()
    local partner = list.OnSelectData
    panel.manSelectBg:GetComponent("SpriteLoader"):Show(partner.imgPath)
    panel.manNameTx.text = PartnerList.name_of(partner)
    traits.text = PartnerList.kind_of(partner) .. " · " .. realm_of(partner.Id)
    panel.DisTx.text = ColorTools.ExpandTags(partner.Dis)
  end)
end

return PartnerList
