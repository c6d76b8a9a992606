// The per-target escaping of quoted texts: exact results for hostile texts, and each result read
// back unchanged between quotes by the target's own reader (node, lua5.1, javac and java,
// Mathematica's string rule under sympy, python's HTML parser).
#include "export/appmodel/AppTextEscape.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "export/tests/consumers/ConsumerRow.h"
#include "export/tests/support/MathematicaReader.h"
#include "export/tests/support/ProgramRunner.h"

namespace app_text_escape_test {

// The expected results are what goes between the quotes, without the quotes themselves. All five
// targets start from the same text, so a row shows where their rules differ.
struct EscapeCase {
  std::wstring text;
  std::wstring javaScript, lua, java, mathematica, html;
};

// The control character row splits its literals before the 9 because a C++ hex escape takes every
// hex digit that follows: \x7f9 would be one character. The 9 is there for Lua, whose decimal
// escapes read up to three digits: \1279 must come back as character 127 and then a 9. The last
// row checks that an empty text stays empty.
const EscapeCase kCases[] = {
    {L"a\"b'c\\d", L"a\\\"b\\'c\\\\d", L"a\\\"b'c\\\\d", L"a\\\"b'c\\\\d", L"a\\\"b'c\\\\d",
     L"a&quot;b&#39;c\\d"},
    {L"</script><b>x'\\", L"<\\/script><b>x\\'\\\\", L"</script><b>x'\\\\", L"</script><b>x'\\\\",
     L"</script><b>x'\\\\", L"&lt;/script&gt;&lt;b&gt;x&#39;\\"},
    {L"end\\", L"end\\\\", L"end\\\\", L"end\\\\", L"end\\\\", L"end\\"},
    {L"\\\"", L"\\\\\\\"", L"\\\\\\\"", L"\\\\\\\"", L"\\\\\\\"", L"\\&quot;"},
    {L"l1\nl2\r\n", L"l1\\nl2\\r\\n", L"l1\\nl2\\013\\n", L"l1\\nl2\\r\\n", L"l1\nl2\r\n",
     L"l1\nl2\r\n"},
    {L"\t\x01\x1f\x7f"
     L"9",
     L"\\u0009\\u0001\\u001f\\u007f9", L"\\009\\001\\031\\1279", L"\\u0009\\u0001\\u001f\\u007f9",
     L"\t\x01\x1f\x7f"
     L"9",
     L"\t\x01\x1f\x7f"
     L"9"},
    {L"\u2028x\u2029", L"\\u2028x\\u2029", L"\u2028x\u2029", L"\u2028x\u2029", L"\u2028x\u2029",
     L"\u2028x\u2029"},
    {L"\u00e9\u20ac\U0001F600", L"\u00e9\u20ac\U0001F600", L"\u00e9\u20ac\U0001F600",
     L"\u00e9\u20ac\U0001F600", L"\u00e9\u20ac\U0001F600", L"\u00e9\u20ac\U0001F600"},
    {L"%s]]${x}", L"%s]]${x}", L"%s]]${x}", L"%s]]${x}", L"%s]]${x}", L"%s]]${x}"},
    {L"\\u0041", L"\\\\u0041", L"\\\\u0041", L"\\\\u0041", L"\\\\u0041", L"\\u0041"},
    {L"a&b<c>", L"a&b<c>", L"a&b<c>", L"a&b<c>", L"a&b<c>", L"a&amp;b&lt;c&gt;"},
    {L"", L"", L"", L"", L"", L""},
};

TEST(AppTextEscape, EachTargetEscapesExactlyWhatItsQuotesNeed) {
  for (const EscapeCase& c : kCases) {
    // Shown in hex, as several texts hold control characters or line breaks that would garble a
    // failure message.
    const std::string shown = HexBytes(ToUtf8(c.text));
    // Both kinds of quote are escaped, since the result may stand between either. The slash of </
    // is escaped so that a script element in a page does not end there, and U+2028 and U+2029
    // because older JavaScript takes them as line ends.
    EXPECT_EQ(EscapeJavaScriptString(c.text), c.javaScript) << shown;
    EXPECT_EQ(EscapeLuaString(c.text), c.lua) << shown;
    EXPECT_EQ(EscapeJavaString(c.text), c.java) << shown;
    // Just the backslash and the double quote change here; line breaks and control characters stay
    // as they are.
    EXPECT_EQ(EscapeMathematicaString(c.text), c.mathematica) << shown;
    // Both quotes become references, so the result also fits in an attribute value, while
    // backslashes stay single.
    EXPECT_EQ(EscapeHtmlText(c.text), c.html) << shown;
  }
}

// Every case's text in hex, one a line, as the programs below print what they read.
std::vector<std::string> Expected(std::size_t copies) {
  // Hex keeps a text with line breaks on one output line: a&b<c> becomes 6126623c633e. With two
  // copies the whole table is listed and then listed again, not each text twice in a row.
  std::vector<std::string> lines;
  for (std::size_t copy = 0; copy < copies; ++copy)
    for (const EscapeCase& c : kCases) lines.push_back(HexBytes(ToUtf8(c.text)));
  return lines;
}

// The lines a program printed, the prefix taken off those that carry it.
std::vector<std::string> Lines(const std::string& output, const std::string& prefix = "") {
  std::vector<std::string> lines;
  std::istringstream in(output);
  // An empty line is kept, because it is what the empty text prints as.
  for (std::string line; std::getline(in, line);) {
    if (prefix.empty()) {
      lines.push_back(line);
    } else if (line.rfind(prefix, 0) == 0) {
      lines.push_back(line.substr(prefix.size()));
    }
  }
  return lines;
}

// A literal of every case through the function, each between the quote given.
std::string Literals(const std::function<std::wstring(const std::wstring&)>& escape,
                     const std::string& quote) {
  std::string out;
  for (const EscapeCase& c : kCases) {
    // The quotes make the output non-empty after the first case, even if its text were empty, so
    // the separator is never missed. A comma suits all four list syntaxes used below.
    if (!out.empty()) out += ", ";
    out += quote + ToUtf8(escape(c.text)) + quote;
  }
  return out;
}

// Builds and runs one source through a consumer row's commands, with extra build words after
// the build's program name.
ProgramRun RunSource(const ConsumerRow& row, const std::string& source,
                     const std::vector<std::string>& buildWords = {}) {
  const std::string folder = MakeWorkFolder();
  const std::string path = folder + "/" + row.sourceName;
  const std::string binary = folder + "/cases";
  WriteTextFile(path, source);
  std::vector<std::string> build = row.build(path, binary);
  // The words go in after element 0, the program, giving javac -encoding UTF-8 and then the row's
  // own arguments. The row's build command must therefore not be empty.
  build.insert(build.begin() + 1, buildWords.begin(), buildWords.end());
  ProgramRun run = RunProgram(build);
  // A failed build is returned with its own status and output, and nothing is run.
  if (run.status == 0) {
    const std::string log = run.output;
    run = RunProgram(row.run(path, binary));
    // The build's messages come first in the result. Where Lines is given no prefix they count as
    // lines, so even a build warning makes the comparison fail.
    run.output = log + run.output;
  }
  RemoveFolder(folder);
  return run;
}

TEST(AppTextEscape, NodeReadsTheJavaScriptBackBetweenEitherQuote) {
  QUIRELLE_REQUIRE_CONSUMERS("node");
  // The table goes in twice, between double and then single quotes, which is why two copies are
  // expected.
  const std::string source =
      "const texts = [" + Literals(EscapeJavaScriptString, "\"") + ", " +
      Literals(EscapeJavaScriptString, "'") +
      "];\nfor (const t of texts) console.log(Buffer.from(t, 'utf8').toString('hex'));\n";
  const ProgramRun run = RunSource(JavaScriptConsumer(), source);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(Lines(run.output), Expected(2));
}

TEST(AppTextEscape, LuaReadsTheLuaBack) {
  QUIRELLE_REQUIRE_CONSUMERS("luac5.1", "lua5.1");
  // The extra parentheses around gsub keep its first result; print would otherwise add the
  // replacement count to the line.
  const std::string source =
      "local texts = {" + Literals(EscapeLuaString, "\"") +
      "}\nfor i = 1, #texts do\n  print((texts[i]:gsub('.', function(c) return "
      "string.format('%02x', c:byte()) end)))\nend\n";
  const ProgramRun run = RunSource(LuaConsumer(), source);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(Lines(run.output), Expected(1));
}

TEST(AppTextEscape, JavacAndJavaReadTheJavaBack) {
  QUIRELLE_REQUIRE_CONSUMERS("javac", "java");
  const std::string source =
      "import java.nio.charset.StandardCharsets;\n"
      "public class Cases {\n"
      "  public static void main(String[] args) {\n"
      "    String[] texts = {" +
      Literals(EscapeJavaString, "\"") +
      "};\n"
      "    for (String t : texts) {\n"
      "      StringBuilder hex = new StringBuilder();\n"
      "      for (byte b : t.getBytes(StandardCharsets.UTF_8)) hex.append(String.format(\"%02x\", "
      "b & 0xff));\n"
      "      System.out.println(hex);\n"
      "    }\n"
      "  }\n"
      "}\n";
  // The source is UTF-8 whatever the machine's locale.
  const ProgramRun run = RunSource(JavaConsumer(), source, {"-encoding", "UTF-8"});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(Lines(run.output), Expected(1));
}

TEST(AppTextEscape, MathematicasStringRuleReadsTheMathematicaBackInAListSympyParses) {
  QUIRELLE_REQUIRE_CONSUMERS("sympy");
  const std::vector<std::vector<std::string>> read =
      ReadMathematica("strings", {"{" + Literals(EscapeMathematicaString, "\"") + "}"});
  // One source was passed, so one result is due; the test must stop here otherwise, as read[0] is
  // used next.
  ASSERT_EQ(read.size(), 1u);
  std::string output;
  for (const std::string& line : read[0]) output += line + "\n";
  EXPECT_EQ(Lines(output, "string "), Expected(1)) << output;
}

// As element text and as a double-quoted attribute value.
TEST(AppTextEscape, PythonsHtmlParserReadsTheMarkupBack) {
  QUIRELLE_REQUIRE_CONSUMERS("/usr/bin/python3");
  std::string page;
  for (const EscapeCase& c : kCases) {
    const std::string escaped = ToUtf8(EscapeHtmlText(c.text));
    page += "<p title=\"" + escaped + "\">" + escaped + "</p>";
  }
  // The parser may deliver an element's text in several parts, so handle_data appends. The reset
  // at the start tag lets the empty paragraph print an empty text, and newline='' stops Python
  // from turning \r\n into \n.
  const char* const reader = R"py(import sys
from html.parser import HTMLParser
class Reader(HTMLParser):
    def handle_starttag(self, tag, attrs):
        self.text = ''
        self.title = dict(attrs)['title']
    def handle_data(self, data):
        self.text += data
    def handle_endtag(self, tag):
        print('title ' + self.title.encode('utf-8').hex())
        print('text ' + self.text.encode('utf-8').hex())
reader = Reader(convert_charrefs=True)
reader.feed(open(sys.argv[1], encoding='utf-8', newline='').read())
reader.close()
)py";
  const std::string folder = MakeWorkFolder();
  WriteTextFile(folder + "/page.html", page);
  // With -c the program is the argument itself, so the page's path arrives as sys.argv[1].
  const ProgramRun run = RunProgram({"/usr/bin/python3", "-c", reader, folder + "/page.html"});
  RemoveFolder(folder);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(Lines(run.output, "title "), Expected(1));
  EXPECT_EQ(Lines(run.output, "text "), Expected(1));
}

// A missing reader is named, so that its test fails saying what the machine lacks.
TEST(AppTextEscape, AMissingConsumerIsNamed) {
  // The names found are left out and the rest keep the order given. This test itself needs node,
  // python3, sympy and javac to be installed.
  EXPECT_EQ(MissingConsumers({"node", "quirelle-no-such-reader", "/usr/bin/python3"}),
            "missing consumer: quirelle-no-such-reader");
  EXPECT_EQ(MissingConsumers({"/nonexistent/lua5.1", "quirelle-no-such-reader"}),
            "missing consumer: /nonexistent/lua5.1, quirelle-no-such-reader");
  EXPECT_EQ(MissingConsumers({"sympy", "javac"}), "");
}

}  // namespace app_text_escape_test
