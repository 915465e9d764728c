#include "FrameWork/tools/AudioManager.h"

#include "base/TypeOf.h"
#include "platform/Nrbf.h"
#include "support/PackageTest.h"

namespace qiluan {
namespace {

constexpr int ClipCount = 12;

std::string PathOf(int id) { return fmt::format("Assets/{}.wav", id); }

struct AudioManagerTest : PackageTest {
  void SetUp() override {
    AudioDataConfig table;
    for (int id = 0; id < ClipCount; ++id) {
      table.DataMap.push_back({.Id = id, .LoadPath = PathOf(id)});
      AddAsset("sound", PathOf(id));
    }
    AddAsset("tables", "Assets/FrameWork/Res/Data/GameDataBinaryConfig/AudioDataConfig.bytes",
             WriteNrbf(View::Of(table)));
    Install();
    audio.Init(host, nullptr);
    EXPECT_THAT(errors.Take(), testing::ElementsAre("bgmAudioSource is null"));
  }

  Handle<AudioSource> source = Node::Create("btnAudio", host)->AddComponent<AudioSource>();
  AudioManager& audio = AudioManager::Instance();
};

TEST_F(AudioManagerTest, TenClipsAreKeptAndAllGoBackInTheEnd) {
  audio.PlayBtn(0);
  const Handle<AudioClip> first = source->clip;
  for (int id = 0; id < ClipCount; ++id) audio.PlayBtn(id);
  EXPECT_EQ(References(PathOf(9)), 1);
  EXPECT_EQ(References(PathOf(10)), -1);

  audio.PlayBtn(0);
  EXPECT_EQ(source->clip, first);
  EXPECT_TRUE(source->IsStarted());

  AudioClipManager::Instance().Dispose();
  audio.Dispose();
  for (int id = 0; id < ClipCount; ++id) EXPECT_EQ(References(PathOf(id)), -1) << id;
}

TEST_F(AudioManagerTest, WhatCannotBeDoneIsLeft) {
  audio.PlayBtn(1);
  audio.PlayBtn(99);
  EXPECT_FALSE(source->IsStarted());
  EXPECT_FALSE(source->clip);

  audio.PlayBgm(2);
  audio.StopBgm();
  audio.SetBeiJingAu(1);
  EXPECT_EQ(References(PathOf(2)), -1);

  for (const float volume : {0.0f, 1.5f, -0.1f, NAN}) audio.SetAnNiuAu(volume);
  EXPECT_EQ(source->volume, 0);
}

}  // namespace
}  // namespace qiluan
