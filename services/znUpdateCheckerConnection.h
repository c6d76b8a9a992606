// The update check's HTTP client: at start-up one connection and no question, on the user's
// command the client's retries and its question.
#pragma once

#include <functional>

#include "toolkit/wxHTTPEx.h"

class znUpdateCheckerConnection : public wxHTTPEx {
 public:
  // `readSeconds` bounds every wait of the request; with `askToRetry` the connection is first
  // tried in the client's batches, each failed batch asking the user.
  znUpdateCheckerConnection(bool askToRetry, long readSeconds,
                            const std::function<void()>& retryPause);

  bool ConnectWithRetry(const wxString& host, unsigned short port) override;

 private:
  bool askToRetry_;
  long readSeconds_;
};
