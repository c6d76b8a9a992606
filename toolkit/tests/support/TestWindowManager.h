// A window manager (openbox) on the test display for the life of the object, so that windows
// take the keyboard focus as they do on a desktop; nothing starts when none is installed or the
// display has one already (the GUI test launcher's).
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string_view>
#include <thread>

extern char** environ;

class TestWindowManager {
 public:
  TestWindowManager() {
    if (DisplayHasManager()) {
      running_ = true;
      return;
    }
    char name[] = "openbox";
    char* argv[] = {name, nullptr};
    if (posix_spawnp(&pid_, "openbox", nullptr, nullptr, argv, environ) != 0) {
      pid_ = -1;
      return;
    }
    // Windows mapped before the manager owns the display never get the focus: wait until it
    // announces itself, however loaded the machine is.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!(running_ = DisplayHasManager()) && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ~TestWindowManager() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  TestWindowManager(const TestWindowManager&) = delete;
  TestWindowManager& operator=(const TestWindowManager&) = delete;

  bool Running() const { return running_; }

 private:
  // The root window's supporting-manager property, as EWMH managers set it.
  static bool DisplayHasManager() {
    FILE* pipe = popen("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null", "r");
    if (!pipe) return false;
    char line[256] = {};
    const bool found = fgets(line, sizeof line, pipe) != nullptr &&
                       std::string_view(line).find("window id") != std::string_view::npos;
    pclose(pipe);
    return found;
  }

  pid_t pid_ = -1;
  bool running_ = false;
};
