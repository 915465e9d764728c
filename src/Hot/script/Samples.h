#pragma once

#include <functional>
#include <string>

#include "base/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"

// Classes for trying out the script host and templates. No game code uses them.

namespace qiluan {

using TestDelegateMeth = std::function<void(int)>;

/// The base class that a script can derive from through `InHerinstanceAdapter`.
class TestClassBaseAAA {
 public:
  virtual ~TestClassBaseAAA() = default;

  virtual int Value() { return 0; }
  virtual void TestVirtual(const std::string& str) { LogInfo("Test vir str={}", str); }
};

/// A second base class, which has no adaptor.
class TestClassBase {
 public:
  virtual ~TestClassBase() = default;

  virtual int Value() { return 0; }
  virtual void SetValue(int) {}
  virtual void TestVirtual(const std::string& str) { LogInfo("!! TestClassBase.TestVirtual, str = {}", str); }
};

struct TestClassBB {};
struct ScriptRuntimeTest {};

struct TestConfigTable {
  void TestLoadConfig() {}
};

/// A call for the script to test the bindings (BangDing) with.
struct TestCallBangDing {
  static float RunTestA(float a, float b) { return a + b; }
};

/// Logs an error when its button is clicked.
class TesA : public Component {
 public:
  Handle<Button> btn;
  DESCRIBE(TesA, (Component), btn)

 private:
  void Start() override {
    btn->onClick.Add(this, [] { LogError("6666"); });
  }
  void OnDisable() override {
    if (btn) btn->onClick.Clear();
  }
};

struct TestLoad : Component {
  DESCRIBE(TestLoad, (Component))
};

struct TestMap : Component {
  DESCRIBE(TestMap, (Component))
};

/// Keeps its node facing the way a camera faces.
class UILookTest : public Component {
 public:
  Handle<Camera> camera;
  DESCRIBE(UILookTest, (Component), camera)

 private:
  void Update() override { GetNode().SetRotation(glm::quatLookAtLH(camera->GetNode().Forward(), Vector3(0, 1, 0))); }
};

}  // namespace qiluan
