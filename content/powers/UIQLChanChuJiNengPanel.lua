-- The window's controls belong to its component QLSkillFuKeItemA, which answers them itself.
Window.define("UIQLChanChuJiNengPanel")
