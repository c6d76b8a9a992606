// Tests of the UTF-16LE text stream: every operation of the base writes the same encoding.
#include "toolkit/wxUnicodeOutputStream.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include "support/Utf16Bytes.h"

namespace wxUnicodeOutputStream_test {

TEST(wxUnicodeOutputStream, WritesUtf16LEWithOrWithoutAMark) {
  for (bool mark : {false, true}) {
    wxMemoryOutputStream bytes;
    {
      wxUnicodeOutputStream out(bytes, wxConvUTF8, mark, wxEOL_DOS);
      out.WriteString(L"a\u00e9\u4e2d\U0001D400\n");
      out << 42 << L'x';
      out.Write32(7);
      out.PutChar(L'\u00e9');
      out << L"\r\n";
    }
    // The wxEOL_DOS mode alters no line end: the lone \n stays as it is and \r\n is not doubled.
    // Write32(7) must give the digit 7 rather than four raw bytes, and U+1D400 takes two units,
    // D835 DC00.
    const std::u16string expected = u"a\u00e9\u4e2d\U0001D400\n42x7\u00e9\r\n";
    EXPECT_EQ(BytesOf(bytes), Utf16LEBytes(expected, mark)) << mark;
  }
}

TEST(wxUnicodeOutputStream, AnEmptyStreamWithAMarkHoldsOnlyTheMark) {
  wxMemoryOutputStream bytes;
  { wxUnicodeOutputStream out(bytes, wxConvAuto(), true); }
  // The length is given so that exactly the two bytes of U+FEFF, low byte first, are compared.
  EXPECT_EQ(BytesOf(bytes), std::string("\xff\xfe", 2));
}

}  // namespace wxUnicodeOutputStream_test
