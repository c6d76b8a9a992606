// Downloading a file over HTTP with a progress dialog, through the system proxy, checked
// against the MD5 digest and the size the server announced before it takes the file's place.
//
// The digest detects a damaged transfer, not a forged one: a digest from the same server is no
// signature. No caller runs what it fetched.
#pragma once

#include <wx/defs.h>
#include <wx/progdlg.h>
#include <wx/string.h>

#include <cstdint>
#include <memory>

#include "toolkit/NetworkLimits.h"

class ProgressIndicator;
class wxWindow;

class FileDownload {
 public:
  enum Result : int {
    // Downloaded whole, its digest matched, and it now stands at the path.
    kDownloaded = 0,
    // Nothing usable: bad address or digest, no connection, a failed or short transfer, Cancel.
    kNothingUsable = 1,
    // Received whole, but its digest differs.
    kCorrupted = 2,
  };

  // Opens the progress dialog at once; expectedSize (in bytes) only scales the percentage.
  FileDownload(const wxString& title, const wxString& message, const wxString& url,
               const wxString& path, wxInt64 expectedSize, int progressMaximum = 100,
               wxWindow* parent = nullptr,
               long progressStyle = wxPD_APP_MODAL | wxPD_AUTO_HIDE | wxPD_CAN_ABORT);
  ~FileDownload();
  FileDownload(const FileDownload&) = delete;
  FileDownload& operator=(const FileDownload&) = delete;

  // Needs the expected digest (32 hexadecimal digits, either case); without one nothing is
  // fetched. The file is written to a private temporary file beside `path`, which takes the
  // path's place only after a complete transfer (status 200, exactly the announced size) whose
  // digest matched; every other result leaves `path` as it was.
  int Run(const wxString& expectedDigest);

  void SetLimits(const NetworkLimits& limits) { limits_ = limits; }

 private:
  std::unique_ptr<ProgressIndicator> progress_;
  wxString url_;
  wxString path_;
  wxInt64 expectedSize_;
  NetworkLimits limits_;
};
