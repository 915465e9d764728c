local Announcements = Window.define("UIAnnoPanel")

local ENTRY_TEMPLATE = "Assets/GameCS/QiluanXianlv/Res/account/AnnoEntry.prefab"

function Announcements:OnAwake()
  self.entries = {}
  self:on_click(self.panel.btnClose, self.close)
  self:on_click(self.panel.btnShowClose, function() self.panel.msgShowObj:SetActive(false) end)
  self:listen(AnnouncementHandler.Instance.OnAnnoCallback, self.fill)
  self:listen(AnnoManager.Instance.OnAnnoShowMsg, self.show)
  self:fill()
  NetMsgCenter.Instance:SendMsg(op.Announcements, announcements.Ask)
end

function Announcements:OnClose()
  self:clear()
end

function Announcements:clear()
  for _, entry in ipairs(self.entries) do ObjectManager.Instance:ReleaseObject(entry, 0, true, false) end
  self.entries = {}
end

function Announcements:fill()
  self:clear()
  for index, announcement in ipairs(AnnoManager.Instance:GetData().msgs) do
    local entry = ObjectManager.Instance:LoadInstaObj(ENTRY_TEMPLATE, self.panel.scallTF)
    entry:GetComponent("AnnoBtnMono"):SetMsg(announcement.Id)
    entry:Find("title"):GetComponent("Text").text = announcement.titleTx or ""
    self.entries[index] = entry
  end
  self.panel.noMsgObj:SetActive(#self.entries == 0)
end

function Announcements:show(id)
  for _, announcement in ipairs(AnnoManager.Instance:GetData().msgs) do
    if announcement.Id == id then
      self.panel.showTitleTx.text = announcement.titleTx or ""
      self.panel.showMsgTx.text = announcement.msgTx or ""
      self.panel.msgShowObj:SetActive(true)
      return
    end
  end
end
