// The update reply's reader: the fields of "znupdate_result" wherever it stands, numbers that do
// not convert, and replies that are not XML or declare a document type.
#include "services/UpdateResponseParser.h"

#include <gtest/gtest.h>

#include <string>

#include "toolkit/tests/support/TemporaryFolder.h"

namespace {

// A copy of the parser's four fields that outlives the parser. The order matters, since Parse
// fills it by position.
struct ParsedReply {
  std::int32_t result;
  std::wstring url;
  std::int64_t size;
  std::wstring hash;
};

ParsedReply Parse(const std::wstring& text) {
  znUpdateChecker::UpdateResponseParser parser;
  // The return value is dropped on purpose of the table: a reply that fails to parse is judged by
  // the fields it leaves, which must be -1, empty, 0 and empty.
  parser.ParseText(text);
  return {parser.result, parser.url, parser.size, parser.hash};
}

TEST(UpdateResponseParserTest, TheElementsAttributesBecomeTheAnswer) {
  struct Case {
    const char* name;
    std::wstring reply;
    std::int32_t result;
    std::wstring url;
    std::int64_t size;
    std::wstring hash;
  };
  // Some rows fix finer rules. In "the last one wins" the second element has no url and no size:
  // the url becomes empty, but the size stays 7. A number must convert whole and fit 32 bits, so
  // 2147483648 leaves the size at 0 although its field has 64 bits. The unclosed element yields -1
  // although its start tag already says 2.
  const Case cases[] = {
      {"all four",
       L"<znupdate_result result=\"2\" url=\"http://h/a/setup.run\" size=\"1234\" "
       L"hash=\"0123456789abcdef0123456789abcdef\"/>",
       2, L"http://h/a/setup.run", 1234, L"0123456789abcdef0123456789abcdef"},
      {"nested anywhere",
       L"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a><b><znupdate_result "
       L"result=\"5\"/></b></a>",
       5, L"", 0, L""},
      {"the last one wins",
       L"<a><znupdate_result result=\"2\" url=\"u1\" size=\"7\"/>"
       L"<znupdate_result result=\"1\"/></a>",
       1, L"", 7, L""},
      {"no element", L"<reply result=\"1\"/>", -1, L"", 0, L""},
      {"result not a number", L"<znupdate_result result=\"one\" size=\"x\"/>", -1, L"", 0, L""},
      {"result with a blank", L"<znupdate_result result=\" 1\"/>", -1, L"", 0, L""},
      {"negative and signed", L"<znupdate_result result=\"-2147483648\" size=\"+5\"/>",
       -2147483648LL, L"", 5, L""},
      {"beyond 32 bits", L"<znupdate_result result=\"2147483648\" size=\"2147483648\"/>", -1, L"",
       0, L""},
      {"the largest size", L"<znupdate_result result=\"2\" size=\"2147483647\"/>", 2, L"",
       2147483647, L""},
      {"not XML", L"result=2", -1, L"", 0, L""},
      {"malformed", L"<znupdate_result result=\"2\">", -1, L"", 0, L""},
      {"empty", L"", -1, L"", 0, L""},
  };
  for (const Case& c : cases) {
    // Names the row in a failure message, as the four checks below look alike for each.
    SCOPED_TRACE(c.name);
    const ParsedReply reply = Parse(c.reply);
    EXPECT_EQ(reply.result, c.result);
    EXPECT_EQ(reply.url, c.url);
    EXPECT_EQ(reply.size, c.size);
    EXPECT_EQ(reply.hash, c.hash);
  }
}

TEST(UpdateResponseParserTest, ResettingKeepsTheDigestOnly) {
  znUpdateChecker::UpdateResponseParser parser;
  // Each value differs from its default, so that a field Reset leaves alone shows.
  ASSERT_TRUE(parser.ParseText(L"<znupdate_result result=\"2\" url=\"u\" size=\"9\" hash=\"h\"/>"));
  parser.Reset();
  EXPECT_EQ(parser.result, -1);
  EXPECT_EQ(parser.url, L"");
  EXPECT_EQ(parser.size, 0);
  // The digest of an earlier reply therefore stays readable after Reset.
  EXPECT_EQ(parser.hash, L"h");
}

// A reply naming a local file through its document type reads nothing of it.
TEST(UpdateResponseParserTest, ADocumentTypeNamingALocalFileReadsNoFile) {
  TemporaryFolder folder;
  folder.Write("secret.txt", "SECRET-CONTENT");
  const std::string path = folder.File("secret.txt");
  // Each byte is widened by itself, which is right for a path in ASCII.
  const std::wstring file = L"file://" + std::wstring(path.begin(), path.end());
  // The file is named in two ways: as an entity used inside the url and hash attributes, and as
  // the external part of the document type.
  const std::wstring replies[] = {
      L"<!DOCTYPE r [<!ENTITY x SYSTEM \"" + file +
          L"\">]><znupdate_result result=\"2\" url=\"&x;\" hash=\"&x;\"/>",
      L"<!DOCTYPE znupdate_result SYSTEM \"" + file + L"\"><znupdate_result result=\"2\"/>",
  };
  for (const std::wstring& reply : replies) {
    const ParsedReply parsed = Parse(reply);
    // The reply says 2, but one with a document type gives no result at all.
    EXPECT_EQ(parsed.result, -1);
    EXPECT_EQ(parsed.url.find(L"SECRET"), std::wstring::npos);
    EXPECT_EQ(parsed.hash.find(L"SECRET"), std::wstring::npos);
  }
}

}  // namespace
