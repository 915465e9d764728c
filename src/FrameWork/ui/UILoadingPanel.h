#pragma once

#include "FrameWork/ui/Window.h"

namespace qiluan {

class Slider;
class Text;

/// The controls of the loading window.
class UILoadingPanel : public Component {
 public:
  Handle<Slider> mSlider;  ///< From 0 to 1.
  Handle<Text> mShowTx;
  DESCRIBE(UILoadingPanel, (Component), mSlider, mShowTx)
};

/// Shows the progress of a scene change and hides at its end. The script's class of this name takes its place while
/// controllers are script objects.
class UILoadingPanelWindow : public Window {
 public:
  void OnAwake(const Value& parms) override;
  void OnShow(const Value& parms) override;
  void OnHide() override;
  void OnClose() override;

  void OnBarValueChange(int percent);
  void OnLoadingFinish();

  Handle<UILoadingPanel> panel;
  DESCRIBE(UILoadingPanelWindow, (Window), panel)

 private:
  void StopListening();
};

}  // namespace qiluan
