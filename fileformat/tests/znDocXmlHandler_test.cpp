// The reader's value encodings: integers, reals, points, colours, fonts and attach modes.
#include "fileformat/znDocXmlHandler.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "fileformat/znDocXmlParser.h"

namespace znDocXmlHandler_test {

using Handler = znDocXmlParser::znDocXmlHandler;

TEST(znDocXmlHandlerValues, IntegersAreWholeDecimalsOrMinusOne) {
  const struct {
    const wchar_t* text;
    int value;
  } cases[] = {
      {L"12", 12},
      {L" -7", -7},
      {L"\t+3", 3},
      {L"0", 0},
      {L"12abc", -1},
      {L"", -1},
      {L"   ", -1},
      {L"-", -1},
      {L"+-1", -1},
      {L"7 ", -1},
      {L"1.5", -1},
      {L"0x10", -1},
      {L"2147483647", 2147483647},
      {L"-2147483648", std::numeric_limits<int>::min()},
      {L"2147483648", -1},
      {L"99999999999999999999", -1},
      {L"\x0661", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(Handler::ParseInt(c.text), c.value) << c.text;
}

TEST(znDocXmlHandlerValues, RealsReadTheWritersSpellingsOfEveryDouble) {
  EXPECT_TRUE(Handler::ParseReal(L"inf").kind == ZQReal::PlusInfinity);
  EXPECT_TRUE(Handler::ParseReal(L"-inf").kind == ZQReal::MinusInfinity);
  EXPECT_TRUE(Handler::ParseReal(L"nan").IsIndeterminate());
  EXPECT_EQ(Handler::ParseReal(L"1e300").value, 1e300);
  EXPECT_EQ(Handler::ParseReal(L"-0.25").value, -0.25);
  // Anything else is the fallback, never a prefix read.
  for (const wchar_t* bad : {L"", L"1,5", L"1.5x", L"--1", L"1e", L"0x1p3", L"\x00b2"})
    EXPECT_EQ(Handler::ParseReal(bad, ZQReal(7.0)).value, 7.0) << bad;
  // Shortest round-trip texts of random bit patterns read back bit for bit.
  std::mt19937_64 random(20261217);
  for (int i = 0; i < 4000; ++i) {
    const std::uint64_t bits = random();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) continue;
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    const std::wstring text(buffer, end);
    const ZQReal read = Handler::ParseReal(text);
    ASSERT_TRUE(read.IsFinite()) << std::string(buffer, end);
    ASSERT_EQ(std::memcmp(&read.value, &value, sizeof value), 0) << std::string(buffer, end);
  }
}

TEST(znDocXmlHandlerValues, PointsTakeBothCoordinatesAndZeroForBadOnes) {
  const s_point p = Handler::ParsePoint(L"1.5", L"-inf");
  EXPECT_EQ(p.get_x().value, 1.5);
  EXPECT_TRUE(p.get_y().kind == ZQReal::MinusInfinity);
  const s_point q = Handler::ParsePoint(L"", L"abc");
  EXPECT_EQ(q.get_x().value, 0.0);
  EXPECT_EQ(q.get_y().value, 0.0);
  EXPECT_TRUE(q.get_x().IsFinite());
}

TEST(znDocXmlHandlerValues, ColoursAreSixHexDigitsInEitherCase) {
  const struct {
    const wchar_t* text;
    unsigned char red, green, blue;
  } cases[] = {
      {L"ff0000", 255, 0, 0}, {L"FF0000", 255, 0, 0},        {L"00ff00", 0, 255, 0},
      {L"0000FF", 0, 0, 255}, {L"1a2B3c", 0x1a, 0x2b, 0x3c}, {L"", 0, 0, 0},
      {L"fg0000", 0, 0, 0},   {L"1000000", 0, 0, 0},         {L"-1", 0, 0, 0},
  };
  for (const auto& c : cases) {
    const wxColour colour = Handler::ParseColour(c.text);
    EXPECT_EQ(colour.Red(), c.red) << c.text;
    EXPECT_EQ(colour.Green(), c.green) << c.text;
    EXPECT_EQ(colour.Blue(), c.blue) << c.text;
    EXPECT_EQ(colour.Alpha(), wxALPHA_OPAQUE) << c.text;
  }
}

TEST(znDocXmlHandlerValues, AttachModesAndFlags) {
  const struct {
    const wchar_t* text;  // null: the attribute is absent
    int mode;
  } cases[] = {{nullptr, 1},
               {L"", 1},
               {L"constant_clearance", 1},
               {L"constant_distance", 0},
               {L"x", 0},
               {L"Constant_Clearance", 0}};
  for (const auto& c : cases) {
    znXMLAttributeMap attributes;
    if (c.text) attributes[L"attach_mode"] = c.text;
    EXPECT_EQ(Handler::ReadAttachMode(attributes), c.mode) << (c.text ? c.text : L"absent");
  }
  for (const wchar_t* yes : {L"1", L"true", L"t"}) EXPECT_TRUE(znXMLHandler::ParseBool(yes));
  for (const wchar_t* no : {L"", L"0", L"True", L"yes", L" 1", L"false"})
    EXPECT_FALSE(znXMLHandler::ParseBool(no)) << no;
}

TEST(znDocXmlHandlerValues, FontsTakeTheirSixValuesAndDefaultsForStrangeOnes) {
  const wxFont font = Handler::ParseFont(L"14", L"74", L"93", L"92", L"1", L"DejaVu Sans");
  EXPECT_EQ(font.GetPointSize(), 14);
  EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_ITALIC);
  EXPECT_EQ(font.GetWeight(), wxFONTWEIGHT_BOLD);
  EXPECT_TRUE(font.GetUnderlined());
  EXPECT_EQ(font.GetFaceName(), "DejaVu Sans");
  const wxFont plain = Handler::ParseFont(L"12", L"75", L"90", L"400", L"0", L"");
  EXPECT_EQ(plain.GetWeight(), wxFONTWEIGHT_NORMAL);
  EXPECT_EQ(plain.GetStyle(), wxFONTSTYLE_NORMAL);
  EXPECT_FALSE(plain.GetUnderlined());
  // A stranger's sizes and codes cannot reach the text system.
  const wxFont odd = Handler::ParseFont(L"2000000000", L"-5", L"7", L"123456", L"", L"");
  EXPECT_EQ(odd.GetPointSize(), 10);
  EXPECT_EQ(odd.GetStyle(), wxFONTSTYLE_NORMAL);
  EXPECT_EQ(odd.GetWeight(), wxFONTWEIGHT_NORMAL);
  EXPECT_FALSE(odd.GetUnderlined());
  EXPECT_TRUE(odd.IsOk());
}

}  // namespace znDocXmlHandler_test
