// A temporary folder for the life of a test, removed with what it holds.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

class TemporaryFolder {
 public:
  TemporaryFolder() {
    char folder[] = "/tmp/quirelle-test-XXXXXX";
    if (mkdtemp(folder)) path_ = folder;
  }
  ~TemporaryFolder() {
    if (!path_.empty()) std::system(("rm -rf '" + path_ + "'").c_str());
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

  // Writes the bytes as the whole content of the file.
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(File(name), std::ios::binary);
    out << bytes;
  }
  // The whole content of the file, empty when it is missing.
  std::string Read(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  std::string path_;
};
