/*
 * Passes the interface's component types to RegisterTypes in three groups: basic elements,
 * controls and layouts. A type left out of these lists is not made known here.
 */
#include "engine/ui/UiModule.h"

#include "base/TypeOf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace qiluan {

void RegisterUiTypes() {
  RegisterTypes<Camera, Canvas, Group, Sprite, Image, Text>();
  RegisterTypes<Button, Toggle, ToggleGroup, Slider, InputField, ScrollView>();
  RegisterTypes<LayoutItem, RowLayout, ColumnLayout, StackLayout, GridLayout>();
}

}  // namespace qiluan
