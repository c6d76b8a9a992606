// Tests of the Print command: the lines that command documents write, and the formats that are
// written as typed because they do not fit their one argument.
#include <gtest/gtest.h>

#include <string>

#include "services/tests/support/CommandDocument.h"

namespace {

struct PrintedLine {
  const wchar_t* document;
  const char* line;
};

const PrintedLine kPrintedLines[] = {
    // Both literals are truncated toward zero before they are added.
    {LR"(<r><Add src1="2.5" src2="1.5" dest="s"/><Print format="%s" arg="s"/></r>)", "3\n"},
    {LR"(<r><SymScalar name="a" value="2.5"/><SymScalar name="b" value="1.5"/>
         <Add src1="a" src2="b" dest="s"/><Print format="%.1f" arg="s" type="double"/></r>)",
     "4.0\n"},
    {LR"(<r><Print format="100% done"/></r>)", "100% done\n"},
    {LR"(<r><SymScalar name="v" value="0.5"/><Print format="%s" arg="v" type="bool"/></r>)",
     "false\n"},
    {LR"(<r><SymScalar name="v" value="1.5"/><Print format="%s" arg="v" type="bool"/></r>)",
     "true\n"},
    {LR"(<r><SymScalar name="v" value="-1.5"/><Print format="%s" arg="v" type="bool"/></r>)",
     "true\n"},
    {LR"(<r><Print format="%s" arg="nothing"/></r>)", "0\n"},
    {LR"(<r><Print format="%g" arg="nothing" type="double"/></r>)", "0\n"},
};

TEST(PrintCommand, WritesTheLineOfEachDocument) {
  for (const PrintedLine& c : kPrintedLines) {
    CommandDocument run;
    ASSERT_TRUE(run.Run(c.document)) << run.parser.ErrorText();
    EXPECT_EQ(run.printed, c.line) << std::wstring(c.document);
  }
}

struct FormatCase {
  const wchar_t* format;
  const wchar_t* type;
  const char* line;
};

// The value printed is d, the symbol d holding 2.5, so its text is "d" and its integer 2. A
// format that does not hold exactly one conversion fitting the type is written as typed.
const FormatCase kFormats[] = {
    {L"%s", L"", "d"},
    {L"d = %s.", L"anything", "d = d."},
    {L"%s", L"bool", "true"},
    {L"%g", L"double", "2.5"},
    {L"%+08.3f|", L"float", "+002.500|"},
    {L"%-7.2e|", L"double", "2.50e+00|"},
    {L"%#g", L"double", "2.50000"},
    {L"%5d|", L"int", "    2|"},
    {L"%-3d|%%", L"long", "2  |%"},
    {L"100%% of %d", L"int", "100% of 2"},
    // Two conversions, none, or one that does not fit.
    {L"%s %s", L"", "%s %s"},
    {L"%d%d", L"int", "%d%d"},
    {L"no conversion %%", L"double", "no conversion %%"},
    {L"%n", L"int", "%n"},
    {L"%s%n", L"", "%s%n"},
    {L"%x", L"double", "%x"},
    {L"%d", L"double", "%d"},
    {L"%f", L"int", "%f"},
    {L"%s", L"double", "%s"},
    {L"%g", L"", "%g"},
    {L"%d", L"bool", "%d"},
    {L"%10s", L"", "%10s"},
    {L"%.2d", L"int", "%.2d"},
    {L"%#d", L"int", "%#d"},
    {L"%ld", L"long", "%ld"},
    {L"%lf", L"double", "%lf"},
    {L"%Lg", L"double", "%Lg"},
    {L"%p", L"int", "%p"},
    {L"%c", L"int", "%c"},
    {L"%*d", L"int", "%*d"},
    {L"%.*f", L"double", "%.*f"},
    {L"%1$d", L"int", "%1$d"},
    {L"%", L"int", "%"},
    {L"50%", L"", "50%"},
    {L"%1000d", L"int", "%1000d"},
    {L"%.1000f", L"double", "%.1000f"},
};

std::wstring PrintDocument(const std::wstring& format, const std::wstring& type) {
  return L"<r><SymScalar name=\"d\" value=\"2.5\"/><Print format=\"" + format +
         L"\" arg=\"d\" type=\"" + type + L"\"/></r>";
}

TEST(PrintCommand, AppliesOnlyAFormatOfOneFittingConversion) {
  for (const FormatCase& c : kFormats) {
    CommandDocument run;
    ASSERT_TRUE(run.Run(PrintDocument(c.format, c.type)));
    EXPECT_EQ(run.printed, std::string(c.line) + "\n") << std::wstring(c.format);
  }
}

// Long formats: a width of thousands of digits, conversions over and over, and text around one
// conversion.
TEST(PrintCommand, WritesLongFormatsAsTypedOrAroundTheirOneConversion) {
  const std::wstring digits(9998, L'9');
  std::wstring repeated;
  while (repeated.size() < 10000) repeated += L"%s";
  const std::wstring padding(4999, L'x');
  struct LongCase {
    std::wstring format, type, line;
  };
  const LongCase cases[] = {
      {L"%" + digits + L"d", L"int", L"%" + digits + L"d"},
      {L"%." + digits + L"f", L"double", L"%." + digits + L"f"},
      {repeated, L"", repeated},
      {padding + L"%d" + padding, L"int", padding + L"2" + padding},
  };
  for (const LongCase& c : cases) {
    ASSERT_EQ(c.format.size() / 10, 1000u);
    CommandDocument run;
    ASSERT_TRUE(run.Run(PrintDocument(c.format, c.type)));
    EXPECT_EQ(run.printed, std::string(c.line.begin(), c.line.end()) + "\n");
  }
}

// Values an int cannot hold print at the end of its range, an indeterminate one as 0; the
// double and the text show what they are.
TEST(PrintCommand, ValuesBeyondAnIntPrintAtTheEndOfItsRange) {
  CommandDocument run;
  ASSERT_TRUE(
      run.Run(LR"(<r><Div src1="1" src2="0" dest="q"/><Add src1="1e20" src2="0" dest="h"/>
      <Mult src1="-1e20" src2="1" dest="n"/><Sqrt src="-4" dest="s"/>
      <Print format="%d %%" arg="q" type="int"/><Print format="%d" arg="h" type="long"/>
      <Print format="%s" arg="h" type="bool"/><Print format="%d" arg="n" type="int"/>
      <Print format="%d" arg="s" type="int"/><Print format="%s" arg="s" type="bool"/>
      <Print format="%g" arg="q" type="double"/><Print format="%g" arg="n" type="double"/>
      <Print format="%s" arg="h"/></r>)"));
  EXPECT_EQ(run.printed,
            "2147483647 %\n2147483647\ntrue\n-2147483648\n0\nfalse\ninf\n-1e+20\n"
            "100000000000000000000\n");
}

}  // namespace
