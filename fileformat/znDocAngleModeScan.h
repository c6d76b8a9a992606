// The angle mode a figure file was saved in, read ahead of its load, and the choice between that
// mode and the program's own.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>

// The mode the math_properties of the file's settings section of category 16 record: 0 radians,
// 1 degrees. Nothing else of the file is read.
class znDocAngleModeScan {
 public:
  // Whether the bytes parsed; found and mode tell what they record, found false after a failure.
  bool ScanBuffer(const void* bytes, std::size_t count);
  // A compressed file is inflated first, under the reader's cap; an unreadable file fails.
  bool ScanFile(const std::filesystem::path& path, bool compressed);

  bool found = false;
  int mode = 0;
};

// The user's standing answers: whether to take the file's mode, and whether to ask at all.
struct znFileAngleModeAnswers {
  bool changeToFileMode = false;
  bool dontAskAgain = false;
};

// What one asking gave: the choice, and whether to keep making it without asking.
struct znFileAngleModeChoice {
  bool changeToFileMode = false;
  bool always = false;
};

// Whether the program ends in the file's mode. Equal modes ask nothing and answer true.
// Otherwise a standing don't-ask answer decides; else ask is called, where nothing back (the
// question cancelled) keeps the program's mode, and a choice becomes the standing answer, made
// permanent when it says always. Taking the file's mode makes that the standing answer too.
// Switching the program and storing the answers are the caller's.
bool ResolveFileAngleMode(int fileMode, int programMode, znFileAngleModeAnswers& answers,
                          const std::function<std::optional<znFileAngleModeChoice>()>& ask);
