// Runs an outside program and hands back its status and output; work folders for its files.
#pragma once

#include <string>
#include <vector>

struct ProgramRun {
  // The exit status; -1 when the program could not be started (missing) or was killed.
  int status = -1;
  // What it wrote to its output and error streams, in order.
  std::string output;
};

// The text as the outside programs read it.
std::string ToUtf8(const std::wstring& text);
// Bytes as lowercase hex digits, two a byte: how the round-trip programs print a string.
std::string HexBytes(const std::string& bytes);

// A new empty folder below the system's temporary folder (mkdtemp); removed by RemoveFolder.
std::string MakeWorkFolder();
void RemoveFolder(const std::string& folder);
void WriteTextFile(const std::string& path, const std::string& text);
// The checkout's file at the relative path: under QUIRELLE_SOURCE_DIR when set, else two folders
// above the test program (build/<configuration>/), as scripts/test lays it out.
std::string CheckoutFile(const std::string& relative);
// Runs the command (no shell); paths in it are absolute.
ProgramRun RunProgram(const std::vector<std::string>& command);

// The programs of the list that cannot be run, named in one text; empty when all can. A name
// with a slash is that file; "sympy" is sympy's Mathematica reader under /usr/bin/python3.
std::string MissingConsumers(const std::vector<std::string>& programs);
// Set only where a machine lacks the consumers on purpose; CI never sets it.
bool SkipMissingConsumers();

// A consumer test fails naming what is missing, and skips only under QUIRELLE_SKIP_CONSUMERS.
#define QUIRELLE_REQUIRE_CONSUMERS(...)                                   \
  do {                                                                    \
    const std::string quirelle_missing = MissingConsumers({__VA_ARGS__}); \
    if (!quirelle_missing.empty()) {                                      \
      if (SkipMissingConsumers()) GTEST_SKIP() << quirelle_missing;       \
      FAIL() << quirelle_missing;                                         \
    }                                                                     \
  } while (false)
