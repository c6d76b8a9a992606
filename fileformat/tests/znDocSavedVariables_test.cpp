// The variables a figure's relations hold, kept through saves and opens with their values and
// ranges.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "document/znDoc.h"
#include "fileformat/tests/support/RoundTrip.h"
#include "fileformat/tests/support/WrittenItems.h"
#include "fileformat/znDocIO.h"
#include "fileformat/znDocReadReport.h"

namespace znDocSavedVariables_test {

using round_trip::Document;

// A file opened and saved, then the save opened and saved, `rounds` times: each save's text.
std::vector<std::wstring> SavedTexts(const std::wstring& text, int rounds) {
  std::vector<std::wstring> saved;
  std::string bytes = TextToUtf16(text);
  for (int round = 0; round < rounds; ++round) {
    Document opened;
    znDocReadReport report;
    EXPECT_TRUE(znDocIO::LoadBytes(opened.document, bytes.data(), bytes.size(), &report));
    const std::vector<std::uint8_t> file =
        znDocIO::WriteText(opened.document, znDocIO::kFileVariant, true);
    bytes.assign(file.begin(), file.end());
    saved.push_back(Utf16ToText(bytes));
  }
  return saved;
}

// A relation's variable stays with it while a point it holds is stored as not existing: the
// save keeps the variable's value and range, and the next open leaves the points apart.
TEST(DocSavedVariables, AVariableOfARelationOnAPointNotExistingIsSaved) {
  const std::wstring text =
      L"<zn><document type=\"geometry\">"
      L"<point name=\"P1\" id=\"1\" x=\"0\" y=\"0\" object_exists=\"0\"/>"
      L"<point name=\"P2\" id=\"2\" x=\"3\" y=\"0\"/>"
      L"<distance_constraint id=\"3\"><parent id=\"1\"/><parent id=\"2\"/>"
      L"<symscalar name=\"value\"><![CDATA[<math><ci>a</ci></math>]]></symscalar>"
      L"</distance_constraint><variables>"
      L"<variable name=\"a\" value=\"2\" min=\"0.5\" max=\"6\"/></variables></document></zn>";
  const std::vector<std::wstring> saved = SavedTexts(text, 3);
  for (const std::wstring& file : saved) {
    SCOPED_TRACE(wxString(file).ToStdString());
    EXPECT_NE(file.find(L"<variable name=\"a\" value=\"2"), std::wstring::npos);
    EXPECT_NE(file.find(L"min=\"0.5"), std::wstring::npos);
    EXPECT_NE(file.find(L"max=\"6"), std::wstring::npos);
  }
  EXPECT_EQ(saved[1], saved[2]);
}

}  // namespace znDocSavedVariables_test
