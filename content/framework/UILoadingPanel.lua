-- Shows the progress of a scene change. It is hidden at the end of each, and shown again for the next.
local Loading = Window.define("UILoadingPanel")

function Loading:OnShow()
  local scenes = GameSceneManager.Instance
  self.stop_progress = self:listen(scenes.OnLoadProBarChange, self.show_progress)
  self.stop_finish = self:listen(scenes.OnLoadFinishedCallBack, function()
    UIManagerTools.Instance:HideLoadingPanel()
  end)
  self:show_progress(0)
end

function Loading:OnHide()
  self.stop_progress()
  self.stop_finish()
end

function Loading:show_progress(percent)
  self.panel.mSlider.value = percent / 100
  self.panel.mShowTx.text = percent .. "%"
end
