// The system's HTTP proxy on this platform: the lower-case `http_proxy` variable, as curl and
// wget read it, with the hosts that `no_proxy` exempts.
#include "toolkit/SystemProxy.h"

#include <wx/tokenzr.h>

#include <cstdlib>

namespace system_proxy_detail {

// The port curl assumes for a proxy given without one.
constexpr unsigned short kDefaultProxyPort = 1080;

wxString EnvironmentText(const char* name) {
  const char* value = std::getenv(name);
  return value ? wxString::FromUTF8(value) : wxString();
}

}  // namespace system_proxy_detail

std::optional<ProxyAddress> SystemProxy::ForHost(const wxString& host) {
  using system_proxy_detail::EnvironmentText;
  return Choose(EnvironmentText("http_proxy"), EnvironmentText("no_proxy"), host);
}

bool SystemProxy::IsExempt(const wxString& noProxy, const wxString& host) {
  wxString name = host.Lower();
  if (name.EndsWith(".")) name.RemoveLast();
  wxStringTokenizer entries(noProxy, ",");
  while (entries.HasMoreTokens()) {
    wxString entry = entries.GetNextToken().Strip(wxString::both).Lower();
    if (entry == "*") return true;
    // A leading dot names the same domain.
    while (entry.StartsWith(".")) entry.Remove(0, 1);
    if (entry.empty()) continue;
    if (name == entry || name.EndsWith("." + entry)) return true;
  }
  return false;
}

std::optional<ProxyAddress> SystemProxy::Choose(const wxString& httpProxy, const wxString& noProxy,
                                                const wxString& host) {
  wxString rest = httpProxy;
  rest.Trim(true).Trim(false);
  if (rest.Lower().StartsWith("http://")) rest = rest.Mid(7);
  // Only the authority part names the proxy; credentials in it are not sent anywhere.
  rest = rest.BeforeFirst('/');
  if (rest.Contains("@")) rest = rest.AfterLast('@');
  ProxyAddress proxy;
  proxy.port = system_proxy_detail::kDefaultProxyPort;
  wxString name = rest;
  if (rest.StartsWith("[")) {
    name = rest.Mid(1).BeforeFirst(']');
    rest = rest.AfterFirst(']');
  } else {
    const int colon = rest.Find(':', true);
    if (colon == wxNOT_FOUND) {
      name = rest;
      rest.clear();
    } else {
      name = rest.Left(static_cast<std::size_t>(colon));
      rest = rest.Mid(static_cast<std::size_t>(colon));
    }
  }
  if (rest.StartsWith(":")) {
    unsigned long port = 0;
    if (!rest.Mid(1).ToULong(&port) || port == 0 || port > 65535) return std::nullopt;
    proxy.port = static_cast<unsigned short>(port);
  } else if (!rest.empty()) {
    return std::nullopt;
  }
  if (name.empty() || IsExempt(noProxy, host)) return std::nullopt;
  proxy.host = name;
  return proxy;
}
