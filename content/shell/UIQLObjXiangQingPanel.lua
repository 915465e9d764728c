local Detail = Window.define("UIQLObjXiangQingPanel")

function Detail:OnAwake()
  local detail = QLObjXiangQingManager.Instance
  local number = detail.index == QLObjXiangQingManager.SkillLayout and 2 or 1
  local layout = self.panel.objPanelMap[number]
  layout:SetActive(true)
  -- The description may hold ";" itself.
  layout:GetComponent("QLObjItem" .. number):Init(detail.strMap:match("^([^;]*);?([^;]*);?(.*)$"))
end
