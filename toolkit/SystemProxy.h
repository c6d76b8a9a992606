// The system's HTTP proxy on this platform: the lower-case `http_proxy` variable, as curl and
// wget read it, with the hosts that `no_proxy` exempts.
#pragma once

#include <wx/string.h>

#include <optional>

struct ProxyAddress {
  wxString host;
  unsigned short port = 0;
};

class SystemProxy {
 public:
  // The proxy for a request to `host`: none when http_proxy is unset or names no host, or when
  // no_proxy lists the host.
  static std::optional<ProxyAddress> ForHost(const wxString& host);

  // The same rule over given values ("http://proxy:3128/", "proxy:3128"; no_proxy: names
  // separated by commas, each matching itself and its subdomains, "*" matching every host).
  static std::optional<ProxyAddress> Choose(const wxString& httpProxy, const wxString& noProxy,
                                            const wxString& host);
  static bool IsExempt(const wxString& noProxy, const wxString& host);
};
