local expect = require("support.expect")
local ANNO = "UIAnnoPanel"

wait_for("UILoginPanel")
tap("UILoginPanel", "btnYSYes")
tap("UILoginPanel", "/form/corner/btnAnno")
wait(2)
expect.equal(is_shown(ANNO, "noMsgObj"), false)
shot("UIAnnoPanel.png")

tap(ANNO, "scallTF/1")
expect.equal(text(ANNO, "showTitleTx"), "修行须知")
shot("UIAnnoPanel-text.png")
tap(ANNO, "btnShowClose")

reply(op.Announcements, announcements.List, AnnoDataDto{})
expect.equal(is_shown(ANNO, "noMsgObj"), true)
expect.equal(find(ANNO, "scallTF"):ChildCount(), 0)
tap(ANNO, "btnClose")
expect.equal(is_open(ANNO), false)
