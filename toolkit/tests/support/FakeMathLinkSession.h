// The fake MathLink library's surroundings for a test: its record file and answer chosen
// through the environment, and program files made with mkstemp, removed at the end.
#pragma once

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

class FakeMathLinkSession {
 public:
  FakeMathLinkSession() {
    log_ = MakeFile("mathlink-calls-", false);
    setenv("QUIRELLE_FAKE_MATHLINK_LOG", log_.c_str(), 1);
    unsetenv("QUIRELLE_FAKE_MATHLINK_FAIL");
    setenv("QUIRELLE_FAKE_MATHLINK_REPLY", "failed", 1);
  }
  ~FakeMathLinkSession() {
    unsetenv("QUIRELLE_FAKE_MATHLINK_LOG");
    unsetenv("QUIRELLE_FAKE_MATHLINK_FAIL");
    unsetenv("QUIRELLE_FAKE_MATHLINK_REPLY");
    for (const std::string& file : made_) unlink(file.c_str());
  }
  FakeMathLinkSession(const FakeMathLinkSession&) = delete;
  FakeMathLinkSession& operator=(const FakeMathLinkSession&) = delete;

  // A new empty file in the temporary folder whose name starts with `prefix`; "" on failure.
  std::string MakeFile(const std::string& prefix, bool executable) {
    const char* folder = getenv("TMPDIR");
    std::string pattern =
        std::string(folder && *folder ? folder : "/tmp") + "/" + prefix + "XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) return "";
    if (executable) fchmod(fd, 0700);
    close(fd);
    made_.emplace_back(name.data());
    return made_.back();
  }
  // The record so far, one JSON object a line.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::ifstream in(log_);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // The names of the calls recorded so far, in order.
  std::vector<std::string> Calls() const {
    std::vector<std::string> names;
    for (const std::string& line : Lines()) {
      const std::string key = "{\"call\": \"";
      if (line.rfind(key, 0) != 0) continue;
      names.push_back(line.substr(key.size(), line.find('"', key.size()) - key.size()));
    }
    return names;
  }
  void Clear() const { std::ofstream(log_, std::ios::trunc); }
  const std::string& LogPath() const { return log_; }

 private:
  std::string log_;
  std::vector<std::string> made_;
};
