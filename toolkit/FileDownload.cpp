// Downloading a file over HTTP with a progress dialog, through the system proxy, checked
// against the MD5 digest and the size the server announced before it takes the file's place.
#include "toolkit/FileDownload.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/protocol/http.h>
#include <wx/url.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "toolkit/HttpContentLength.h"
#include "toolkit/MD5Digest.h"
#include "toolkit/ProgressServices.h"
#include "toolkit/SystemProxy.h"

namespace file_download_detail {

// Fetches one file in a single blocking call and lets it reach its target path only after the
// transfer and its digest have been checked. The constructor opens the progress dialog; Run then
// checks digest and address, connects directly or through the proxy, and settles the size limit
// from the reply. A loop passes each block to the temporary file, the digest and the dialog in
// turn. Closing, comparing the digest and renaming follow in that order. Early returns need no
// cleanup code, because the temporary file's destructor removes whatever was not renamed.
constexpr long kDownloadTimeoutSeconds = 100;
// The progress dialog moves once per this many bytes.
constexpr std::uint64_t kProgressStepBytes = 1000;

bool IsDigest(const wxString& digest) {
  if (digest.length() != 32) return false;
  for (const wxUniChar c : digest) {
    const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!hex) return false;
  }
  return true;
}

// A write may take fewer bytes than asked, so the loop moves on by what was taken: if 600 of 1000
// bytes went out, a second call sends 400. A call interrupted by a signal is repeated.
bool WriteAll(int fd, const char* bytes, std::size_t count) {
  while (count > 0) {
    const ssize_t written = ::write(fd, bytes, count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
  return true;
}

// A temporary file that is removed unless it was renamed into place.
class TemporaryDownloadFile {
 public:
  explicit TemporaryDownloadFile(const std::string& target) {
    const wxFileName name(wxString(target.c_str(), wxConvFile));
    wxString folder = name.GetPath();
    if (folder.empty()) folder = ".";
    // The temporary file sits in the target's own folder because rename cannot move a file across
    // file systems. mkstemp writes the chosen name over the six X characters, so the pattern must
    // be a writable string.
    std::string pattern =
        std::string(folder.fn_str()) + "/." + std::string(name.GetFullName().fn_str()) + ".XXXXXX";
    // mkstemp creates the file for this user alone (0600).
    fd_ = ::mkstemp(pattern.data());
    if (fd_ >= 0) path_ = pattern;
  }
  ~TemporaryDownloadFile() {
    Close();
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  TemporaryDownloadFile(const TemporaryDownloadFile&) = delete;
  TemporaryDownloadFile& operator=(const TemporaryDownloadFile&) = delete;

  int Descriptor() const { return fd_; }
  // Flushes and closes; false when the bytes may not all be on disk.
  bool Close() {
    if (fd_ < 0) return true;
    const bool synced = ::fsync(fd_) == 0;
    const bool closed = ::close(fd_) == 0;
    // Marks the descriptor as gone, so later calls from RenameTo and the destructor do not close a
    // number that may already belong to another file.
    fd_ = -1;
    return synced && closed;
  }
  bool RenameTo(const std::string& target) {
    if (!Close() || ::rename(path_.c_str(), target.c_str()) != 0) return false;
    path_.clear();
    return true;
  }

 private:
  int fd_ = -1;
  std::string path_;
};

}  // namespace file_download_detail

FileDownload::FileDownload(const wxString& title, const wxString& message, const wxString& url,
                           const wxString& path, wxInt64 expectedSize, int progressMaximum,
                           wxWindow* parent, long progressStyle)
    : progress_(
          ProgressServices::Get().Open(title, message, progressMaximum, parent, progressStyle)),
      url_(url),
      path_(path),
      expectedSize_(expectedSize) {}

FileDownload::~FileDownload() = default;

int FileDownload::Run(const wxString& expectedDigest) {
  using namespace file_download_detail;
  wxString wanted = expectedDigest;
  wanted.Trim(true).Trim(false);
  if (!IsDigest(wanted)) return kNothingUsable;

  wxURL url(url_);
  if (url.GetError() != wxURL_NOERR || url.GetScheme().Lower() != "http" ||
      url.GetServer().empty()) {
    return kNothingUsable;
  }
  const wxString server = url.GetServer();
  unsigned long port = 80;
  // The range test must come before the cast to unsigned short in the direct Connect, which would
  // turn 65616 into 80.
  if (url.HasPort() && (!url.GetPort().ToULong(&port) || port == 0 || port > 65535)) {
    return kNothingUsable;
  }
  wxString request = url.GetPath().empty() ? wxString("/") : url.GetPath();
  if (url.HasQuery()) request += "?" + url.GetQuery();

  wxHTTP http;
  http.SetTimeout(kDownloadTimeoutSeconds);
  const auto proxy = SystemProxy::ForHost(server);
  if (proxy) {
    // A proxy takes the absolute address and the server's own Host header.
    if (!http.Connect(proxy->host, proxy->port)) return kNothingUsable;
    wxString authority = server;
    if (port != 80) authority << ":" << port;
    http.SetHeader("Host", authority);
    request = "http://" + authority + request;
  } else if (!http.Connect(server, static_cast<unsigned short>(port))) {
    return kNothingUsable;
  }

  std::unique_ptr<wxInputStream> in(http.GetInputStream(request));
  if (!in || http.GetResponse() != 200) return kNothingUsable;
  const HttpContentLength length = HttpContentLength::Parse(http.GetHeader("Content-Length"));
  const bool announced = length.kind == HttpContentLength::kAnnounced;
  if (length.kind == HttpContentLength::kMalformed) return kNothingUsable;
  if (announced && length.bytes > limits_.maxDownloadBytes) return kNothingUsable;
  // An announced size is the exact cap; otherwise the configured maximum bounds a stream of
  // unknown length.
  const std::uint64_t limit = announced ? length.bytes : limits_.maxDownloadBytes;

  const std::string target(path_.fn_str());
  TemporaryDownloadFile file(target);
  if (file.Descriptor() < 0) return kNothingUsable;

  MD5Context digest;
  std::uint64_t total = 0;
  char block[kProgressStepBytes];
  for (;;) {
    // Stops without another read once the announced bytes are in, as a server that keeps the
    // connection open could make that read wait for the timeout.
    if (announced && total == length.bytes) break;
    in->Read(block, sizeof block);
    const std::size_t count = in->LastRead();
    if (count == 0) {
      // Without an announced size the end of the stream is the end of the file; a read that
      // failed is never an end.
      if (!in->Eof() && in->GetLastError() != wxSTREAM_NO_ERROR) return kNothingUsable;
      break;
    }
    if (total + count > limit) return kNothingUsable;
    if (!WriteAll(file.Descriptor(), block, count)) return kNothingUsable;
    digest.Update(block, count);
    const std::uint64_t before = total;
    total += count;
    // Compares whole thousands before and after the block: going from 1900 to 2100 moves from 1 to
    // 2 and updates, going from 2100 to 2900 does not. A false answer from Update ends the run
    // with the target untouched.
    if (total / kProgressStepBytes > before / kProgressStepBytes) {
      // With 5000 expected, 2500 bytes give 50; an expected size of 0 or less keeps the value at
      // 0, and min caps it when more arrives than expected.
      const double percent = expectedSize_ > 0 ? static_cast<double>(total) /
                                                     static_cast<double>(expectedSize_) * 100.0
                                               : 0.0;
      if (!progress_->Update(static_cast<int>(std::min(percent, 100.0)), wxString())) {
        return kNothingUsable;
      }
    }
  }
  in.reset();
  if (announced && total != length.bytes) return kNothingUsable;
  // Closed before the comparison, so that an error reported only by fsync or close counts as a
  // failed transfer.
  if (!file.Close()) return kNothingUsable;

  if (digest.FinishHex().CmpNoCase(wanted) != 0) {
    progress_->Update(100, _("Download Corrupted"));
    return kCorrupted;
  }
  if (!file.RenameTo(target)) return kNothingUsable;
  progress_->Update(100, _("Download Completed"));
  return kDownloaded;
}
