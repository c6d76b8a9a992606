// How an HTTP exchange ended, answered beside its text so that a failure never reads as an
// empty reply.
#pragma once

enum class HttpReplyCode {
  kDone,
  // No connection, no reply, or an error raised while asking.
  kConnectionFailed,
  // The server answered with a status other than 2xx (in `httpStatus`).
  kHttpStatus,
  // Fewer bytes than announced, a malformed length, or a read that failed before the end.
  kIncomplete,
  // More bytes than the cap allows, received or once inflated.
  kTooBig,
  kNotUtf8,
  kBadBase64,
  kBadZlib,
};

struct HttpReplyStatus {
  HttpReplyCode code = HttpReplyCode::kDone;
  // The server's status code, 0 when none was received.
  int httpStatus = 0;

  bool Ok() const { return code == HttpReplyCode::kDone; }
};
