local expect = require("support.expect")

wait_for("UILoginPanel")
wait(3)
GameSceneManager.Instance:LoadScene("Empty")
wait(0.5)
expect.equal(text("UILoadingPanel", "mShowTx"), "60%")
expect.fails(function() tap("UILoginPanel", "btnYSYes") end, "covered")
shot("UILoadingPanel.png")

wait(1)
expect.equal(is_open("UILoadingPanel"), false)

-- The hidden loading window is shown again, and listens again.
GameSceneManager.Instance:LoadScene("Empty")
wait(0.5)
expect.equal(text("UILoadingPanel", "mShowTx"), "60%")
wait(1)
expect.equal(is_open("UILoadingPanel"), false)
tap("UILoginPanel", "btnYSYes")
