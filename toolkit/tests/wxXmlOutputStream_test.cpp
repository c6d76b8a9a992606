// Tests of the XML writer: its layout byte for byte, its numbers and escapes, and hostile texts
// that outside parsers read back.
#include "toolkit/wxXmlOutputStream.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <string_view>

#include "support/PlainXmlWriter.h"
#include "support/Utf16Bytes.h"
#include "toolkit/wxUnicodeOutputStream.h"

namespace wxXmlOutputStream_test {

TEST(wxXmlOutputStream, TheDocumentLayoutByteForByte) {
  for (bool mark : {true, false}) {
    wxMemoryOutputStream bytes;
    {
      wxUnicodeOutputStream text(bytes, wxConvAuto(), mark);
      // Destruction runs in reverse, the writer before the text stream beneath it, and the bytes
      // are compared only once both are gone.
      wxXmlOutputStream out(text, L"1.0", L"UTF-16");
      out.BeginElement(L"zn");
      out.WriteAttribute(L"app", L"1");
      // The frame's width follows from the title: 3 stars, a space, the 8 letters of "settings", a
      // space and 3 stars make 16, so the lines above and below hold 16 stars.
      out.WriteBanner(L"settings", L"*", 3);
      out.BeginElement(L"settings");
      out.EndElement();
      out.EndElement();
    }
    const std::u16string expected =
        u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n"
        u"<zn app=\"1\">\n"
        u"\t<!--****************-->\n"
        u"\t<!--*** settings ***-->\n"
        u"\t<!--****************-->\n"
        u"\t<settings/>\n"
        u"</zn>\n";
    EXPECT_EQ(BytesOf(bytes), Utf16LEBytes(expected, mark));
  }
}

// Writes one root element through `body` and returns the text after the declaration.
template <typename Body>
std::u16string Written(Body body) {
  // The body must leave its elements closed: both streams are gone by the time the bytes are read
  // back into UTF-16 units.
  wxMemoryOutputStream bytes;
  {
    wxUnicodeOutputStream text(bytes);
    wxXmlOutputStream out(text, nullptr, nullptr);
    body(out);
  }
  const std::string raw = BytesOf(bytes);
  std::u16string units;
  // Pairs the bytes low first. The casts through unsigned char matter where char is signed: a byte
  // such as E9 would otherwise widen to a negative number and fill the high half of the unit with
  // ones.
  for (std::size_t i = 0; i + 1 < raw.size(); i += 2)
    units.push_back(static_cast<char16_t>(static_cast<unsigned char>(raw[i]) |
                                          static_cast<unsigned char>(raw[i + 1]) << 8));
  // A null version and a null encoding are written as empty values, not left out, so this prefix
  // is the same for each call and can be cut off by its length.
  const std::u16string declaration = u"<?xml version=\"\" encoding=\"\"?>\n";
  EXPECT_EQ(units.substr(0, declaration.size()), declaration);
  return units.substr(declaration.size());
}

// Runs the callback while the start tag of <e> is still open, so it may add attributes as well as
// children or text. The expected strings therefore contain <e> itself, closed as <e .../> when
// nothing went inside it.
std::u16string Attribute(std::function<void(wxXmlOutputStream&)> write) {
  return Written([&](wxXmlOutputStream& out) {
    out.BeginElement(L"e");
    write(out);
    out.EndElement();
  });
}

TEST(wxXmlOutputStream, NumbersInEveryLocale) {
  struct Case {
    double value;
    const char16_t* text;
  };
  // Fifteen decimals are written even for whole numbers. 1e-17 lies far below half of the last
  // decimal and becomes plain zero, and a NaN loses its sign while an infinity keeps it.
  const Case kDoubles[] = {
      {0.5, u"0.500000000000000"},
      {-2, u"-2.000000000000000"},
      {1e-17, u"0.000000000000000"},
      {123456.125, u"123456.125000000000000"},
      {std::numeric_limits<double>::infinity(), u"inf"},
      {-std::numeric_limits<double>::infinity(), u"-inf"},
      {std::numeric_limits<double>::quiet_NaN(), u"nan"},
      {-std::numeric_limits<double>::quiet_NaN(), u"nan"},
  };
  // A decimal comma in the C library's locale changes nothing.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  for (const char* locale : {"C", "de_DE.UTF-8"}) {
    // A missing locale is reported without ending the test; the loop then goes on in the locale
    // that is still set.
    if (!std::setlocale(LC_ALL, locale)) ADD_FAILURE() << locale << " is not installed";
    for (const auto& c : kDoubles) {
      EXPECT_EQ(Attribute([&](wxXmlOutputStream& o) { o.WriteAttribute(L"x", c.value); }),
                u"<e x=\"" + std::u16string(c.text) + u"\"/>\n")
          << c.value << " in " << locale;
    }
  }
  // The locale belongs to the whole process, so it is put back before other tests format or parse
  // numbers.
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(Attribute([](wxXmlOutputStream& o) {
              o.WriteAttribute(L"i", std::numeric_limits<int>::min());
              o.WriteAttribute(L"u", std::numeric_limits<unsigned>::max());
            }),
            u"<e i=\"-2147483648\" u=\"4294967295\"/>\n");
  // 1e300 in full, which a reader takes back to the same double.
  const std::u16string big = Attribute([](wxXmlOutputStream& o) { o.WriteAttribute(L"x", 1e300); });
  // 1e300 has 301 digits before the point; the point and fifteen decimals add 16. With the 10
  // characters of the empty element that makes 327, so a switch to exponent form would show up as
  // a much shorter text.
  EXPECT_EQ(big.size(), std::u16string(u"<e x=\"\"/>\n").size() + 301 + 16);
}

TEST(wxXmlOutputStream, EscapesAndTheShapeOfElements) {
  struct Case {
    std::function<void(wxXmlOutputStream&)> write;
    const char16_t* expected;
  };
  // The cases fix what the writer does with awkward input. A null pointer counts as an empty
  // value. Tabs and line ends are escaped in an attribute, where a reader would turn them into
  // spaces, while text escapes only the \r. In CDATA a "]]>" is divided between two sections, and
  // a \r steps outside as &#13; because no reference works inside one. A comment gets a space
  // after a dash that would otherwise meet another dash or the closing mark.
  const Case kCases[] = {
      {[](auto& o) { o.WriteAttribute(L"a", L"a<b & \"c\""); },
       u"<e a=\"a&lt;b &amp; &quot;c&quot;\"/>\n"},
      {[](auto& o) { o.WriteAttribute(L"a", L"&amp;'>"); }, u"<e a=\"&amp;amp;&apos;&gt;\"/>\n"},
      {[](auto& o) { o.WriteAttribute(L"a", static_cast<const wchar_t*>(nullptr)); },
       u"<e a=\"\"/>\n"},
      {[](auto& o) { o.WriteAttribute(L"a", L"1\t2\n3\r4"); }, u"<e a=\"1&#9;2&#10;3&#13;4\"/>\n"},
      {[](auto& o) {
         // The child has already closed the start tag of <e>, so the attribute that comes late is
         // dropped without a trace.
         o.BeginElement(L"c");
         o.EndElement();
         o.WriteAttribute(L"late", 1);
       },
       u"<e>\n\t<c/>\n</e>\n"},
      {[](auto& o) {
         // Text starts on a line of its own, one tab deeper than its element, but nothing is added
         // after it: </name> follows "abc" directly, since a line end there would become part of
         // the content.
         o.BeginElement(L"name");
         o.WriteText(L"abc");
         o.EndElement();
       },
       u"<e>\n\t<name>\n\t\tabc</name>\n</e>\n"},
      {[](auto& o) { o.WriteText(L"a\tb\nc\rd<"); }, u"<e>\n\ta\tb\nc&#13;d&lt;</e>\n"},
      {[](auto& o) { o.WriteCData(L"x]]>y\r\nz"); },
       u"<e>\n\t<![CDATA[x]]]]><![CDATA[>y]]>&#13;<![CDATA[\nz]]>\n</e>\n"},
      {[](auto& o) { o.WriteComment(L"a--b-"); }, u"<e>\n\t<!--a- -b- -->\n</e>\n"},
      {[](auto& o) { o.WriteText(std::wstring(L"\x01\xFFFE\xFFFF\xD800\U0001D400", 5)); },
       u"<e>\n\t\uFFFD\uFFFD\uFFFD\uFFFD\U0001D400</e>\n"},
  };
  // One failed case does not stop the others, as each writes into a stream of its own.
  for (const auto& c : kCases) EXPECT_EQ(Attribute(c.write), c.expected);
}

// Values that break naive writers; Python's parser must read each back as it was written, with
// only the characters XML cannot hold as U+FFFD (and a comment's "--" and line ends as a comment
// can keep them).
const wchar_t* const kHostile[] = {
    L"a<b & \"c\"", L"&amp;",  L"\t",      L"\r\n",       L"\r",  L"\n",    L"x\x01y",
    L"\xFFFE",      L"\xD800", L"\xDFFFz", L"\U0001D400", L"]]>", L"]]]>>", L"--",
    L"-",           L"a-",     L"]",       L"<!--x-->",   L"'",   L"",
};

// Gives the text a parser should hand back: characters outside XML's ranges turn into U+FFFD one
// for one, so the length stays the same. "x", U+0001, "y" becomes "x", U+FFFD, "y".
std::wstring Readable(const std::wstring& text) {
  std::wstring out;
  for (wchar_t c : text) {
    const auto u = static_cast<std::uint32_t>(c);
    // The test treats each wchar_t as a whole code point. U+1D400 passes through the last range as
    // one character, while D800 falls in the gap after D7FF and is replaced.
    const bool ok = u == 9 || u == 10 || u == 13 || (u >= 0x20 && u <= 0xD7FF) ||
                    (u >= 0xE000 && u <= 0xFFFD) || (u >= 0x10000 && u <= 0x10FFFF);
    out += ok ? c : L'\xFFFD';
  }
  return out;
}

// Must print exactly as hexes() in the Python script does, in lower case, unpadded and with single
// spaces, because the two results are compared as strings: "a<" gives "61 3c" and an empty text
// gives "".
std::string Hexes(const std::wstring& text) {
  std::string out;
  // Room enough for a space, eight hexadecimal digits and the final zero.
  char buffer[16];
  for (wchar_t c : text) {
    std::snprintf(buffer, sizeof buffer, "%s%x", out.empty() ? "" : " ", static_cast<unsigned>(c));
    out += buffer;
  }
  return out;
}

// What an XML reader does to a comment: line ends become LF.
std::wstring AsCommentReads(std::wstring text) {
  // The first pass repeats the writer's spacing. It looks back at what has been put out rather
  // than at the input, so a run of dashes is parted throughout: "--" becomes "- -" and then, with
  // the space after a last dash, "- - ".
  std::wstring spaced;
  for (wchar_t c : text) {
    if (c == L'-' && !spaced.empty() && spaced.back() == L'-') spaced += L' ';
    spaced += c;
  }
  if (!spaced.empty() && spaced.back() == L'-') spaced += L' ';
  std::wstring out;
  for (std::size_t i = 0; i < spaced.size(); ++i) {
    // Both \r\n and a lone \r count as one line end, so the \n of a pair is skipped after the LF
    // has been added.
    if (spaced[i] == L'\r') {
      out += L'\n';
      if (i + 1 < spaced.size() && spaced[i + 1] == L'\n') ++i;
    } else {
      out += spaced[i];
    }
  }
  return out;
}

// Returns what the command printed on its standard output; error output is included only if the
// command redirects it. The status is written only after the pipe has opened, so the caller must
// give it a starting value.
std::string RunCommand(const std::string& command, int* status) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return output;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  *status = pclose(pipe);
  return output;
}

// Reads the written file with Python's own parser and prints, for each <v> element, its
// attribute, its text, its CDATA sections and its comment as hexadecimal code points.
const char* const kReadBack = R"(import sys
import xml.dom.minidom

def hexes(text):
    return " ".join("%x" % ord(c) for c in text)

def joined(element, kinds):
    return "".join(n.data for n in element.childNodes if n.nodeType in kinds)

doc = xml.dom.minidom.parse(sys.argv[1])
texts = (doc.TEXT_NODE, doc.CDATA_SECTION_NODE)
for v in doc.getElementsByTagName("v"):
    i = v.getAttribute("i")
    print("attribute", i, hexes(v.getAttribute("a")))
    for kind, tag, nodes in (("text", "t", texts), ("cdata", "c", texts),
                             ("comment", "m", (doc.COMMENT_NODE,))):
        print(kind, i, hexes(joined(v.getElementsByTagName(tag)[0], nodes)))
for d in doc.getElementsByTagName("d"):
    print("double", d.getAttribute("i"), repr(float(d.getAttribute("x"))))
)";

TEST(wxXmlOutputStream, HostileTextsReadBackThroughOutsideParsers) {
  namespace fs = std::filesystem;
  // The process id in the name keeps test processes that run at the same time from sharing a file.
  const fs::path path =
      fs::temp_directory_path() / ("wxXmlOutputStream_test_" + std::to_string(getpid()) + ".xml");
  const double kDoubles[] = {1e300,
                             -1e300,
                             0.1,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
  // What Python's repr gives for each double after parsing. It prints the shortest digits that
  // identify the value, so 0.100000000000000 comes back as 0.1 and the 301 digits of 1e300 as
  // 1e+300.
  const char* const kDoublesRead[] = {"1e+300", "-1e+300", "0.1", "inf", "-inf", "nan"};
  {
    wxFileOutputStream file(path.string());
    ASSERT_TRUE(file.IsOk());
    // The mark tells a parser the byte order, which the encoding name "UTF-16" leaves open.
    wxUnicodeOutputStream text(file, wxConvAuto(), true);
    wxXmlOutputStream out(text, L"1.0", L"UTF-16");
    out.BeginElement(L"zn");
    for (std::size_t i = 0; i < std::size(kHostile); ++i) {
      out.BeginElement(L"v");
      // The index, not the order of the output, ties what Python prints to the entry of kHostile
      // it came from.
      out.WriteAttribute(L"i", static_cast<int>(i));
      out.WriteAttribute(L"a", kHostile[i]);
      out.BeginElement(L"t");
      out.WriteText(kHostile[i]);
      out.EndElement();
      out.BeginElement(L"c");
      out.WriteCData(kHostile[i]);
      out.EndElement();
      out.BeginElement(L"m");
      out.WriteComment(kHostile[i]);
      out.EndElement();
      out.EndElement();
    }
    for (std::size_t i = 0; i < std::size(kDoubles); ++i) {
      out.BeginElement(L"d");
      out.WriteAttribute(L"i", static_cast<int>(i));
      out.WriteAttribute(L"x", kDoubles[i]);
      out.EndElement();
    }
    // A title and a frame made of dashes are the hard case for a banner, as "--" is forbidden
    // inside a comment. The Python script does not print it; xmllint's check of the whole document
    // covers it.
    out.WriteBanner(L"-- end --", L"-", 2);
    out.EndElement();
  }
  // Stays nonzero if the pipe never opens, so the check below cannot pass without xmllint having
  // run.
  int status = -1;
  const std::string lint =
      RunCommand("xmllint --noout --nonet " + path.string() + " 2>&1", &status);
  EXPECT_EQ(status, 0) << lint;

  const fs::path script =
      fs::temp_directory_path() / ("xml_read_back_" + std::to_string(getpid()) + ".py");
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before Python starts.
  std::ofstream(script) << kReadBack;
  const std::string read = RunCommand("python3 " + script.string() + " " + path.string(), &status);
  // Fatal, unlike the lint check: without the script's full output the comparisons below would
  // have nothing to work on.
  ASSERT_EQ(status, 0) << read;
  std::map<std::string, std::string> lines;
  std::size_t start = 0;
  while (start < read.size()) {
    // Without a last line end, find gives npos and substr takes the rest of the output; the loop
    // then stops at the break. Contents cannot split a line, since the script prints them as
    // hexadecimal.
    const std::size_t end = read.find('\n', start);
    const std::string line = read.substr(start, end - start);
    const std::size_t second = line.find(' ', line.find(' ') + 1);
    // The first two words form the key and the rest the value: "attribute 0 61 3c 62" is stored as
    // "61 3c 62" under "attribute 0". An empty content gives an empty value.
    lines[line.substr(0, second)] = second == std::string::npos ? "" : line.substr(second + 1);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // The writer's indentation frames a text and a CDATA section.
  for (std::size_t i = 0; i < std::size(kHostile); ++i) {
    const std::wstring value = Readable(kHostile[i]);
    const std::string n = " " + std::to_string(i);
    EXPECT_EQ(lines["attribute" + n], Hexes(value)) << i;
    // The three tabs are the depth inside <zn>, <v> and <t>. They are written for an empty text
    // too, and no line end follows the text as one follows a CDATA section.
    EXPECT_EQ(lines["text" + n], Hexes(L"\n\t\t\t" + value)) << i;
    EXPECT_EQ(lines["cdata" + n], Hexes(L"\n\t\t\t" + value + L"\n")) << i;
    // The indentation around the comment does not show up here, because the script joins only the
    // comment nodes of <m>.
    EXPECT_EQ(lines["comment" + n], Hexes(AsCommentReads(value))) << i;
  }
  for (std::size_t i = 0; i < std::size(kDoubles); ++i)
    EXPECT_EQ(lines["double " + std::to_string(i)], kDoublesRead[i]) << i;
  fs::remove(path);
  fs::remove(script);
}

// The writer against the plain reference: numbers of every kind, "%.15f" in the classic locale
// whatever the C library's locale, through an attribute and on their own.
TEST(wxXmlOutputStream, NumbersAreThoseOfTheClassicFixedForm) {
  // Chosen around the fifteenth decimal, where rounding is decided: 5e-16 is half a unit of it,
  // 1.5e-15 and 2.5e-15 lie near the middle between two figures. -0.0 and -5e-324 ask what becomes
  // of the sign when all digits are zero.
  std::vector<double> values = {0.0,
                                -0.0,
                                5e-324,
                                -5e-324,
                                1e-16,
                                5e-16,
                                4.9999999999999996e-16,
                                1.5e-15,
                                2.5e-15,
                                -2.5e-15,
                                1.0000000000000005,
                                0.1 + 0.2,
                                2.675,
                                0.1234567890123455,
                                1e15 + 0.3,
                                9007199254740993.0,
                                1e22,
                                std::numeric_limits<double>::max(),
                                -std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN(),
                                -std::numeric_limits<double>::quiet_NaN()};
  // Doubles of every magnitude from their bit patterns.
  std::mt19937_64 random(115);
  for (int i = 0; i < 3000; ++i) {
    const std::uint64_t bits = random();
    double value;
    // Copying the bytes is the defined way to read an integer's bits as a double. Random bits also
    // yield subnormals, infinities and NaNs.
    std::memcpy(&value, &bits, sizeof value);
    values.push_back(value);
  }
  // The magnitudes a figure holds, written directly rather than through to_chars: exact ties at
  // the sixteenth decimal (multiples of 2^-16 and smaller powers), halves just below and above
  // a unit of the last decimal, whole numbers up to 2^64 and either side of it.
  for (int k = -1; k <= 1; k += 2)
    for (int i = 0; i < 400; ++i) values.push_back(k * std::ldexp(i, -16 - i % 40));
  // Each edge is joined by the nearest double on either side, and all three by their negatives,
  // six values an edge. 0x1.fffffffffffffp63 is 2^64 - 2048, the last double below 2^64. The
  // upward step aims at 2 * edge, which works because the edges are all positive.
  for (const double edge : {5e-16, 0x1p-51, 0x1p-52, 0x1p-53, 0x1p63, 0x1p64, 0x1.fffffffffffffp63,
                            18446744073709549568.0, 9.999999999999999e15, 1e16})
    for (const double next : {std::nextafter(edge, 0.0), edge, std::nextafter(edge, 2 * edge)})
      values.insert(values.end(), {next, -next});
  // Covers everyday magnitudes, which random bit patterns seldom hit: of some 2,000 binary
  // exponents only about 136 lie between 1e-20 and 1e21.
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> decade(-20, 20);
  for (int i = 0; i < 3000; ++i)
    values.push_back(mantissa(random) * std::pow(10.0, decade(random)));
  // Copied into a string because later setlocale calls may overwrite the text that the pointer
  // refers to.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  for (const char* locale : {"C", "de_DE.UTF-8"}) {
    if (!std::setlocale(LC_ALL, locale)) ADD_FAILURE() << locale << " is not installed";
    // Both roads of the writer: the direct form and to_chars alone.
    for (std::size_t i = 0; i < 2 * values.size(); ++i) {
      // Two rounds share one value: i = 6 writes values[3] by the direct form and i = 7 writes it
      // again through to_chars.
      const double value = values[i / 2];
      wxXmlOutputStream::forcesCharConversion = i % 2 == 1;
      PlainXmlWriter plain(nullptr, nullptr);
      plain.BeginElement(L"e");
      plain.WriteAttribute(L"x", value);
      plain.EndElement();
      // Goes with WriteDouble below: the number as text after the closed element, so the form
      // outside an attribute is compared as well.
      plain.WriteText(PlainXmlWriter::Number(value));
      const std::u16string written = Written([&](wxXmlOutputStream& out) {
        out.BeginElement(L"e");
        out.WriteAttribute(L"x", value);
        out.EndElement();
        out.WriteDouble(value);
      });
      const std::u16string declaration = u"<?xml version=\"\" encoding=\"\"?>\n";
      // Written has already cut the declaration from its result, so it is cut from the reference
      // too.
      ASSERT_EQ(written, plain.Units().substr(declaration.size()))
          << std::hexfloat << value << " in " << locale;
    }
  }
  // The switch is static and would otherwise steer the writers of later tests.
  wxXmlOutputStream::forcesCharConversion = false;
  std::setlocale(LC_ALL, saved.c_str());
}

// Seeded sequences of every call, with the hostile texts as names' values and contents: byte
// for byte the plain reference's text, written through call by call or gathered (turned on and
// off midway, long texts crossing blocks) and flushed.
TEST(wxXmlOutputStream, CallSequencesGiveThePlainWritersText) {
  const std::wstring kNames[] = {L"e", L"point", L"x", L"draw_index", L"a_b"};
  const double kNumbers[] = {0.5, -0.0, 1e300, 1e-20, std::numeric_limits<double>::quiet_NaN()};
  // long long holds the extremes of both int and unsigned, so one table serves both overloads.
  const long long kIntegers[] = {0, -1, std::numeric_limits<int>::min(),
                                 std::numeric_limits<int>::max(),
                                 std::numeric_limits<unsigned>::max()};
  for (unsigned seed = 1; seed <= 60; ++seed) {
    std::mt19937 random(seed);
    // Every choice draws from this one generator, so a seed printed by a failure replays the same
    // calls.
    const auto pick = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    PlainXmlWriter plain(L"1.0", L"UTF-16");
    wxMemoryOutputStream bytes;
    {
      wxUnicodeOutputStream text(bytes, wxConvAuto(), false);
      wxXmlOutputStream out(text, L"1.0", L"UTF-16");
      // Even seeds start gathered and odd ones written through; the variable follows the writer's
      // state so that a later step can flip it.
      bool buffered = seed % 2 == 0;
      out.SetBuffered(buffered);
      int depth = 0;
      for (int step = 0; step < 300; ++step) {
        const std::wstring& name = kNames[pick(std::size(kNames))];
        std::wstring hostile = kHostile[pick(std::size(kHostile))];
        // Twelve doublings repeat the text 4096 times: the 9 characters of the first hostile text
        // become 36,864. They also set copies side by side, so a single "-" or "]" grows into a
        // long run.
        if (pick(30) == 0)
          for (int i = 0; i < 12; ++i) hostile += hostile;
        if (pick(40) == 0) out.SetBuffered(buffered = !buffered);
        switch (pick(10)) {
          case 0:
          case 1:
            out.BeginElement(name);
            plain.BeginElement(name);
            ++depth;
            break;
          case 2:
            // Only an open element may be ended; otherwise the step passes without a call to
            // either writer.
            if (depth == 0) break;
            out.EndElement();
            plain.EndElement();
            --depth;
            break;
          case 3:
            if (pick(2) == 0)
              out.WriteAttribute(name, wxString(hostile));
            else
              out.WriteAttribute(name, hostile);
            // Names may repeat and the start tag may already be closed, or no element open at all;
            // the two writers must then agree on what they leave out.
            plain.WriteAttribute(name, hostile);
            break;
          case 4: {
            const double value = kNumbers[pick(std::size(kNumbers))];
            out.WriteAttribute(name.c_str(), value);
            plain.WriteAttribute(name, value);
            break;
          }
          case 5: {
            const long long value = kIntegers[pick(std::size(kIntegers))];
            // 4294967295 does not fit an int and goes through the unsigned overload; the other
            // integers go through the int one.
            if (value > std::numeric_limits<int>::max())
              out.WriteAttribute(name, static_cast<unsigned>(value));
            else
              out.WriteAttribute(name, static_cast<int>(value));
            plain.WriteAttribute(name, value);
            break;
          }
          case 6:
            out.WriteText(hostile);
            plain.WriteText(hostile);
            break;
          case 7: {
            // Whole, or in two parts split anywhere (inside a "]]>" too).
            const std::size_t split = pick(hostile.size() + 2);
            // split runs from 0 to size + 1, and the value past the end stands for the single
            // call. For "]]>", 4 writes it whole, 1 gives "]" and "]>", and 0 or 3 leaves one part
            // empty. The result must be the same each time.
            if (split > hostile.size())
              out.WriteCData(hostile);
            else
              out.WriteCData(std::wstring_view(hostile).substr(0, split),
                             std::wstring_view(hostile).substr(split));
            plain.WriteCData(hostile);
            break;
          }
          case 8:
            out.WriteComment(hostile);
            plain.WriteComment(hostile);
            break;
          default: out.CloseStartTag(); plain.CloseStartTag();
        }
      }
      // Closes what the random steps left open, so both texts end as complete elements.
      while (depth-- > 0) {
        out.EndElement();
        plain.EndElement();
      }
      // Text may still be gathered at this point, and its write must have succeeded before the
      // bytes are compared.
      EXPECT_TRUE(out.Flush());
    }
    ASSERT_EQ(BytesOf(bytes), Utf16LEBytes(plain.Units())) << "seed " << seed;
  }
}

// A byte stream that takes `room` bytes and then fails every write.
class FullStream : public wxOutputStream {
 public:
  explicit FullStream(std::size_t room) : room_(room) {}
  std::size_t taken = 0;

 protected:
  // Takes a block whole or not at all: with room for 100 bytes and 90 taken, a block of 20 is
  // refused and taken stays at 90. Setting m_lasterror is how a wxWidgets stream reports the
  // failure to its caller.
  size_t OnSysWrite(const void*, size_t size) override {
    if (taken + size > room_) {
      m_lasterror = wxSTREAM_WRITE_ERROR;
      return 0;
    }
    taken += size;
    return size;
  }

 private:
  std::size_t room_;
};

// Gathered text reaches the stream only at the flush, which tells a failed write, whether the
// failure came at the flush or at a block written before it.
TEST(wxXmlOutputStream, AGatheredTextsFailedWriteIsToldAtTheFlush) {
  struct Case {
    std::size_t room;
    int attributes;
    bool ok;
  };
  // The declaration is 40 characters, 80 bytes, and fits in 100; three attributes bring the
  // document to 128 bytes and do not. With 20,000 attributes it reaches about 378,000 bytes, which
  // 1 << 20 holds and 4096 or 1 << 16 does not.
  const Case kCases[] = {{1 << 20, 3, true},
                         {100, 3, false},
                         {1 << 20, 20000, true},
                         {4096, 20000, false},
                         {1 << 16, 20000, false}};
  for (const Case& c : kCases) {
    FullStream bytes(c.room);
    wxUnicodeOutputStream text(bytes);
    wxXmlOutputStream out(text, L"1.0", L"UTF-16");
    // The declaration is already out, since gathering has not been turned on yet. It is the base
    // line for showing that the element after it stays in memory.
    const std::size_t declared = bytes.taken;
    out.SetBuffered(true);
    out.BeginElement(L"zn");
    out.WriteAttribute(L"a", 1);
    EXPECT_EQ(bytes.taken, declared) << "room " << c.room;
    // Starts at 1 because one attribute was written above, so c.attributes is the total.
    for (int i = 1; i < c.attributes; ++i) out.WriteAttribute(L"a", i);
    out.EndElement();
    EXPECT_EQ(out.Flush(), c.ok) << "room " << c.room << " attributes " << c.attributes;
  }
}

}  // namespace wxXmlOutputStream_test
