#include "engine/Engine.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Screenshot.h"
#include "engine/ui/Stage.h"
#include "engine/ui/Text.h"
#include "fuzz/Fuzzer.h"
#include "support/UiParts.h"

namespace qiluan {
namespace {

/// Outlives the inputs, since opening the font takes longer than any of them.
struct Page {
  Engine engine;
  UiParts parts;
  MemoryTarget target{320, 180};
  Renderer renderer{target};
};

}  // namespace

// The first byte sets the label up, and the rest is its text.
void Fuzz(std::string_view input) {
  static Page& page = *new Page;
  if (input.empty()) return;
  const auto has = [&](int bit) { return (input.front() >> bit & 1) != 0; };

  const auto label = page.parts.Add<Text>(page.parts.root, {has(0) ? 300 : 0, has(1) ? 40 : 0});
  label->wrap = has(2);
  label->shrinkToFit = has(3);
  label->outline = has(4);
  label->text = input.substr(1);
  label->PlainText();
  page.renderer.Draw(Stage().Paint());
  label->GetNode().Destroy();
  page.engine.Step();
}

}  // namespace qiluan
