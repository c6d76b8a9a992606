// The MathLink library's entry points, resolved at run time from the file the user named, so
// that the program builds and runs without the kit and uses it where it is installed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <wx/string.h>

#include "toolkit/MathLinkTypes.h"

class wxDynamicLibrary;

// The calls the program makes, with the library's C calling conventions.
struct MathLinkCalls {
  MathLinkEnv (*initialize)(void* parameters) = nullptr;
  MathLinkHandle (*openArgv)(MathLinkEnv env, char** first, char** last, int* error) = nullptr;
  int (*connect)(MathLinkHandle link) = nullptr;
  int (*newPacket)(MathLinkHandle link) = nullptr;
  int (*putFunction)(MathLinkHandle link, const char* name, int count) = nullptr;
  int (*endPacket)(MathLinkHandle link) = nullptr;
  int (*flush)(MathLinkHandle link) = nullptr;
  void (*close)(MathLinkHandle link) = nullptr;
  void (*deinitialize)(MathLinkEnv env) = nullptr;
  int (*ready)(MathLinkHandle link) = nullptr;
  int (*error)(MathLinkHandle link) = nullptr;
  int (*putString)(MathLinkHandle link, const char* text) = nullptr;
  // Writes the character's bytes at *cursor, advances it and gives their count.
  long (*convertCharacter)(unsigned long character, unsigned char** cursor) = nullptr;
  int (*getNext)(MathLinkHandle link) = nullptr;
  int (*getString)(MathLinkHandle link, const char** text) = nullptr;
  void (*disownString)(MathLinkHandle link, const char* text) = nullptr;
  int (*getArgCount)(MathLinkHandle link, int* count) = nullptr;
};

// The library's published token codes.
enum class MathLinkToken : int {
  kError = 0,
  kString = 34,
  kSymbol = 35,
  kReal = 42,
  kInteger = 43,
  kFunction = 70,
};

class MathLinkLibrary {
 public:
  // Every call set; a library built from them is complete.
  explicit MathLinkLibrary(const MathLinkCalls& calls);
  ~MathLinkLibrary();

  // The library at `path` (absolute, an existing regular file) with all its entry points;
  // null when it cannot be loaded or lacks one of them.
  static std::unique_ptr<MathLinkLibrary> Load(const wxString& path);
  // The names the program resolves, in the order of MathLinkCalls.
  static const std::vector<std::string>& EntryPointNames();

  const MathLinkCalls& Calls() const { return calls_; }

 private:
  MathLinkCalls calls_;
  std::unique_ptr<wxDynamicLibrary> library_;
};
