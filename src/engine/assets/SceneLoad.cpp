#include "engine/assets/SceneLoad.h"

#include "base/Error.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"

namespace qiluan {
namespace {

Handle<Template> FindScene(std::string_view name) {
  const auto scene = Resources::Load<Template>(fmt::format("Scenes/{}", name));
  if (!scene) throw Error("there is no scene \"{}\"", name);
  return scene;
}

void ReplaceScene(const Template& scene) {
  for (Node* root : Engine::Current().GetScene().Roots()) {
    if (!root->survivesSceneLoads) root->Destroy();
  }
  scene.InstantiateAsScene();
}

/// Takes one load through its frames, on a node of its own that ends with it.
class SceneLoader : public Component {
 public:
  Routine Run(Handle<Template> scene, Ref<SceneLoad> load) {
    for (const float progress : {0.3f, 0.6f, SceneLoad::ReadyProgress}) {
      co_await NextFrame();
      load->progress = progress;
    }
    // A load that is held and then forgotten would otherwise wait for ever.
    co_await Until([&] { return load->allowSceneActivation || load.Shared().use_count() == 1; });
    GetNode().Destroy();
    if (!load->allowSceneActivation) co_return;
    load->progress = 1;
    load->isDone = true;
    ReplaceScene(*scene);
  }
};

}  // namespace

void LoadScene(std::string_view name) { ReplaceScene(*FindScene(name)); }

Ref<SceneLoad> LoadSceneAsync(std::string_view name) {
  Handle<Template> scene;
  if (!Guarded("Loading a scene", [&] { scene = FindScene(name); })) return nullptr;

  const Handle<Node> node = Node::Create("SceneLoader");
  node->survivesSceneLoads = true;
  const auto loader = node->AddComponent<SceneLoader>();
  const auto load = MakeRef<SceneLoad>();
  loader->StartRoutine(loader->Run(scene, load));
  return load;
}

}  // namespace qiluan
