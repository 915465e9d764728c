/*
 * Loads a package into the engine from memory and saves a picture of one of its templates.
 * OpenPackage has to run first, because the backdrop is loaded from the open bundles. The template
 * itself is parsed from the package's bytes, so its data can be altered before it is instantiated.
 */
#include "pack/Preview.h"

#include "base/Containers.h"
#include "base/TypeOf.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateData.h"
#include "engine/draw/Screenshot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace qiluan {
namespace {

/// Game components would wake and look for a client. Each becomes a bare one, so that the others keep their numbers.
void KeepOnlyWidgets(TemplateData& data) {
  for (NodeData& node : data.nodes) {
    for (ComponentData& component : node.components) {
      // The data holds only a type name, so an instance is made to let the casts accept derived
      // types too.
      const auto sample = CreateComponent(component.type);
      if (!dynamic_cast<Widget*>(sample.get()) && !dynamic_cast<Camera*>(sample.get())) {
        component = {.type = TypeOf<Component>().name};
      }
    }
  }
}

}  // namespace

void OpenPackage(const Package& package) {
  Resources::Instance().Use(Bundle::LoadFromBytes(package.files.at(std::string(Resources::FileName))));
  for (const auto& [name, bytes] : package.files) {
    if (name.starts_with(Package::BundleFolder)) Bundle::LoadFromBytes(bytes, name);
  }
}

void SavePreview(const Package& package, const std::string& assetPath, const std::vector<std::string>& shown,
                 const std::filesystem::path& png) {
  const Handle<Node> screen = Node::Create("Screen");
  screen->sizeDelta = {ScreenWidth, ScreenHeight};
  screen->AddComponent<Canvas>();
  screen->AddComponent<Image>()->sprite = Bundle::LoadFromAny(package.Resolve("theme/backdrop")).As<Sprite>();

  TemplateData data = TemplateData::FromBytes(package.BytesOf(assetPath));
  KeepOnlyWidgets(data);
  // This only switches nodes on: those already active stay so, and names that match no node have
  // no effect.
  for (NodeData& node : data.nodes) node.active |= Contains(shown, node.name);
  // Switching on the root shows a template even if it was written inactive.
  Template("preview", data, nullptr).Instantiate(screen)->SetActive(true);
  SaveScreenshot(png);
}

}  // namespace qiluan
