local Help = Window.define("UIQLNeiRongPanel")

function Help:OnAwake()
  self.panel.txBiaoTi.text = QLNeiRongManager.Instance.btStr
  self.panel.txDis.text = QLNeiRongManager.Instance.strDis
  self:on_click(self.panel.btnReturn, self.close)
end
