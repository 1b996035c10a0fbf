#pragma once

// Runs a test under a C locale whose numbers have a decimal comma, as a
// German desktop's do (Qt takes the C locale from the environment at start).
// The locale is de_DE.UTF-8 where the system has it (scripts/install-deps.sh
// --test makes it); otherwise it is made in the test's own folder with
// localedef, from the system's German sources or, without them, from the
// small decimal-comma source beside this file, and found through LOCPATH.
// Active() is true only when printf really writes "1,5": a test must fail,
// not pass, when no such locale could be set.

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TempDir.h"

extern char** environ;

namespace orbisal::testing {

class DecimalCommaLocale {
 public:
  // Where the locale may come from, tried in this order.
  enum class From { kSystem, kGermanSources, kOwnSource };

  explicit DecimalCommaLocale(From first = From::kSystem) {
    if (first == From::kSystem && Set(LC_ALL, "de_DE.UTF-8")) return;
    // Made here: the folder is this test's alone, so tests in parallel do
    // not meet.
    const std::filesystem::path made = folder_.path() / "locales";
    std::filesystem::create_directories(made);
    setenv("LOCPATH", made.c_str(), 1);
    locpathSet_ = true;
    if (first != From::kOwnSource && Localedef({"-i", "de_DE", "-f", "UTF-8", (made / "de_DE.UTF-8").string()}) &&
        Set(LC_ALL, "de_DE.UTF-8"))
      return;
    const std::string own = std::string(ORBISAL_TEST_SUPPORT) + "/locale/decimal-comma";
    if (Localedef({"-c", "-i", own + ".src", "-f", own + ".charmap", (made / "decimal-comma").string()}))
      Set(LC_NUMERIC, "decimal-comma");
  }
  ~DecimalCommaLocale() {
    std::setlocale(LC_ALL, "C");
    if (locpathSet_) unsetenv("LOCPATH");
  }
  DecimalCommaLocale(const DecimalCommaLocale&) = delete;
  DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

  bool Active() const { return active_; }
  const std::string& Name() const { return name_; }

 private:
  bool Set(int category, const char* name) {
    if (!std::setlocale(category, name)) return false;
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 1.5);
    active_ = std::string(text) == "1,5";
    if (active_) name_ = name;
    return active_;
  }

  // localedef by argument vector; true when it wrote the locale (it warns,
  // and with -c answers 1, for categories the small source leaves out).
  static bool Localedef(const std::vector<std::string>& arguments) {
    std::vector<std::string> words{"localedef"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "localedef", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return false;
    std::error_code ec;
    return WEXITSTATUS(status) <= 1 && std::filesystem::exists(words.back() + "/LC_NUMERIC", ec);
  }

  TempDir folder_;
  bool locpathSet_ = false;
  bool active_ = false;
  std::string name_;
};

}  // namespace orbisal::testing
