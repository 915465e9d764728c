-- The real-name window refuses a malformed number for free, and gives three tries for the rest.
local expect = require("support.expect")
local REAL_NAME = "UIAutiPanel"

wait_for("UILoginPanel")
tap("UILoginPanel", "btnYSYes")
wait(2)
UIManagerTools.Instance:OpenAutiPanel()
type_into(REAL_NAME, "inputName", "张三")
type_into(REAL_NAME, "inputCode", "12345")
tap(REAL_NAME, "btnYes")
expect.equal(text(REAL_NAME, "txTitileMsg"), "请填写姓名和18位身份证号")
shot("UIAutiPanel.png")

-- No verification service is set up, so each try fails.
type_into(REAL_NAME, "inputCode", "00000019900101000x")
for _ = 1, 4 do tap(REAL_NAME, "btnYes") end
expect.same(errors(), {"认证失败", "认证失败", "认证失败"})
expect.contains(text(REAL_NAME, "txTitileMsg"), "认证次数已用完")
tap(REAL_NAME, "btnNo")
expect.equal(is_open(REAL_NAME), false)
