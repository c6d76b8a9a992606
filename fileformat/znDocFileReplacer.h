// Replaces a file as a whole or not at all: the new bytes go to a temporary file beside the
// target, which a rename puts in the target's place only when every write, the sync and the
// close succeeded.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <wx/stream.h>

class znDocFileReplacer {
 public:
  // Creates the temporary file at once; Stream() is null and Failure() says why when it could
  // not be created.
  explicit znDocFileReplacer(const std::filesystem::path& target);
  // Without a successful Commit the temporary file is removed and the target left as it was.
  ~znDocFileReplacer();
  znDocFileReplacer(const znDocFileReplacer&) = delete;
  znDocFileReplacer& operator=(const znDocFileReplacer&) = delete;

  // Every write is checked: a failed one leaves the stream in error for good.
  wxOutputStream* Stream() const;
  // Syncs, gives the file the old file's permission bits (a new file the usual ones), closes and
  // renames it over the target; false, with the target untouched, when any step or an earlier
  // write failed.
  bool Commit();
  const std::wstring& Failure() const { return failure_; }
  const std::filesystem::path& TemporaryPath() const { return temporary_; }

 private:
  class FdStream;
  void Abandon();

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  std::unique_ptr<FdStream> stream_;
  int fd_ = -1;
  std::wstring failure_;
};
