local expect = require("support.expect")

-- Loads the empty scene behind the loading window; `while_loading` is called halfway.
local function load_empty(while_loading)
  GameSceneManager.Instance:LoadScene("Empty")
  wait(0.5)
  expect.equal(text("UILoadingPanel", "mShowTx"), "60%")
  while_loading()
  wait(1)
  expect.equal(is_open("UILoadingPanel"), false)
end

wait_for("UILoginPanel")
wait(3)
load_empty(function()
  expect.fails(function() tap("UILoginPanel", "btnYSYes") end, "covered")
  shot("UILoadingPanel.png")
end)
-- The hidden loading window is shown again, and listens again.
load_empty(function() end)
tap("UILoginPanel", "btnYSYes")
