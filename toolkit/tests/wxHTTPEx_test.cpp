// The HTTP client against a stub server on 127.0.0.1: form posts, reply decoding and its
// statuses, the caps, and the connection retries.
#include "toolkit/wxHTTPEx.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/gauge.h>

#include <chrono>
#include <deque>
#include <string>

#include "toolkit/tests/support/LoopbackHttpServer.h"
#include "toolkit/tests/support/RecordingScreenServices.h"

namespace {

// A function-local static builds the server on the first call, and the tests of this file then
// share it. Its recorded requests and canned replies therefore carry over from one test to the
// next, which is why the tests look at `Requests().back()` and never at a total.
LoopbackHttpServer& HttpExStub() {
  static LoopbackHttpServer server;
  return server;
}

// Writes two lowercase digits for each byte, so that bytes such as zero or 0xff can travel inside
// a request's query. "ok" becomes "6f6b", the form the `body=` parameters below use.
std::string HttpExHex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  // The bytes must be taken as unsigned. 0xc3 is 195, giving digits 12 and 3, hence "c3"; as a
  // signed char it would be negative and the shift would index before the start of `digits`.
  for (const unsigned char c : bytes) {
    hex += digits[c >> 4];
    hex += digits[c & 15];
  }
  return hex;
}

class PulseCountingGauge : public wxGauge {
 public:
  explicit PulseCountingGauge(wxWindow* parent) : wxGauge(parent, wxID_ANY, 100) {}
  void Pulse() override {
    ++pulses;
    wxGauge::Pulse();
  }
  int pulses = 0;
};

// Answers the retry questions in turn, recording each.
class AnsweringScreen : public RecordingScreenServices {
 public:
  int ShowMessage(const wxString& text, const wxString& caption, long style) override {
    // The question is recorded before the queue is looked at, so one that finds no answer left is
    // still counted.
    RecordingScreenServices::ShowMessage(text, caption, style);
    // With the answers used up the reply is No, which ends a retry loop instead of letting it ask
    // forever.
    if (answers.empty()) return wxNO;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::deque<int> answers;
};

struct HttpExReply {
  HttpReplyStatus status;
  wxString text;
};

// Uses a new client for each call, so limits set for one case cannot reach the next. If no
// connection is made, the reply comes back as it was constructed, with empty text.
HttpExReply FetchFromStub(const std::string& target, bool compressed,
                          const NetworkLimits& limits = {}, wxGauge* gauge = nullptr) {
  wxHTTPEx http;
  http.SetLimits(limits);
  HttpExReply reply;
  if (!http.ConnectWithRetry("127.0.0.1", static_cast<unsigned short>(HttpExStub().Port()))) {
    return reply;
  }
  reply.status = compressed ? http.GetCompressedTextWithProgress(reply.text, target, gauge)
                            : http.GetTextWithProgress(reply.text, target, gauge);
  return reply;
}

TEST(wxHTTPExTest, FormFieldsArePostedUrlEncodedWithTheFormType) {
  ASSERT_NE(HttpExStub().Port(), 0);
  // The second pass posts a single field, which shows that "&" stands only between fields and not
  // after the last one.
  for (const bool twoFields : {true, false}) {
    wxHTTPEx http;
    http.SetFormContentType();
    http.AddPostField("q", "a b");
    if (twoFields) http.AddPostField("n", "1");
    ASSERT_TRUE(
        http.ConnectWithRetry("127.0.0.1", static_cast<unsigned short>(HttpExStub().Port())));
    wxString text;
    // The query tells the stub what to answer: 6f6b is the hex of "ok". The form fields travel
    // separately, in the request's body.
    EXPECT_TRUE(http.GetText("/reply?body=6f6b", text).Ok());
    EXPECT_EQ(text, "ok");
    const auto request = HttpExStub().Requests().back();
    EXPECT_EQ(request.method, "POST");
    // A space has to be sent as %20, not as the "+" that form encoders often use.
    EXPECT_EQ(request.body, twoFields ? "q=a%20b&n=1" : "q=a%20b");
    EXPECT_EQ(request.headers.at("content-type"), "application/x-www-form-urlencoded");
  }
}

TEST(wxHTTPExTest, ACannedReplyAnswersItsPathWhateverTheQuery) {
  ASSERT_NE(HttpExStub().Port(), 0);
  HttpExStub().Serve("/canned/a.php", "first", 404);
  // Serving the same path again replaces the first reply. Were the 404 still in force, the `Ok()`
  // below would fail.
  HttpExStub().Serve("/canned/a.php", "<r result=\"1\"/>");
  wxHTTPEx http;
  ASSERT_TRUE(http.ConnectWithRetry("127.0.0.1", static_cast<unsigned short>(HttpExStub().Port())));
  wxString text;
  EXPECT_TRUE(http.GetText("/canned/a.php?x=1&body=6f6b", text).Ok());
  EXPECT_EQ(text, "<r result=\"1\"/>");
  EXPECT_EQ(HttpExStub().Requests().back().target, "/canned/a.php?x=1&body=6f6b");
  // No canned reply exists for this path, so here the query's `body` decides the answer. The first
  // request carried the same `body`, but its canned reply won.
  EXPECT_TRUE(http.GetText("/canned/b.php?body=6f6b", text).Ok());
  EXPECT_EQ(text, "ok");
}

TEST(wxHTTPExTest, RepliesAreDecodedOrAnswerWhyNot) {
  ASSERT_NE(HttpExStub().Port(), 0);
  const std::string hello = "h\xc3\xa9llo";
  // Joined from pieces because a literal with a zero inside would end there when converted to a
  // string. The result has 10 + 1 + 5 = 16 bytes.
  const std::string withZero = std::string("0123456789") + '\0' + "after";
  struct Case {
    const char* name;
    std::string target;
    bool compressed;
    HttpReplyCode code;
    wxString text;
    int httpStatus;
  };
  // The HTTP status and the code are separate results: a reply that arrives with 200 but cannot be
  // decoded keeps 200 and carries its own code. In "not utf-8" the middle byte, 0xff, can never
  // occur in UTF-8. "short of announced" sends three bytes where ten were promised.
  const Case cases[] = {
      {"utf-8", "/reply?body=" + HttpExHex(hello), false, HttpReplyCode::kDone,
       wxString::FromUTF8(hello), 200},
      {"empty", "/reply", false, HttpReplyCode::kDone, "", 200},
      {"404", "/reply?status=404&body=6e6f", false, HttpReplyCode::kHttpStatus, "", 404},
      {"503", "/reply?status=503", false, HttpReplyCode::kHttpStatus, "", 503},
      {"zero byte", "/reply?body=" + HttpExHex(withZero), false, HttpReplyCode::kDone,
       wxString(withZero.data(), wxConvUTF8, withZero.size()), 200},
      {"not utf-8", "/reply?body=61ff62", false, HttpReplyCode::kNotUtf8, "", 200},
      {"short of announced", "/reply?body=616263&announce=10", false, HttpReplyCode::kIncomplete,
       "", 200},
      {"malformed length", "/reply?body=616263&announce=-3", false, HttpReplyCode::kIncomplete, "",
       200},
      {"zlib", "/reply?encode=zlib&body=" + HttpExHex(hello), true, HttpReplyCode::kDone,
       wxString::FromUTF8(hello), 200},
      {"gzip", "/reply?encode=gzip&body=" + HttpExHex(hello), true, HttpReplyCode::kDone,
       wxString::FromUTF8(hello), 200},
      {"bad base64", "/reply?body=" + HttpExHex("eJz!LUjNyckH"), true, HttpReplyCode::kBadBase64,
       "", 200},
      {"base64 cut", "/reply?body=" + HttpExHex("eJzLSM3JyQcA"), true, HttpReplyCode::kBadZlib, "",
       200},
      {"not zlib", "/reply?body=" + HttpExHex("bm90IHpsaWI="), true, HttpReplyCode::kBadZlib, "",
       200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The text starts non-empty to show that a good reply is appended to it, while a failed one
    // leaves it exactly as it was.
    wxString text = "kept:";
    wxHTTPEx http;
    ASSERT_TRUE(
        http.ConnectWithRetry("127.0.0.1", static_cast<unsigned short>(HttpExStub().Port())));
    const HttpReplyStatus status = c.compressed
                                       ? http.GetCompressedTextWithProgress(text, c.target, nullptr)
                                       : http.GetTextWithProgress(text, c.target, nullptr);
    EXPECT_EQ(status.code, c.code);
    EXPECT_EQ(status.httpStatus, c.httpStatus);
    EXPECT_EQ(text, "kept:" + c.text);
  }
  // A zero byte is kept, with everything after it.
  EXPECT_EQ(cases[4].text.length(), withZero.size());
}

TEST(wxHTTPExTest, ALongReplyIsReadInChunksWithAPulseEach) {
  ASSERT_NE(HttpExStub().Port(), 0);
  wxFrame frame(nullptr, wxID_ANY, "gauge");
  // The frame owns the gauge and deletes it along with itself, so the pointer is good for as long
  // as `frame` is in scope.
  auto* gauge = new PulseCountingGauge(&frame);
  const std::string body(4500, 'a');
  const HttpExReply reply = FetchFromStub("/reply?body=" + HttpExHex(body), false, {}, gauge);
  EXPECT_TRUE(reply.status.Ok());
  EXPECT_EQ(reply.text, wxString(body));
  // Only a lower bound, since a socket read may return less than was asked for and so add chunks.
  // Three pulses already rule out reading the 4500 bytes in one or two pieces.
  EXPECT_GE(gauge->pulses, 3);
}

TEST(wxHTTPExTest, RepliesStopAtTheirCaps) {
  ASSERT_NE(HttpExStub().Port(), 0);
  // Each limits object changes one cap and leaves the others at their defaults, so a kTooBig can
  // be traced to the cap under test.
  NetworkLimits received;
  received.maxReplyBytes = 1000;
  NetworkLimits inflated;
  inflated.maxInflatedReplyBytes = 1 << 20;
  struct Case {
    const char* name;
    std::string target;
    bool compressed;
    NetworkLimits limits;
    HttpReplyCode code;
  };
  // Both caps are inclusive: 1000 bytes pass and 1001 do not, and 1 << 20 is 1048576, which passes
  // while 1048577 does not. The huge announcement comes with only two bytes of body, so it must be
  // refused for its length alone; waiting for the rest would end as incomplete instead.
  const Case cases[] = {
      {"at the cap", "/reply?body=" + HttpExHex(std::string(1000, 'x')), false, received,
       HttpReplyCode::kDone},
      {"one byte over", "/reply?body=" + HttpExHex(std::string(1001, 'x')), false, received,
       HttpReplyCode::kTooBig},
      {"over, no length", "/reply?stream=5000", false, received, HttpReplyCode::kTooBig},
      {"over, announced huge", "/reply?body=6162&announce=1000000000000000", false, received,
       HttpReplyCode::kTooBig},
      {"inflating to the cap", "/reply?inflate=1048576", true, inflated, HttpReplyCode::kDone},
      {"inflating past its cap", "/reply?inflate=1048577", true, inflated, HttpReplyCode::kTooBig},
      {"inflating far past its cap", "/reply?inflate=8388608", true, inflated,
       HttpReplyCode::kTooBig},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto start = std::chrono::steady_clock::now();
    const HttpExReply reply = FetchFromStub(c.target, c.compressed, c.limits);
    EXPECT_EQ(reply.status.code, c.code);
    if (!reply.status.Ok()) {
      EXPECT_EQ(reply.text, "");
    }
    // Bounds the time as well as the result: a refusal must not wait for bytes that never come.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  }
}

TEST(wxHTTPExTest, ConnectionRetriesAskAfterEveryFiveAttempts) {
  // Nothing listens on this port, so each attempt fails and the retry path runs.
  const auto port = static_cast<unsigned short>(ClosedLoopbackPort());
  ASSERT_NE(port, 0);
  struct Case {
    std::deque<int> answers;
    int attempts;
    std::size_t questions;
  };
  // One question follows each run of five failures. A No at once gives 5 attempts and 1 question;
  // Yes and then No gives 5 + 5 = 10 attempts and 2 questions.
  for (const Case& c : {Case{{wxNO}, 5, 1}, Case{{wxYES, wxNO}, 10, 2}}) {
    auto owned = std::make_unique<AnsweringScreen>();
    // Installing the screen gives its ownership away, so a plain pointer is kept for the checks.
    // It must not be used once the previous screen is installed again at the end of the loop.
    AnsweringScreen* screen = owned.get();
    screen->answers = c.answers;
    auto previous = ScreenServices::Install(std::move(owned));
    wxHTTPEx http;
    int attempts = 0;
    // The pause hook runs once per failed attempt, so replacing it with a counter counts the
    // attempts.
    http.SetRetryPause([&] { ++attempts; });
    EXPECT_FALSE(http.ConnectWithRetry("127.0.0.1", port));
    EXPECT_EQ(attempts, c.attempts);
    // An assertion that stops the test, because `messages[0]` is read right after it.
    ASSERT_EQ(screen->messages.size(), c.questions);
    EXPECT_EQ(screen->messages[0].text, "Connection attempt failed, retry?");
    EXPECT_EQ(screen->messages[0].caption, "Connection Failed");
    EXPECT_TRUE(screen->messages[0].style & wxYES_NO);
    EXPECT_TRUE(screen->messages[0].style & wxNO_DEFAULT);
    ScreenServices::Install(std::move(previous));
  }
}

TEST(wxHTTPExTest, AListeningServerConnectsAtOnce) {
  ASSERT_NE(HttpExStub().Port(), 0);
  ScopedScreenRecorder screen;
  wxHTTPEx http;
  int attempts = 0;
  http.SetRetryPause([&] { ++attempts; });
  EXPECT_TRUE(http.ConnectWithRetry("127.0.0.1", static_cast<unsigned short>(HttpExStub().Port())));
  // The hook stays silent when the first attempt succeeds, so it does not run ahead of an attempt.
  EXPECT_EQ(attempts, 0);
  EXPECT_TRUE(screen->messages.empty());
}

TEST(wxHTTPExTest, WithoutAConnectionTheRequestFails) {
  wxHTTPEx http;
  wxString text;
  // `ConnectWithRetry` was never called, and the request reports that through its status.
  EXPECT_EQ(http.GetText("/reply", text).code, HttpReplyCode::kConnectionFailed);
  EXPECT_EQ(text, "");
}

}  // namespace
