/*
 * Runs a scene change as a routine on the host given to Init, which must therefore come before
 * LoadScene. The routine clears the caches, passes through the empty scene and then loads the
 * wanted one, reporting through the counter and the events.
 */
#include "FrameWork/core/GameSceneManager.h"

#include <utility>

#include "FrameWork/res/ObjectManager.h"
#include "FrameWork/res/ResourceManager.h"
#include "FrameWork/ui/UIManagerTools.h"
#include "base/Numbers.h"
#include "engine/assets/SceneLoad.h"

namespace qiluan {

void GameSceneManager::Init(Handle<Component> host) {
  host_ = std::move(host);
  LogInfo("场景加载管理者初始化完毕......");
}

void GameSceneManager::LoadScene(std::string sceneName) {
  loadProgressBarNumber = 0;
  UIManagerTools::Instance().OpenLoadingPanel();
  host_->StartRoutine(LoadSceneIE(std::move(sceneName)));
}

void GameSceneManager::ClearCache() {
  ObjectManager::Instance().ClearCache();
  ResourceManager::Instance().ClearCache();
}

Routine GameSceneManager::LoadSceneIE(std::string sceneName) {
  OnLoadStartCallBack.Raise();
  ClearCache();
  const Ref<SceneLoad> empty = LoadSceneAsync("Empty");
  while (empty && !empty->isDone) co_await NextFrame();

  loadProgressBarNumber = 0;
  const Ref<SceneLoad> load = LoadSceneAsync(sceneName);
  if (!load || load->isDone) co_return;
  load->allowSceneActivation = false;

  int target = 0;
  while (load->progress < SceneLoad::ReadyProgress) {
    target = TruncateToInt(load->progress * 100);
    OnLoadProBarChange.Raise(target);
    co_await NextFrame();
  }
  // The counter climbs by one a frame to the last percentage sampled: a target of 40 takes 40
  // frames. Activation stays withheld meanwhile. If the load was ready at the first look, target
  // is 0 and this loop is skipped.
  while (loadProgressBarNumber < target) {
    ++loadProgressBarNumber;
    co_await NextFrame();
  }

  loadProgressBarNumber = 100;
  OnLoadProBarChange.Raise(100);
  load->allowSceneActivation = true;
  OnLoadFinishedCallBack.Raise();
}

}  // namespace qiluan
