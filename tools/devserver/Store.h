#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace qiluan::devserver {

/// The server's SQLite database: the accounts, and the named records of each user. Failures throw.
class Store {
 public:
  static constexpr int FirstUserId = 100001;

  struct Account {
    int userId = 0;
    std::string salt;
    std::string passwordHash;
  };

  explicit Store(const std::filesystem::path& file);

  /// Keeps all that `work` writes or, when it throws, nothing.
  void Transact(const std::function<void()>& work);

  std::optional<Account> FindAccount(const std::string& name);
  bool HasUser(int userId);
  /// Gives the new user's id.
  int AddAccount(const std::string& name, const std::string& salt, const std::string& passwordHash);

  std::optional<std::string> ReadRecord(int userId, const std::string& name);
  void WriteRecord(int userId, const std::string& name, const std::string& json);

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace qiluan::devserver
