/*
 * Turns the input into a template, instantiates it and runs one frame, to see that odd trees and
 * ill-matched fields are refused or survived.
 */
#include "engine/Engine.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateData.h"
#include "engine/ui/UiModule.h"
#include "fuzz/Fuzzer.h"

namespace qiluan {

// Each three bytes add a node, a component or a field, picked from these lists: random text would name no class.
constexpr std::array Classes{"Toggle", "Slider", "Image", "ScrollView", "RowLayout", "Node"};
constexpr std::array Paths{"onLook", "fill", "content", "sprite", "padding.left", "padding", "color", "onValueChanged"};
// Picked without regard to the path, so a value often does not suit its field.
constexpr std::array Values{"#0", "#1", "#2.0", "#0.1", "#-1", "#", "1", "1,2,3,4", "a.png", ""};

void Fuzz(std::string_view input) {
  RegisterUiTypes();
  const LogCapture missingSprites(LogLevel::Error);
  // Starts with one node, so that `back()` below has something to return.
  TemplateData data{.nodes = {{}}};
  for (; input.size() >= 3; input.remove_prefix(3)) {
    const uint8_t what = input[0] % 4, first = input[1], second = input[2];
    auto& components = data.nodes.back().components;
    if (what == 0) {
      // Parents run from -1 to 6, so a node can name itself or one that does not exist. Bytes 0,
      // 1, 0 add an active node under node 0.
      data.nodes.push_back({.parent = first % 8 - 1, .active = second % 2 == 0});
    } else if (what == 1 || components.empty()) {
      components.push_back({.type = Classes[first % Classes.size()]});
    } else {
      components.back().fields.push_back({Paths[first % Paths.size()], Values[second % Values.size()]});
    }
  }

  Engine engine;
  Template("fuzzed", data, nullptr).Instantiate();
  engine.Step();
}

}  // namespace qiluan
