#pragma once

#include <filesystem>

#include "engine/Engine.h"

namespace qiluan {

/// Where a client keeps and finds its files, and what drives it.
struct ClientOptions {
  std::filesystem::path dataFolder;     ///< The player's files; empty for the user's usual folder.
  std::filesystem::path packageFolder;  ///< The packed content; empty for the one that was built with the program.
  std::filesystem::path settingsFile;   ///< Empty for the built-in settings.
  EngineOptions engine;
};

/// One run of the game, for the program, the scenario driver, tests and benchmarks alike. Its owner steps the engine.
class Client {
 public:
  /// Prepares the engine, the folders, the settings and the wiring; the settings can still be changed until `Start`.
  explicit Client(ClientOptions options);
  ~Client();

  /// Loads the start scene, whose root object starts everything. Throws, saying what to do, without a package.
  void Start();
  /// Throws when the start-up, which goes on over many frames, has failed and asked to quit.
  void CheckStart() const;
  /// Destroys the scene, at which the root object shuts the managers down in order. They can be looked at afterwards.
  void Shutdown();

  Engine& GetEngine() { return engine_; }

 private:
  Engine engine_;
};

}  // namespace qiluan
