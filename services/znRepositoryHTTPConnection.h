// One exchange with the online library service or the maker's gallery service.
#pragma once

#include <wx/string.h>

#include "toolkit/wxHTTPEx.h"

// The services' addresses are settings, empty unless the user sets them; without one nothing is
// contacted. The client speaks plain HTTP only.
class znRepositoryHTTPConnection : public wxHTTPEx {
 public:
  // Settings under "/Settings": full "http://host:port" addresses of the two services, and the
  // web sites the retry question names.
  static constexpr const char* kServiceKey = "Library.Service";
  static constexpr const char* kGalleryKey = "Library.Gallery";
  static constexpr const char* kServiceSiteKey = "Library.ServiceSite";
  static constexpr const char* kGallerySiteKey = "Library.GallerySite";
  // The cap on one reply.
  static constexpr std::uint64_t kMaxReplyBytes = 32ull << 20;

  // True for the library service, false for the gallery service.
  explicit znRepositoryHTTPConnection(bool useService);

  // The question "Connection Error" with Yes and No.
  bool AskRetry() override;
  wxString GetRetryMessage() override;
  // False at once, asking nothing, when the service's address is missing or not a plain
  // "http://host[:port]" address (port 80 when none is given).
  bool ConnectToService();

  // Host and port of an address as ConnectToService takes it; false for anything else.
  static bool ParseAddress(const wxString& address, wxString& host, unsigned short& port);

 private:
  bool useService_;
};
