// The program's HTTP client: the toolkit's wxHTTP with connection retries that ask the user,
// form posts, and whole replies as text, plain or base64 of zlib, with a progress gauge.
//
// Every byte of a reply is untrusted: replies stop at the caps of NetworkLimits, are decoded
// strictly, and each request answers how it ended besides its text.
#pragma once

#include <wx/protocol/http.h>

#include <functional>
#include <string>

#include "toolkit/HttpReplyStatus.h"
#include "toolkit/NetworkLimits.h"

class wxGauge;

class wxHTTPEx : public wxHTTP {
 public:
  wxHTTPEx();

  // True at once when connected. Otherwise connects with a 4-second time-out in batches of five
  // attempts, pausing after each failure; after each batch AskRetry decides whether another
  // batch follows.
  virtual bool ConnectWithRetry(const wxString& host, unsigned short port);
  // The user's answer to GetRetryMessage (yes or no, no by default).
  virtual bool AskRetry();
  virtual wxString GetRetryMessage();

  void SetContentType(const wxString& type);
  void SetFormContentType();
  // Appends name=value to the request body ("&" between fields), the value URL-encoded.
  void AddPostField(const wxString& name, const wxString& value);

  // The reply body of `path` as UTF-8 text; `text` is left empty unless the status is done.
  [[nodiscard]] HttpReplyStatus GetText(const wxString& path, wxString& text);
  // Reads the reply in chunks of 2000 bytes, pulsing the gauge (if any) after each, and
  // appends it to `text` only when the status is done.
  [[nodiscard]] HttpReplyStatus GetTextWithProgress(wxString& text, const wxString& path,
                                                    wxGauge* gauge);
  // The same, for a reply that is base64 of a zlib or gzip stream of UTF-8 text.
  [[nodiscard]] HttpReplyStatus GetCompressedTextWithProgress(wxString& text, const wxString& path,
                                                              wxGauge* gauge);

  void SetLimits(const NetworkLimits& limits) { limits_ = limits; }
  // What happens after a failed attempt (a 1-second sleep unless replaced).
  void SetRetryPause(std::function<void()> pause) { retryPause_ = std::move(pause); }

 private:
  void ApplyBody();
  bool TryConnect(const wxString& host, unsigned short port);
  HttpReplyStatus ReadReply(const wxString& path, wxGauge* gauge, std::string& bytes);

  NetworkLimits limits_;
  std::function<void()> retryPause_;
  std::string form_;
};
