// The update check's HTTP client: at start-up one connection and no question, on the user's
// command the client's retries and its question.
#include "services/znUpdateCheckerConnection.h"

znUpdateCheckerConnection::znUpdateCheckerConnection(bool askToRetry, long readSeconds,
                                                     const std::function<void()>& retryPause)
    : askToRetry_(askToRetry), readSeconds_(readSeconds) {
  if (retryPause) SetRetryPause(retryPause);
}

bool znUpdateCheckerConnection::ConnectWithRetry(const wxString& host, unsigned short port) {
  bool ready = false;
  if (askToRetry_) {
    ready = wxHTTPEx::ConnectWithRetry(host, port);
  } else {
    // Only resolves the address: the request makes the one connection itself, so that an
    // unreachable service costs one attempt.
    ready = !host.empty() && wxHTTP::Connect(host, port);
  }
  SetTimeout(readSeconds_);
  return ready;
}
