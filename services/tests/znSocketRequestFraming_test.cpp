// A connection's received bytes: decoding across reads, framing at the first end tag, the cap,
// and the bytes a reply is sent as.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/znSocketReply.h"
#include "services/znSocketRequestBuffer.h"

namespace {

// Every request the reads give, in order.
std::vector<std::wstring> Requests(const std::vector<std::string>& reads,
                                   std::wstring* left = nullptr) {
  // One buffer serves all the reads, as on a connection, so pieces of a character or an end tag
  // can join up.
  znSocketRequestBuffer buffer;
  std::vector<std::wstring> requests;
  for (const std::string& read : reads) {
    // Append also succeeds for a chunk it drops as invalid; it is false only at the cap.
    EXPECT_TRUE(buffer.Append(read.data(), read.size()));
    // One read can complete several requests, so the buffer is emptied of them before the next
    // read.
    for (std::wstring request; buffer.TakeRequest(request);) requests.push_back(request);
  }
  if (left) *left = buffer.Text();
  return requests;
}

// The reads go in one after another; left is the text that stays behind after the last of them,
// waiting for an end tag.
struct FramingCase {
  const char* what;
  std::vector<std::string> reads;
  std::vector<std::wstring> requests;
  std::wstring left;
};

// A request is all the text up to and including the first end tag, whatever stands before it: in
// the second row "<command/>" becomes part of the first request and "x" of the second. The row
// with the NUL byte gives its length, 9 + 1 + 10 = 20, because a plain literal would stop at the
// NUL.
const FramingCase kFraming[] = {
    {"one request", {"<command a='1'></command>"}, {L"<command a='1'></command>"}, L""},
    {"two in one read, then the start of a third",
     {"<command/><command></command>x</command>y<c"},
     {L"<command/><command></command>", L"x</command>"},
     L"y<c"},
    {"the end tag split between reads", {"<command></comm", "and>"}, {L"<command></command>"}, L""},
    {"one byte per read",
     {"<", "c", ">", "<", "/", "c", "o", "m", "m", "a", "n", "d", ">"},
     {L"<c></command>"},
     L""},
    {"an empty-element tag ends nothing",
     {"<command type='New File'/>"},
     {},
     L"<command type='New File'/>"},
    {"blanks inside the end tag end nothing",
     {"<command></command >"},
     {},
     L"<command></command >"},
    {"a character split between reads",
     {"<command v='\xCE", "\xB1'></command>"},
     {L"<command v='\u03B1'></command>"},
     L""},
    {"a four-byte character split three ways",
     {"\xF0\x9F", "\x98", "\x80</command>"},
     {L"\U0001F600</command>"},
     L""},
    {"an invalid chunk is dropped, the next read kept",
     {"<command \xFF\xFE>", "<command></command>"},
     {L"<command></command>"},
     L""},
    {"an overlong form and a surrogate are invalid",
     {"\xC0\xAF", "\xED\xA0\x80", "ok</command>"},
     {L"ok</command>"},
     L""},
    {"a NUL byte is kept for the parser to refuse",
     {std::string("<command>\0</command>", 20)},
     {std::wstring(L"<command>\0</command>", 20)},
     L""},
};

TEST(SocketRequestFraming, RequestsEndAtTheFirstEndTagWhateverTheReads) {
  for (const FramingCase& c : kFraming) {
    std::wstring left;
    EXPECT_EQ(Requests(c.reads, &left), c.requests) << c.what;
    EXPECT_EQ(left, c.left) << c.what;
  }
}

TEST(SocketRequestFraming, TextReachingTheCapWithoutAnEndTagEndsTheConnection) {
  znSocketRequestBuffer buffer;
  const std::string chunk(1024, 'x');
  std::size_t appended = 0;
  while (buffer.Append(chunk.data(), chunk.size())) {
    appended += chunk.size();
    // Ends the loop if the cap isn't enforced, which would otherwise run until memory is used up.
    ASSERT_LT(appended, znSocketRequestBuffer::kMaxPendingText);
  }
  // The refused chunk is the one that brings the text to exactly the cap, so reaching it is
  // already too much.
  EXPECT_EQ(appended + chunk.size(), znSocketRequestBuffer::kMaxPendingText);
  // A long request that does end is taken.
  znSocketRequestBuffer ending;
  // 9 + 900000 + 10 characters in a single read, taken whole because the end tag is there.
  const std::string request = "<command>" + std::string(900000, 'y') + "</command>";
  ASSERT_TRUE(ending.Append(request.data(), request.size()));
  std::wstring taken;
  EXPECT_TRUE(ending.TakeRequest(taken));
  EXPECT_EQ(taken.size(), request.size());
}

struct ReplyCase {
  std::wstring reply;
  std::string bytes;
};

// An empty reply is sent as an error text, a no-break space as a blank, and e with acute as the
// single byte E9. One character above Latin-1, such as alpha, replaces the whole reply and not
// just itself.
const ReplyCase kReplies[] = {
    {L"New file created.", "New file created."},
    {L"", "Invalid XML"},
    {L"[\"C:\\f\\a.vq\"]", "[\"C:\\\\f\\\\a.vq\"]"},
    {L"a\u00A0b", "a b"},
    {L"caf\u00E9", "caf\xE9"},
    {L"[a,\u03B1]", "The requested value contains invalid characters."},
};

TEST(SocketRequestFraming, RepliesAreLatin1WithBackslashesDoubled) {
  for (const ReplyCase& c : kReplies) EXPECT_EQ(znSocketReplyBytes(c.reply), c.bytes);
}

}  // namespace
