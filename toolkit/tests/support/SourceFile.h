// Finds a file of the checkout for a test, and fails the test naming the file when it is missing.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

// The checkout is QUIRELLE_SOURCE_DIR when set, else two folders above the test program
// (build/<configuration>/), as scripts/test lays it out.
inline std::filesystem::path SourceRoot() {
  namespace fs = std::filesystem;
  if (const char* root = std::getenv("QUIRELLE_SOURCE_DIR"); root && *root) return root;
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::current_path() / ".." / ".." : program.parent_path() / ".." / "..";
}

// Sets path to the checkout's file at relative; a failure names the file and where it was sought.
inline ::testing::AssertionResult SourceFile(const std::string& relative, std::string& path) {
  const std::filesystem::path root = SourceRoot();
  const std::filesystem::path found = root / relative;
  std::error_code error;
  if (std::filesystem::exists(found, error)) {
    path = found.lexically_normal().string();
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "missing source file " << relative << ": looked for " << found.string()
         << (std::getenv("QUIRELLE_SOURCE_DIR") ? " (QUIRELLE_SOURCE_DIR)"
                                                : " (set QUIRELLE_SOURCE_DIR to the checkout)");
}
