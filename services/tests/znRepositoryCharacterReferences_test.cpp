// The three-digit character references of library texts.
#include "services/znRepositoryCharacterReferences.h"

#include <gtest/gtest.h>

#include "toolkit/tests/support/RecordingScreenServices.h"

namespace {

TEST(RepositoryCharacterReferences, DecodesExactlyThreeHexDigitsAndReportsBadOnesOnce) {
  struct Case {
    wxString in;
    wxString out;
    std::size_t messages;
  };
  const wxString alpha(wxUniChar(0x3b1));
  // A reference is exactly seven characters, "&#x", three digits and ";". Two or four digits or a
  // missing ";" leave the text as it is. With the right shape but bad digits the reference is
  // removed, and two such in one text still give one message.
  const Case kCases[] = {
      {"&#x3b1;", alpha, 0},           {"a&#x3B1;b", "a" + alpha + "b", 0},
      {"&#x3b1", "&#x3b1", 0},         {"&#x03b1;", "&#x03b1;", 0},
      {"&#x3b;x", "&#x3b;x", 0},       {"&#x3b1;&#x3b1;", alpha + alpha, 0},
      {"x&#x3b1", "x&#x3b1", 0},       {"&#xZZZ;", "", 1},
      {"a&#xZZZ;b&#xQQQ;c", "abc", 1}, {"short", "short", 0},
  };
  for (const Case& c : kCases) {
    ScopedScreenRecorder screen;
    EXPECT_EQ(DecodeCharacterReferences(c.in), c.out) << c.in;
    ASSERT_EQ(screen->messages.size(), c.messages) << c.in;
    // The text is looked at where a message is expected; the ASSERT above guarantees that it is
    // there.
    if (c.messages) {
      EXPECT_EQ(screen->messages[0].text, "hex conversion failed on import to local repository");
      EXPECT_EQ(screen->messages[0].caption, "Message");
    }
  }
}

}  // namespace
