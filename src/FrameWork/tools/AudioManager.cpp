/*
 * Plays sounds on two sources and recycles their clips through a small cache. A play first hands
 * the source's former clip back, then finds the table row and takes the clip from the cache or
 * loads it. The path stored beside a clip is the key under which it goes back. Init has to come
 * first, since play and volume calls do nothing on a null source.
 */
#include "FrameWork/tools/AudioManager.h"

#include "FrameWork/res/ResourceManager.h"
#include "base/Log.h"

namespace qiluan {
namespace {

Handle<AudioSource> FindSource(const Handle<Node>& root, std::string_view child) {
  const Handle<Node> node = root ? root->Find(child) : nullptr;
  const Handle<AudioSource> source = node ? node->GetComponent<AudioSource>() : nullptr;
  if (!source) LogError("{}Source is null", child);
  return source;
}

void Unload(const Handle<AudioSource>& source, Handle<AudioClip>& clip, const std::string& path) {
  if (source) {
    source->Stop();
    source->clip = nullptr;
  }
  // The exchange clears the caller's handle, so a second unload can't recycle the same clip twice.
  if (clip) AudioClipManager::Instance().RecycleAudio(std::exchange(clip, nullptr), path);
}

void Play(int id, const Handle<AudioSource>& source, Handle<AudioClip>& clip, std::string& path) {
  if (!source) return;
  // Must precede the assignment of path below, as the old clip goes back under its old path.
  Unload(source, clip, path);
  const AudioData* row = AudioDataManager::Instance().FindRow(id);
  if (!row) return;
  clip = AudioClipManager::Instance().GetAudioClip(row->LoadPath);
  if (!clip) return;
  path = row->LoadPath;
  source->clip = clip;
  source->Play();
}

void SetVolume(const Handle<AudioSource>& source, float volume) {
  // NaN fails both comparisons and is ignored too.
  if (source && volume >= 0 && volume <= 1) source->volume = volume;
}

}  // namespace

Handle<AudioClip> AudioClipManager::GetAudioClip(const std::string& path) {
  // Extracting takes the clip out of the cache, so it is never handed to two callers from there.
  if (const auto kept = audioClipDic.extract(path); kept && kept.mapped()) return kept.mapped();
  return ResourceManager::Instance().LoadResource<AudioClip>(path);
}

void AudioClipManager::RecycleAudio(Handle<AudioClip> clip, const std::string& path) {
  if (!clip) return;
  const bool hasRoom = !disposed_ && !path.empty() && std::ssize(audioClipDic) < maxCount;
  // A second clip under a path that is already kept is released, as is one that finds ten kept.
  if (!hasRoom || !audioClipDic.try_emplace(path, clip).second) ResourceManager::Instance().ReleaseResource(clip, true);
}

void AudioClipManager::Dispose() {
  disposed_ = true;
  // The map is emptied before the loop, and disposed_ is already set, so RecycleAudio releases
  // each clip instead of keeping it again.
  for (const auto& [path, clip] : std::exchange(audioClipDic, {})) RecycleAudio(clip, path);
}

void AudioManager::Init(Handle<Node> root, Handle<Component> host) {
  mono = host;
  audioRootTF = root;
  bgmAudioSource = FindSource(root, "bgmAudio");
  btnAudioSource = FindSource(root, "btnAudio");
}

void AudioManager::Dispose() {
  Unload(bgmAudioSource, acBgm, pathBgm);
  Unload(btnAudioSource, acBtn, pathBtn);
}

void AudioManager::PlayBgm(int id) { Play(id, bgmAudioSource, acBgm, pathBgm); }

void AudioManager::PlayBtn(int id) { Play(id, btnAudioSource, acBtn, pathBtn); }

void AudioManager::StopBgm() {
  if (bgmAudioSource) bgmAudioSource->Stop();
}

void AudioManager::SetBeiJingAu(float volume) { SetVolume(bgmAudioSource, volume); }

void AudioManager::SetAnNiuAu(float volume) { SetVolume(btnAudioSource, volume); }

}  // namespace qiluan
