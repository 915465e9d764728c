#pragma once

#include <map>
#include <string>
#include <vector>

#include "FrameWork/data/Table.h"
#include "base/NamedConstants.h"
#include "base/Singleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"

namespace qiluan {

/// Rows of the sound table.
// clang-format off
NAMED_CONSTANTS(sound,
  (Music, 16000),
  (Click, 16002),
  (Close, 16003),
  (Reward, 16005),
  (TreasureTree, 16006),
  (Blow, 16007))
// clang-format on

/// One sound.
struct AudioData : TableRow {
  int Id = 0;
  std::string Name;
  int Type = 0;
  std::string LoadPath;
  DESCRIBE(AudioData, (), Id, Name, Type, LoadPath)
};

struct AudioDataConfig : ExcelBase {
  std::vector<AudioData> DataMap;
  DESCRIBE(AudioDataConfig, (), DataMap)
};

class AudioDataManager : public TableManager<AudioDataManager, &AudioDataConfig::DataMap, &AudioData::Id> {};

/// Keeps a few clips loaded between two plays.
class AudioClipManager : public Singleton<AudioClipManager> {
 public:
  /// The caller holds the clip until it recycles it. None when it doesn't load.
  Handle<AudioClip> GetAudioClip(const std::string& path);
  void RecycleAudio(Handle<AudioClip> clip, const std::string& path);
  /// Releases the kept clips, and from now on each one that comes back.
  void Dispose();

  static constexpr int maxCount = 10;
  std::map<std::string, Handle<AudioClip>> audioClipDic;

 private:
  bool disposed_ = false;
};

/// Plays the music (Bgm) and one button sound (Btn) at a time, each by its id in the sound table.
class AudioManager : public Singleton<AudioManager> {
 public:
  /// The sources are on the root's children "bgmAudio" and "btnAudio".
  void Init(Handle<Node> root, Handle<Component> host);
  void Dispose();

  // An unknown id silences the source.
  void PlayBgm(int id);
  void PlayBtn(int id);
  void StopBgm();

  // The volumes of the music, the buttons and the effects. One outside 0 to 1 is ignored.
  void SetBeiJingAu(float volume);
  void SetAnNiuAu(float volume);
  void SetEffectAu(float /*volume*/) {}

  Handle<Component> mono;
  Handle<Node> audioRootTF;
  Handle<AudioSource> bgmAudioSource;
  Handle<AudioSource> btnAudioSource;
  Handle<AudioClip> acBgm;
  std::string pathBgm;
  Handle<AudioClip> acBtn;
  std::string pathBtn;
  DESCRIBE(AudioManager, (), bgmAudioSource, btnAudioSource, pathBgm, pathBtn)
};

}  // namespace qiluan
