// Tests of the event-driven XML reader: dispatch by name, each element's own text, failures.
#include "fileformat/xml/znXMLParser.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "fileformat/xml/znXMLLimits.h"

namespace znXMLParser_test {

// Appends every call to a shared log: "R" for Reset, "<name{k=v}" for a start, "/name:text" for
// an end.
class HandlerRecorder : public znXMLHandler {
 public:
  explicit HandlerRecorder(std::wstring& log, std::wstring tag = L"")
      : log_(log), tag_(std::move(tag)) {}
  void Reset() override { log_ += tag_ + L"R "; }
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override {
    log_ += tag_ + L"<" + name;
    std::vector<std::wstring> pairs;
    for (const auto& [key, value] : attributes) pairs.push_back(key + L"=" + value);
    std::sort(pairs.begin(), pairs.end());
    for (const auto& p : pairs) log_ += L"{" + p + L"}";
    log_ += L" ";
  }
  void EndElement(const std::wstring& name, std::wstring text) override {
    log_ += tag_ + L"/" + name + L":" + text + L" ";
  }

 private:
  std::wstring& log_;
  std::wstring tag_;
};

std::wstring Dispatch(const std::vector<std::wstring>& names, const std::wstring& text,
                      bool* ok = nullptr) {
  std::wstring log;
  znXMLParser parser;
  for (const auto& n : names) parser.RegisterHandler(n, std::make_shared<HandlerRecorder>(log));
  const bool parsed = parser.ParseText(text);
  if (ok) *ok = parsed;
  return log;
}

struct DispatchCase {
  std::vector<std::wstring> registered;
  const wchar_t* text;
  const wchar_t* calls;
};

const DispatchCase kDispatch[] = {
    // Text split around a child goes to the outer element; the child keeps its own.
    {{L"o", L"i"}, L"<o>a<i>x</i>c</o>", L"R <o R <i /i:x /o:ac "},
    // An unregistered parent is skipped with its text; its registered child is still called.
    {{L"i"}, L"<o>a<i>x</i>c</o>", L"R <i /i:x "},
    // Entity, character references and CDATA content are the element's text; comments are not.
    {{L"a"}, L"<a>&lt;&#x41;<![CDATA[<&]]><!--c-->&amp;</a>", L"R <a /a:<A<&& "},
    // Attributes as written (prefix included), references replaced.
    {{L"a"}, L"<a k=\"&lt;&#65;\" p:q='1'/>", L"R <a{k=<A}{p:q=1} /a: "},
    // Names match exactly and case-sensitively.
    {{L"A", L"p:a"}, L"<r><a/><p:a/></r>", L"R <p:a /p:a: "},
    // Text outside the basic plane comes back as one character.
    {{L"a"}, L"<a>\U0001D400</a>", L"R <a /a:\U0001D400 "},
    // Nested elements of one name each get their own text.
    {{L"a"}, L"<a>1<a>2</a>3</a>", L"R <a R <a /a:2 /a:13 "},
};

TEST(znXMLParser, DispatchesEachElementWithItsOwnText) {
  for (const auto& c : kDispatch) {
    bool ok = false;
    EXPECT_EQ(Dispatch(c.registered, c.text, &ok), c.calls) << c.text;
    EXPECT_TRUE(ok) << c.text;
  }
}

TEST(znXMLParser, ASecondRegistrationReplacesTheFirst) {
  std::wstring log;
  znXMLParser parser;
  parser.RegisterHandler(L"a", std::make_shared<HandlerRecorder>(log, L"1"));
  parser.RegisterHandler(L"a", std::make_shared<HandlerRecorder>(log, L"2"));
  ASSERT_TRUE(parser.ParseText(L"<a/>"));
  EXPECT_EQ(log, L"2R 2<a 2/a: ");
}

TEST(znXMLParser, AStartTagWithoutAttributesGivesAnEmptyMapThatReadsEmpty) {
  struct Probe : znXMLHandler {
    void StartElement(const std::wstring&, znXMLAttributeMap& attributes) override {
      size = attributes.size();
      missing = attributes[L"x"];
    }
    std::size_t size = 99;
    std::wstring missing = L"unset";
  };
  auto probe = std::make_shared<Probe>();
  znXMLParser parser;
  parser.RegisterHandler(L"a", probe);
  ASSERT_TRUE(parser.ParseText(L"<a></a>"));
  EXPECT_EQ(probe->size, 0u);
  EXPECT_EQ(probe->missing, L"");
}

// Malformed input makes no call at all, however much of it came first.
TEST(znXMLParser, MalformedInputIsRefusedBeforeAnyHandlerRuns) {
  const wchar_t* const kMalformed[] = {
      L"<r><a/><a/><a/><b></r>",      L"<r><a/><a/><a/>",   L"<r><a/></r><a/>",
      L"<r><a/><a x='1' x='2'/></r>", L"<r><a/>&nbsp;</r>", L"",
  };
  for (const wchar_t* text : kMalformed) {
    std::wstring log;
    znXMLParser parser;
    parser.RegisterHandler(L"a", std::make_shared<HandlerRecorder>(log));
    parser.RegisterHandler(L"r", std::make_shared<HandlerRecorder>(log));
    EXPECT_FALSE(parser.ParseText(text)) << text;
    EXPECT_EQ(log, L"") << text;
    EXPECT_FALSE(parser.ErrorText().empty()) << text;
  }
}

// A parser with no handler stops after its well-formedness pass; one with a handler for a name
// that never occurs reads the whole input again. Both answer alike.
TEST(znXMLParser, AParseWithoutHandlersAnswersAsOneWithAnIdleHandler) {
  const std::wstring deep = [] {
    std::wstring text;
    for (int i = 0; i <= kMaxXmlDepth; ++i) text += L"<a>";
    for (int i = 0; i <= kMaxXmlDepth; ++i) text += L"</a>";
    return text;
  }();
  const std::wstring texts[] = {
      L"<math><apply><plus/><ci>x</ci><cn>1</cn></apply></math>",
      L"<?xml version=\"1.0\" encoding=\"UTF-16\"?><math>&lt;&amp;</math>",
      L"<math><ci>x</math>",
      L"<!DOCTYPE math [<!ENTITY e \"x\">]><math>&e;</math>",
      L"",
      L"<math/><extra/>",
      deep,
  };
  for (const std::wstring& text : texts) {
    SCOPED_TRACE(std::string(text.begin(), text.begin() + std::min<std::size_t>(text.size(), 40)));
    znXMLParser bare;
    znXMLParser idle;
    std::wstring log;
    idle.RegisterHandler(L"absent", std::make_shared<HandlerRecorder>(log));
    for (int round = 0; round < 2; ++round) {
      EXPECT_EQ(bare.ParseText(text), idle.ParseText(text)) << round;
      EXPECT_EQ(bare.ErrorText(), idle.ErrorText()) << round;
    }
    EXPECT_EQ(log, L"");
  }
}

TEST(znXMLParser, ClearingTheHandlersInsideAHandlerEndsTheCalls) {
  // The clearing handler is owned by the registry alone, so it must outlive its own call.
  struct Clearer : znXMLHandler {
    Clearer(znXMLParser& p, std::wstring& l) : parser(p), log(l) {}
    void StartElement(const std::wstring& name, znXMLAttributeMap&) override {
      parser.ClearHandlers();
      log += L"cleared at " + name + L" ";
    }
    znXMLParser& parser;
    std::wstring& log;
  };
  std::wstring log;
  znXMLParser parser;
  parser.RegisterHandler(L"a", std::make_shared<Clearer>(parser, log));
  parser.RegisterHandler(L"b", std::make_shared<HandlerRecorder>(log));
  EXPECT_TRUE(parser.ParseText(L"<r><b/><a/><a/><b/></r>"));
  EXPECT_EQ(log, L"R <b /b: cleared at a ");
}

TEST(znXMLParser, AHandlerThatThrowsEndsTheParseAsAFailure) {
  struct Thrower : znXMLHandler {
    void EndElement(const std::wstring&, std::wstring text) override {
      if (text == L"bad") throw std::runtime_error("refused");
    }
  };
  std::wstring log;
  znXMLParser parser;
  parser.RegisterHandler(L"a", std::make_shared<Thrower>());
  parser.RegisterHandler(L"b", std::make_shared<HandlerRecorder>(log));
  bool parsed = true;
  EXPECT_NO_THROW(parsed = parser.ParseText(L"<r><b/><a>bad</a><b/></r>"));
  EXPECT_FALSE(parsed);
  EXPECT_EQ(log, L"R <b /b: ");
  EXPECT_NE(parser.ErrorText().find(L"refused"), std::wstring::npos);
  // The parser and its handlers serve the next input.
  log.clear();
  EXPECT_TRUE(parser.ParseText(L"<r><a>good</a><b/></r>"));
  EXPECT_EQ(log, L"R <b /b: ");
  EXPECT_EQ(parser.ErrorText(), L"");
}

TEST(znXMLParser, BuffersAndFilesTakeTheirEncodingFromTheirStart) {
  const std::wstring expected = L"R <a{v=\u00e9} /a:\u00e9\U0001D400 ";
  const std::string utf8 =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a v=\"\xc3\xa9\">\xc3\xa9"
      "\xf0\x9d\x90\x80</a>";
  // UTF-16LE with a byte-order mark, and without one but with its declaration.
  auto utf16 = [](const std::u16string& units, bool mark) {
    std::string bytes = mark ? std::string("\xff\xfe", 2) : std::string();
    for (char16_t u : units) {
      bytes.push_back(static_cast<char>(u & 0xFF));
      bytes.push_back(static_cast<char>(u >> 8));
    }
    return bytes;
  };
  const std::u16string body = u"<a v=\"\u00e9\">\u00e9\U0001D400</a>";
  const std::string inputs[] = {
      utf8,
      utf16(body, true),
      utf16(u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + body, false),
  };
  const auto path = std::filesystem::temp_directory_path() /
                    ("znXMLParser_test_" + std::to_string(::getpid()) + ".xml");
  for (const std::string& bytes : inputs) {
    std::wstring log;
    znXMLParser parser;
    parser.RegisterHandler(L"a", std::make_shared<HandlerRecorder>(log));
    EXPECT_TRUE(parser.ParseBuffer(bytes.data(), bytes.size()));
    EXPECT_EQ(log, expected);
    std::ofstream(path, std::ios::binary) << bytes;
    log.clear();
    EXPECT_TRUE(parser.ParseFile(path)) << parser.ErrorText();
    EXPECT_EQ(log, expected);
  }
  std::filesystem::remove(path);
  znXMLParser parser;
  EXPECT_FALSE(parser.ParseFile(path));
  EXPECT_FALSE(parser.ErrorText().empty());
}

// Random trees of elements, texts and attributes, written with escapes: every element's calls
// come back in document order with its own text, as the generator's own record says.
TEST(znXMLParser, GeneratedTreesDispatchAsTheirModelSays) {
  std::mt19937 random(20261217);
  const std::wstring alphabet = L"ab <>&\"'\t\n\u00e9\u4e2d\U0001D400]";
  auto randomText = [&](std::size_t most) {
    std::wstring t;
    for (std::size_t n = random() % (most + 1); n > 0; --n)
      t += alphabet[random() % alphabet.size()];
    return t;
  };
  auto escape = [](const std::wstring& t) {
    std::wstring out;
    for (wchar_t c : t) {
      switch (c) {
        case L'<': out += L"&lt;"; break;
        case L'>': out += L"&gt;"; break;
        case L'&': out += L"&amp;"; break;
        case L'"': out += L"&quot;"; break;
        case L'\t': out += L"&#9;"; break;
        case L'\n': out += L"&#10;"; break;
        default: out += c;
      }
    }
    return out;
  };
  const std::wstring names[] = {L"p", L"q", L"r"};
  for (int round = 0; round < 200; ++round) {
    std::wstring xml, expected;
    std::function<void(int)> element = [&](int depth) {
      const std::wstring name = names[random() % 3];
      const std::wstring value = randomText(4);
      xml += L"<" + name + L" v=\"" + escape(value) + L"\">";
      expected += L"R <" + name + L"{v=" + value + L"} ";
      std::wstring own;
      for (int parts = random() % 4; parts > 0; --parts) {
        const std::wstring t = randomText(5);
        xml += escape(t);
        own += t;
        if (depth < 6 && random() % 2) element(depth + 1);
      }
      xml += L"</" + name + L">";
      expected += L"/" + name + L":" + own + L" ";
    };
    element(0);
    std::wstring log;
    znXMLParser parser;
    for (const auto& n : names) parser.RegisterHandler(n, std::make_shared<HandlerRecorder>(log));
    ASSERT_TRUE(parser.ParseText(xml)) << parser.ErrorText();
    ASSERT_EQ(log, expected);
  }
}

}  // namespace znXMLParser_test

namespace znXMLParser_test {

// Logs every attribute in order of name, the map's size, and whether the names of the tags before
// read as absent; reading a missing name inserts it, as handlers do.
class AttributeProbe : public znXMLHandler {
 public:
  AttributeProbe(std::wstring& log, bool throws) : log_(log), throws_(throws) {}
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override {
    std::vector<std::wstring> pairs;
    for (const auto& [key, value] : attributes) pairs.push_back(key + L"=" + value);
    std::sort(pairs.begin(), pairs.end());
    log_ += L"<" + name + L"#" + std::to_wstring(attributes.size());
    for (const auto& p : pairs) log_ += L"{" + p + L"}";
    for (const wchar_t* asked : {L"k", L"a-rather-long-attribute-name", L"\u4e2d"})
      log_ += attributes.count(asked) ? L"+" : L"-";
    log_ += L"[" + attributes[L"never"] + L"] ";
    attributes[L"k"] += L"!";
    if (throws_ && attributes.size() > 4) throw std::runtime_error("many");
  }
  void EndElement(const std::wstring& name, std::wstring text) override {
    log_ += L"/" + name + L":" + text + L" ";
  }

 private:
  std::wstring& log_;
  bool throws_;
};

// The calls of two parses in turn on one parser, with the kept name and attribute buffers or
// with fresh ones per tag.
std::wstring ProbeCalls(const std::vector<std::wstring>& texts, bool reuse) {
  const bool was = znXMLParser::reusesElementBuffers;
  znXMLParser::reusesElementBuffers = reuse;
  std::wstring log;
  {
    znXMLParser parser;
    parser.RegisterHandler(L"p", std::make_shared<AttributeProbe>(log, false));
    parser.RegisterHandler(L"q-with-a-long-name", std::make_shared<AttributeProbe>(log, false));
    parser.RegisterHandler(L"t", std::make_shared<AttributeProbe>(log, true));
    for (const auto& text : texts) log += parser.ParseText(text) ? L"ok\n" : L"failed\n";
  }
  znXMLParser::reusesElementBuffers = was;
  return log;
}

// Tags with many attributes followed by tags with few or none, long and short names and values,
// characters outside the basic plane, handlers that add to the map or throw: the kept buffers
// give every handler the calls and maps fresh ones give.
TEST(znXMLParser, KeptTagBuffersGiveTheCallsOfFreshOnes) {
  std::mt19937 random(20261231);
  const std::wstring keys[] = {L"k", L"v", L"a-rather-long-attribute-name", L"\u4e2d", L"x:y"};
  const std::wstring names[] = {L"p", L"q-with-a-long-name", L"t", L"unhandled"};
  const std::wstring alphabet = L"ab &\u00e9\u4e2d\U0001D400";
  // Written escaped; short ones fit a string's own storage, long ones do not.
  auto value = [&] {
    std::wstring out;
    for (std::size_t n = random() % (random() % 3 ? 4 : 40); n > 0; --n) {
      const wchar_t c = alphabet[random() % alphabet.size()];
      out += c == L'&' ? std::wstring(L"&amp;") : std::wstring(1, c);
    }
    return out;
  };
  for (int round = 0; round < 60; ++round) {
    std::vector<std::wstring> texts;
    for (int part = 0; part < 2; ++part) {
      std::wstring xml = L"<r>";
      for (int e = 1 + random() % 12; e > 0; --e) {
        const std::wstring& name = names[random() % 4];
        xml += L"<" + name;
        for (const auto& key : keys)
          if (random() % 2) xml += L" " + key + L"=\"" + value() + L"\"";
        xml += L">" + value() + L"</" + name + L">";
      }
      texts.push_back(xml + L"</r>");
    }
    const std::wstring fresh = ProbeCalls(texts, false);
    ASSERT_EQ(ProbeCalls(texts, true), fresh) << texts[0] << L"\n" << texts[1];
    ASSERT_NE(fresh.find(L'<'), std::wstring::npos);
  }
}

}  // namespace znXMLParser_test
