// The base of the generators of fresh symbol names, and the one installed for the whole process.
#pragma once

#include <atomic>

#include "engine/core/ZQName.h"

// The constraint engine installs its own generator before it solves (and before the mechanics
// rebuild), so that the intermediate variables the algebra engine introduces by itself get
// names no figure symbol has; without one they number themselves.
class NameGenerator {
 public:
  NameGenerator() = default;
  NameGenerator(const NameGenerator&) = delete;
  NameGenerator& operator=(const NameGenerator&) = delete;
  // Uninstalls this generator when it is the installed one, so no dangling pointer remains.
  virtual ~NameGenerator();

  // The next fresh name.
  virtual ZQName NewName() = 0;

  // The installed generator, or null.
  static NameGenerator* Installed() { return installed_.load(std::memory_order_acquire); }
  // Installs the generator; null uninstalls.
  static void Install(NameGenerator* generator) {
    installed_.store(generator, std::memory_order_release);
  }

 private:
  // Atomic because background evaluations read it while the GUI thread's solve installs one.
  static inline std::atomic<NameGenerator*> installed_{nullptr};
};
