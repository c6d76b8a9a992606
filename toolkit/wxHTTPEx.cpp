// The program's HTTP client: the toolkit's wxHTTP with connection retries that ask the user,
// form posts, and whole replies as text, plain or base64 of zlib, with a progress gauge.
#include "toolkit/wxHTTPEx.h"

#include <wx/buffer.h>
#include <wx/gauge.h>
#include <wx/intl.h>

#include <chrono>
#include <memory>
#include <thread>

#include "toolkit/Base64Codec.h"
#include "toolkit/HttpContentLength.h"
#include "toolkit/InflateBytes.h"
#include "toolkit/ScreenServices.h"
#include "toolkit/UrlEncode.h"
#include "toolkit/Utf8Bytes.h"

namespace wxhttpex_detail {

// A batch that times out on every attempt takes about 25 seconds before the user is asked: five
// waits of 4 seconds and five pauses of 1 second with the default pause.
constexpr int kAttemptsPerBatch = 5;
constexpr long kConnectTimeoutSeconds = 4;
constexpr std::size_t kChunkBytes = 2000;

// Strict: every byte must be part of valid UTF-8, a zero byte included as U+0000.
bool DecodeUtf8(const std::string& bytes, wxString& text) {
  text.clear();
  // Handled first because the conversion reports invalid bytes by returning an empty string;
  // without this line an empty reply would count as a decoding error.
  if (bytes.empty()) return true;
  text = wxString::FromUTF8(bytes.data(), bytes.size());
  return !text.empty();
}

bool IsBase64Letter(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/';
}

// Base64 as a server sends it: the alphabet in groups of four, at most two "=" at the very end,
// line breaks and blanks anywhere between. Anything else is not a reply we asked for.
bool DecodeStrictBase64(const std::string& text, std::string& bytes) {
  std::string letters;
  letters.reserve(text.size());
  std::size_t padding = 0;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    if (c == '=') {
      ++padding;
    } else if (!IsBase64Letter(c) || padding > 0) {
      return false;
    }
    letters.push_back(static_cast<char>(c));
  }
  // The "=" signs were kept among the letters, so they count towards the groups of four: "QUI="
  // has four and passes, "QQ=" has three and fails.
  if (letters.size() % 4 != 0 || padding > 2) return false;
  // The buffer gets its size before decoding, as the decoder writes straight into it; afterwards
  // it is cut to the length actually decoded.
  bytes.assign(Base64Codec::DecodedLength(letters.size()), '\0');
  int error = kBase64Ok;
  std::size_t errorPosition = 0;
  const std::size_t decoded = Base64Decode(bytes.data(), letters.data(), letters.size(),
                                           bytes.size(), 0, &errorPosition, &error);
  if (error != kBase64Ok) return false;
  bytes.resize(decoded);
  return true;
}

}  // namespace wxhttpex_detail

wxHTTPEx::wxHTTPEx() : retryPause_([] { std::this_thread::sleep_for(std::chrono::seconds(1)); }) {}

bool wxHTTPEx::TryConnect(const wxString& host, unsigned short port) {
  // The toolkit's Connect only resolves the address; the socket connects here.
  if (host.empty()) return false;
  return wxHTTP::Connect(host, port) && m_addr && wxSocketClient::Connect(*m_addr, true);
}

// Ends only with a connection or with AskRetry answering no. The loop blocks the calling thread
// during attempts and pauses.
bool wxHTTPEx::ConnectWithRetry(const wxString& host, unsigned short port) {
  if (IsConnected()) return true;
  SetTimeout(wxhttpex_detail::kConnectTimeoutSeconds);
  for (;;) {
    for (int failures = 0; failures < wxhttpex_detail::kAttemptsPerBatch; ++failures) {
      if (TryConnect(host, port)) return true;
      // The pause also follows the fifth failure, before the question appears.
      retryPause_();
    }
    if (!AskRetry()) return false;
  }
}

bool wxHTTPEx::AskRetry() {
  return ScreenServices::Get().ShowMessage(GetRetryMessage(), _("Connection Failed"),
                                           wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION) == wxYES;
}

wxString wxHTTPEx::GetRetryMessage() {
  return _("Connection attempt failed, retry?");
}

void wxHTTPEx::SetContentType(const wxString& type) {
  SetHeader("Content-Type", type);
  // The toolkit writes the body's own type over the header when it sends a body.
  if (!form_.empty()) ApplyBody();
}

// Hands over the whole of form_ each time, with the content type currently in the headers.
// AddPostField and SetContentType both call it, so fields and type can be set in either order.
void wxHTTPEx::ApplyBody() {
  wxMemoryBuffer body;
  body.AppendData(form_.data(), form_.size());
  SetPostBuffer(GetHeader("Content-Type"), body);
}

void wxHTTPEx::SetFormContentType() {
  SetContentType("application/x-www-form-urlencoded");
}

void wxHTTPEx::AddPostField(const wxString& name, const wxString& value) {
  // The separator goes before every field but the first: a, 1 and then b, 2 give "a=1&b=2".
  if (!form_.empty()) form_ += '&';
  form_ += Utf8Bytes(name);
  form_ += '=';
  form_ += Utf8Bytes(UrlEncode(value));
  ApplyBody();
}

// Shared by the text requests, which differ only in how they decode `bytes`. A status is done only
// for a 2xx answer read to its end within the limit; on any other outcome `bytes` is empty.
HttpReplyStatus wxHTTPEx::ReadReply(const wxString& path, wxGauge* gauge, std::string& bytes) {
  bytes.clear();
  std::unique_ptr<wxInputStream> in;
  try {
    in.reset(GetInputStream(path));
  } catch (...) {
    ScreenServices::Get().ShowMessage("An Issue...", "Message", wxOK | wxCENTRE);
    return {HttpReplyCode::kConnectionFailed, 0};
  }
  // Read after GetInputStream, which sends the request and receives the answer's status.
  const int status = GetResponse();
  if (!in) {
    // Without a stream, a status from 300 up means the server did answer, so that code is
    // reported; anything lower counts as a failed connection.
    if (status >= 300) return {HttpReplyCode::kHttpStatus, status};
    return {HttpReplyCode::kConnectionFailed, status};
  }
  if (status < 200 || status > 299) return {HttpReplyCode::kHttpStatus, status};
  const HttpContentLength length = HttpContentLength::Parse(GetHeader("Content-Length"));
  if (length.kind == HttpContentLength::kMalformed) return {HttpReplyCode::kIncomplete, status};
  // An announced length over the cap ends the request before any of the body is read. A reply
  // without a length is held to the same cap by the loop below.
  if (length.kind == HttpContentLength::kAnnounced && length.bytes > limits_.maxReplyBytes) {
    return {HttpReplyCode::kTooBig, status};
  }
  HttpReplyStatus result{HttpReplyCode::kDone, status};
  try {
    char chunk[wxhttpex_detail::kChunkBytes];
    for (;;) {
      in->Read(chunk, sizeof chunk);
      const std::size_t count = in->LastRead();
      if (gauge) {
        gauge->Pulse();
        gauge->Update();
      }
      // Checked before appending, so `bytes` never grows past the cap. With a cap of 5000, the
      // third full chunk would make 6000 and is dropped.
      if (bytes.size() + count > limits_.maxReplyBytes) {
        result.code = HttpReplyCode::kTooBig;
        break;
      }
      bytes.append(chunk, count);
      if (count == 0 || in->Eof()) {
        // Reading stops at the end of the stream or when nothing more arrives; the latter with a
        // stream error means the body was cut off.
        if (!in->Eof() && in->GetLastError() != wxSTREAM_NO_ERROR) {
          result.code = HttpReplyCode::kIncomplete;
        }
        break;
      }
    }
  } catch (...) {
    ScreenServices::Get().ShowMessage("A later issue...", "Message", wxOK | wxCENTRE);
    result.code = HttpReplyCode::kConnectionFailed;
  }
  if (gauge) gauge->Refresh();
  // A connection closed early can look like a normal end of stream, so an announced length must
  // match the bytes received exactly.
  if (result.Ok() && length.kind == HttpContentLength::kAnnounced && bytes.size() != length.bytes) {
    result.code = HttpReplyCode::kIncomplete;
  }
  if (!result.Ok()) bytes.clear();
  return result;
}

HttpReplyStatus wxHTTPEx::GetText(const wxString& path, wxString& text) {
  // The progress variant appends to `text`, so it is emptied here first.
  text.clear();
  return GetTextWithProgress(text, path, nullptr);
}

HttpReplyStatus wxHTTPEx::GetTextWithProgress(wxString& text, const wxString& path,
                                              wxGauge* gauge) {
  std::string bytes;
  HttpReplyStatus status = ReadReply(path, gauge, bytes);
  if (!status.Ok()) return status;
  wxString decoded;
  if (!wxhttpex_detail::DecodeUtf8(bytes, decoded)) {
    status.code = HttpReplyCode::kNotUtf8;
    return status;
  }
  // Appended only after the whole reply has decoded, so a failure leaves the caller's earlier text
  // unchanged.
  text += decoded;
  return status;
}

HttpReplyStatus wxHTTPEx::GetCompressedTextWithProgress(wxString& text, const wxString& path,
                                                        wxGauge* gauge) {
  std::string bytes;
  HttpReplyStatus status = ReadReply(path, gauge, bytes);
  if (!status.Ok()) return status;
  std::string compressed;
  if (!wxhttpex_detail::DecodeStrictBase64(bytes, compressed)) {
    status.code = HttpReplyCode::kBadBase64;
    return status;
  }
  bytes.clear();
  std::string inflated;
  // The unpacked text has a cap of its own, since a small compressed reply can expand far beyond
  // the size limit already checked.
  switch (
      InflateBytes(compressed.data(), compressed.size(), limits_.maxInflatedReplyBytes, inflated)) {
    case InflateResult::kDone: break;
    case InflateResult::kBadData: status.code = HttpReplyCode::kBadZlib; return status;
    case InflateResult::kTooBig: status.code = HttpReplyCode::kTooBig; return status;
  }
  wxString decoded;
  if (!wxhttpex_detail::DecodeUtf8(inflated, decoded)) {
    status.code = HttpReplyCode::kNotUtf8;
    return status;
  }
  text += decoded;
  return status;
}
