#include "platform/files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace parlemo {
namespace {

// Sets a variable, or unsets it for nothing, and puts it back as it was.
class Variable {
public:
  Variable(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* was = std::getenv(name)) was_ = was;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;
  ~Variable() {
    if (was_) {
      setenv(name_, was_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

private:
  const char* name_;
  std::optional<std::string> was_;
};

// A folder given by a relative path would move with the folder that the program is started from, so it
// counts as none.
TEST(UserFolders, AreTakenFromTheEnvironmentByTheirFullPathsOnly) {
  using Folders = std::pair<std::string, std::string>;
  const std::tuple<std::optional<std::string>, std::optional<std::string>, Folders> cases[] = {
      {"/home/u", std::nullopt, {"/home/u", "/home/u/.config"}},
      {"/home/u", "/xdg", {"/home/u", "/xdg"}},
      {"/home/u", "relative", {"/home/u", "/home/u/.config"}},
      {"/home/u", "", {"/home/u", "/home/u/.config"}},
      {std::nullopt, std::nullopt, {"", ""}},
      {"", "relative", {"", ""}},
      {"relative", "/xdg", {"", "/xdg"}},
  };
  for (const auto& [home, config, expected] : cases) {
    const Variable homeSet("HOME", home);
    const Variable configSet("XDG_CONFIG_HOME", config);
    const UserFolders folders = userFolders();
    EXPECT_EQ(Folders(folders.home, folders.config), expected)
        << home.value_or("(unset)") << " " << config.value_or("(unset)");
  }
}

}  // namespace
}  // namespace parlemo
