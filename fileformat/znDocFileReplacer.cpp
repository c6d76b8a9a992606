// Replaces a file as a whole or not at all: the new bytes go to a temporary file beside the
// target, which a rename puts in the target's place only when every write, the sync and the
// close succeeded.
#include "fileformat/znDocFileReplacer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {
namespace znDocFileReplacerSteps {

// Ties one temporary file to one target through three members: the open descriptor, the temporary
// path and the stream that writes to the descriptor. The constructor sets them, the caller writes
// through the stream, and Commit or Abandon ends their use. An empty path or a descriptor of -1
// means there is nothing left to clean up, so Abandon can run repeatedly, including from the
// destructor after a Commit. Error texts are taken before Abandon, whose own system calls may
// change errno.
std::wstring ErrnoText(const wchar_t* step) {
  const std::string text = std::strerror(errno);
  return std::wstring(step) + L": " + std::wstring(text.begin(), text.end());
}

// The mask can be read only by setting it, so it is set to 0 and put back. A mask of 022 gives
// 0644.
mode_t UsualMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace znDocFileReplacerSteps
}  // namespace

// Borrows the descriptor, which the replacer closes. The failed flag is separate from the stream's
// own error state, so resetting that state does not hide a lost write from Commit.
class znDocFileReplacer::FdStream : public wxOutputStream {
 public:
  explicit FdStream(int fd) : fd_(fd) {}
  bool failed = false;

 protected:
  size_t OnSysWrite(const void* buffer, size_t size) override {
    if (failed) {
      m_lasterror = wxSTREAM_WRITE_ERROR;
      return 0;
    }
    const char* bytes = static_cast<const char*>(buffer);
    size_t done = 0;
    // A write may take fewer bytes than offered: if 6 of 10 are taken, the next call offers the 4
    // from offset 6.
    while (done < size) {
      const ssize_t written = ::write(fd_, bytes + done, size - done);
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) {
        failed = true;
        m_lasterror = wxSTREAM_WRITE_ERROR;
        return done;
      }
      done += static_cast<size_t>(written);
    }
    return done;
  }

 private:
  int fd_;
};

znDocFileReplacer::znDocFileReplacer(const std::filesystem::path& target) : target_(target) {
  using namespace znDocFileReplacerSteps;
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  // Being in the target's folder keeps the later rename within one file system. mkstemp overwrites
  // the six X's in place, hence the writable, null-terminated copy.
  std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  fd_ = mkstemp(name.data());
  if (fd_ < 0) {
    failure_ = ErrnoText(L"cannot create a temporary file");
    return;
  }
  temporary_ = std::filesystem::path(name.data());
  stream_ = std::make_unique<FdStream>(fd_);
}

znDocFileReplacer::~znDocFileReplacer() {
  Abandon();
}

wxOutputStream* znDocFileReplacer::Stream() const {
  return stream_.get();
}

void znDocFileReplacer::Abandon() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!temporary_.empty()) {
    ::unlink(temporary_.c_str());
    temporary_.clear();
  }
  stream_.reset();
}

bool znDocFileReplacer::Commit() {
  using namespace znDocFileReplacerSteps;
  if (!stream_ || fd_ < 0) {
    if (failure_.empty()) failure_ = L"nothing to commit";
    return false;
  }
  if (stream_->failed || !stream_->IsOk()) {
    failure_ = L"a write failed";
    Abandon();
    return false;
  }
  if (::fsync(fd_) != 0) {
    failure_ = ErrnoText(L"cannot sync");
    Abandon();
    return false;
  }
  struct stat old {};
  // mkstemp creates the file for its owner alone, so the mode must be set explicitly.
  const mode_t mode = ::stat(target_.c_str(), &old) == 0 ? (old.st_mode & 07777) : UsualMode();
  if (::fchmod(fd_, mode) != 0) {
    failure_ = ErrnoText(L"cannot set the permissions");
    Abandon();
    return false;
  }
  // Forgotten before closing, so that Abandon cannot close the same number twice.
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) {
    failure_ = ErrnoText(L"cannot close");
    Abandon();
    return false;
  }
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    failure_ = ErrnoText(L"cannot replace the file");
    Abandon();
    return false;
  }
  temporary_.clear();
  stream_.reset();
  // The rename itself reaches the disk with the folder.
  std::filesystem::path folder = target_.parent_path();
  if (folder.empty()) folder = ".";
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}
