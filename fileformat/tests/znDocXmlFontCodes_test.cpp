// The font codes of files and their toolkit values, both ways.
#include "fileformat/znDocXmlFontCodes.h"

#include <gtest/gtest.h>

namespace znDocXmlFontCodes_test {

using namespace znDocXmlFontCodes;

TEST(DocXmlFontCodes, EveryCodeComesBackAndUnknownOnesReadAsTheDefault) {
  for (int code = 70; code <= 76; ++code) EXPECT_EQ(FileFamily(FamilyOf(code)), code);
  for (int code : {90, 93, 94}) EXPECT_EQ(FileStyle(StyleOf(code)), code);
  for (int code : {90, 91, 92}) EXPECT_EQ(FileWeight(WeightOf(code)), code);
  EXPECT_EQ(WeightOf(92), wxFONTWEIGHT_BOLD);
  EXPECT_EQ(WeightOf(91), wxFONTWEIGHT_LIGHT);
  EXPECT_EQ(StyleOf(93), wxFONTSTYLE_ITALIC);
  EXPECT_EQ(FamilyOf(74), wxFONTFAMILY_SWISS);
  for (int unknown : {-1, 0, 69, 77, 400, 700})
    EXPECT_EQ(FamilyOf(unknown), wxFONTFAMILY_DEFAULT) << unknown;
  for (int unknown : {-1, 91, 92, 95, 400}) EXPECT_EQ(StyleOf(unknown), wxFONTSTYLE_NORMAL);
  for (int unknown : {-1, 93, 400, 700}) EXPECT_EQ(WeightOf(unknown), wxFONTWEIGHT_NORMAL);
  // The toolkit's numeric weights fall into the three codes.
  EXPECT_EQ(FileWeight(100), 91);
  EXPECT_EQ(FileWeight(500), 90);
  EXPECT_EQ(FileWeight(900), 92);
  EXPECT_EQ(FileFamily(wxFONTFAMILY_UNKNOWN), 70);
}

}  // namespace znDocXmlFontCodes_test
