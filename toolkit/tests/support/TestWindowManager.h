// A window manager (openbox) on the test display for the life of the object, so that windows
// take the keyboard focus as they do on a desktop; nothing starts when none is installed.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

extern char** environ;

class TestWindowManager {
 public:
  TestWindowManager() {
    char name[] = "openbox";
    char* argv[] = {name, nullptr};
    if (posix_spawnp(&pid_, "openbox", nullptr, nullptr, argv, environ) != 0) pid_ = -1;
    // Time to take over the display before the first window maps.
    if (pid_ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  ~TestWindowManager() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  TestWindowManager(const TestWindowManager&) = delete;
  TestWindowManager& operator=(const TestWindowManager&) = delete;

  bool Running() const { return pid_ > 0; }

 private:
  pid_t pid_ = -1;
};
