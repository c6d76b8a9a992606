// The library reply parser on the service's edge cases.
#include "services/znRepositoryXMLParser.h"

#include <gtest/gtest.h>

#include "services/tests/support/znRepositoryReplies.h"
#include "toolkit/tests/support/TemporaryFolder.h"

namespace {

TEST(RepositoryXMLParser, FigureRepliesFollowTheLastObjectRule) {
  // The two sizes differ so that the width tells which picture was kept: 12 is the image, 8 would
  // be the thumbnail before it.
  const std::string picture = PngBase64(8, 6);
  const std::string larger = PngBase64(12, 10);
  struct Case {
    const char* what;
    std::string reply;
    bool parsed;
    std::vector<std::pair<std::wstring, int>> figures;  // name and remoteId
  };
  // A second figureDetail replaces the first, while figure elements add up. A detail has remote id
  // -1, but an id that is empty or not wholly a number, such as "7x", gives 0. The byte pair C2 92
  // becomes an apostrophe, and blanks are cut at the end of a name but kept at its start. A
  // truncated reply loses even the figures that were complete.
  const Case kCases[] = {
      {"two details",
       "<r><figureDetail><name>One</name></figureDetail><figureDetail>"
       "<name>Two</name></figureDetail></r>",
       true,
       {{L"Two", -1}}},
      {"no id",
       "<figures>" + FigureElement("A", "") + FigureElement("B", "12") + FigureElement("C", "7x") +
           "</figures>",
       true,
       {{L"A", 0}, {L"B", 12}, {L"C", 0}}},
      {"apostrophe",
       "<figures>" + FigureElement("  It\xc2\x92s \n\t", "1") + "</figures>",
       true,
       {{L"  It's", 1}}},
      {"empty list", "<figures></figures>", true, {}},
      {"truncated", "<figures>" + FigureElement("A", "1") + "<figure id=\"2\"><name>B", false, {}},
      {"header first",
       "<figures><header>lost</header>" + FigureElement("A", "1") + "</figures>",
       true,
       {{L"A", 1}}},
  };
  for (const Case& c : kCases) {
    // A fresh parser for each case, because a parser keeps its last list when a reply brings none.
    znRepositoryXMLParser parser;
    EXPECT_EQ(parser.Parse(wxString::FromUTF8(c.reply), znRepositoryXMLParser::kFigureMode),
              c.parsed)
        << c.what;
    std::vector<std::pair<std::wstring, int>> figures;
    for (const auto& figure : parser.Figures()) {
      figures.emplace_back(figure->name.ToStdWstring(), figure->remoteId);
    }
    EXPECT_EQ(figures, c.figures) << c.what;
  }

  znRepositoryXMLParser parser;
  ASSERT_TRUE(parser.Parse(
      "<figureDetail><name>F</name><header>H</header><footer>Z</footer><fullPath>/G/</fullPath>"
      "<hashCode>ab12</hashCode><thumbnail>" +
          picture + "</thumbnail><image>" + larger +
          "</image><figureData>PAB6AG4ALwA+AA==</figureData></figureDetail>",
      znRepositoryXMLParser::kFigureMode));
  ASSERT_EQ(parser.Figures().size(), 1u);
  const znRepositoryFigure& figure = *parser.Figures()[0];
  EXPECT_EQ(figure.header, "H");
  EXPECT_EQ(figure.footer, "Z");
  EXPECT_EQ(figure.fullPath, "/G/");
  EXPECT_EQ(figure.hashCode, "ab12");
  EXPECT_EQ(figure.image.GetWidth(), 12);
  // imageData keeps the PNG as it was sent. Encoding it again must give the same base64 text,
  // which a picture decoded and saved anew need not do.
  const std::string png = std::string(figure.imageData.begin(), figure.imageData.end());
  EXPECT_EQ(Base64Codec::EncodeBytes(png.data(), png.size()).ToStdString(), larger);
  ASSERT_TRUE(figure.clipboardData);
  // The length is given on both sides because the data has zero bytes; without it the expected
  // string would end after "<".
  EXPECT_EQ(std::string(static_cast<const char*>(figure.clipboardData->GetData()),
                        figure.clipboardData->GetSize()),
            std::string("<\0z\0n\0/\0>\0", 10));
}

// Unlike in a figure reply, a category without an id gets -1, and so does a missing count, while a
// subcategory without an id gets 0. Elements of no use to a category, such as the description, are
// passed over. A picture that is no PNG leaves the image invalid and the reply still counts as
// parsed.
TEST(RepositoryXMLParser, CategoryRepliesKeepTheirCountsSubcategoriesAndPictures) {
  znRepositoryXMLParser parser;
  ASSERT_TRUE(parser.Parse(
      "<categories><category id=\"3\" numFigures=\"9\"><name>Conics </name><fullPath>/</fullPath>"
      "<hashCode>ignored</hashCode><description>any</description><image>" +
          PngBase64(5, 4) +
          "</image><subcategory id=\"31\"><subcategoryName>Ellipses</subcategoryName>"
          "</subcategory><subcategory><subcategoryName>Other</subcategoryName></subcategory>"
          "</category><category><name>Bare</name><image>not a png</image></category>"
          "</categories>",
      znRepositoryXMLParser::kCategoryMode));
  ASSERT_EQ(parser.Categories().size(), 2u);
  const znRepositoryCategory& conics = *parser.Categories()[0];
  EXPECT_EQ(conics.name, "Conics");
  EXPECT_EQ(conics.remoteId, 3);
  EXPECT_EQ(conics.numFigures, 9);
  EXPECT_EQ(conics.image.GetWidth(), 5);
  ASSERT_EQ(conics.subcategories.size(), 2u);
  EXPECT_EQ(conics.subcategories[0].name, "Ellipses");
  EXPECT_EQ(conics.subcategories[0].id, 31);
  EXPECT_EQ(conics.subcategories[1].id, 0);
  const znRepositoryCategory& bare = *parser.Categories()[1];
  EXPECT_EQ(bare.remoteId, -1);
  EXPECT_EQ(bare.numFigures, -1);
  EXPECT_FALSE(bare.image.IsOk());
  EXPECT_TRUE(parser.Figures().empty());

  // A new list replaces the old one; a reply without one leaves it.
  ASSERT_TRUE(parser.Parse("<categories><category id=\"4\"/></categories>",
                           znRepositoryXMLParser::kCategoryMode));
  ASSERT_EQ(parser.Categories().size(), 1u);
  EXPECT_EQ(parser.Categories()[0]->remoteId, 4);
}

// The widths 16384 and 16385 show that the limit for a side is inclusive. In the last case each
// side alone is allowed, and still no picture may come out.
TEST(RepositoryXMLParser, PicturesBeyondTheLimitsAreNotDecoded) {
  struct Case {
    std::uint32_t width, height;
    bool valid;
  };
  // A side one beyond the limit would decode whole; the others declare more than they carry.
  const Case kCases[] = {{4, 3, true},
                         {16384, 2, true},
                         {16385, 1, false},
                         {20000, 20000, false},
                         {16384, 16384, false}};
  for (const Case& c : kCases) {
    znRepositoryXMLParser parser;
    ASSERT_TRUE(parser.Parse("<figures><figure id=\"1\"><thumbnail>" +
                                 DeclaredPngBase64(c.width, c.height) +
                                 "</thumbnail></figure></figures>",
                             znRepositoryXMLParser::kFigureMode));
    ASSERT_EQ(parser.Figures().size(), 1u);
    EXPECT_EQ(parser.Figures()[0]->image.IsOk(), c.valid) << c.width;
    // The bytes are kept even when the picture is refused, so imageData being filled does not mean
    // that image is valid.
    EXPECT_FALSE(parser.Figures()[0]->imageData.empty());
  }
}

// The entity is declared once inside the reply and once in an outside file that the reply names.
// In both cases the whole reply is refused: Parse returns false and no figure is made, not even
// one with an empty name.
TEST(RepositoryXMLParser, ADocumentTypeReadsNoFileAndBuildsNothing) {
  TemporaryFolder folder;
  folder.Write("secret.txt", "SECRET");
  // The outside declaration points to a file that really exists, so a parser that followed it
  // would put the word SECRET into the name and be caught below.
  folder.Write("names.dtd", "<!ENTITY secret SYSTEM \"" + folder.File("secret.txt") + "\">");
  const std::string replies[] = {
      "<!DOCTYPE figures [<!ENTITY secret SYSTEM \"file://" + folder.File("secret.txt") +
          "\">]><figures><figure id=\"1\"><name>&secret;</name></figure></figures>",
      "<!DOCTYPE figures SYSTEM \"" + folder.File("names.dtd") +
          "\"><figures><figure id=\"1\"><name>&secret;</name></figure></figures>",
  };
  for (const std::string& reply : replies) {
    znRepositoryXMLParser parser;
    EXPECT_FALSE(parser.Parse(wxString::FromUTF8(reply), znRepositoryXMLParser::kFigureMode));
    for (const auto& figure : parser.Figures()) EXPECT_FALSE(figure->name.Contains("SECRET"));
    EXPECT_TRUE(parser.Figures().empty()) << reply;
  }
}

}  // namespace
