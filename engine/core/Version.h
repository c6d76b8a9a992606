// A version's three numbers (major, minor, build) and their text, joined by full stops.
#pragma once

#include <string>

struct Version {
  int major;
  int minor;
  int build;
};

inline std::wstring FormatVersion(const Version& version) {
  return std::to_wstring(version.major) + L"." + std::to_wstring(version.minor) + L"." +
         std::to_wstring(version.build);
}
