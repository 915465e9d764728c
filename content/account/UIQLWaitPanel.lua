Window.define("UIQLWaitPanel")
