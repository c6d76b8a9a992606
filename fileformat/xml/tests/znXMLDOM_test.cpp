// Tests of the document tree builder and its walk.
#include "fileformat/xml/znXMLDOM.h"

#include <gtest/gtest.h>
#include <xercesc/dom/DOM.hpp>

#include <string>

#include "fileformat/xml/XMLChToWString.h"

namespace {

// Records the calls of a walk as a text.
class TreeRecorder : public znXMLDOM::DOMVisitor {
 public:
  // BeginNode and EndNode bracket the typed calls, so an element logs as (<a/a), while a node that
  // gets no typed call logs as ().
  void BeginNode(const xercesc::DOMNode&) override { calls += L"("; }
  void EndNode(const xercesc::DOMNode&) override { calls += L")"; }
  void BeginElement(const xercesc::DOMElement& e) override {
    calls += L"<" + XMLChToWString(e.getNodeName());
  }
  void EndElement(const xercesc::DOMElement& e) override {
    calls += L"/" + XMLChToWString(e.getNodeName());
  }
  void BeginText(const xercesc::DOMText& t) override {
    calls += L"'" + XMLChToWString(t.getData());
  }
  void EndText(const xercesc::DOMText&) override { calls += L"'"; }
  std::wstring calls;
};

TEST(znXMLDOM, WalksDepthFirstInDocumentOrder) {
  znXMLDOM dom;
  ASSERT_TRUE(dom.Parse(u"<a>t<b>x</b><!--c--><c/></a>"));
  TreeRecorder recorder;
  EXPECT_TRUE(dom.Walk(recorder));
  // The () after b is the comment node, which the walk visits without a typed call. A sibling
  // opens only once the one before it has had its EndNode.
  EXPECT_EQ(recorder.calls, L"(<a('t')(<b('x')/b)()(<c/c)/a)");
}

TEST(znXMLDOM, TextsOutsideTheBasicPlaneAreJoined) {
  znXMLDOM dom;
  ASSERT_TRUE(dom.Parse(u"<a>\U0001D465</a>"));
  TreeRecorder recorder;
  ASSERT_TRUE(dom.Walk(recorder));
  // The input holds U+1D465 as the two units D835 DC65. Where wchar_t has 32 bits the expected
  // literal is a single character, so halves converted one by one would not match.
  EXPECT_EQ(recorder.calls, L"(<a('\U0001D465')/a)");
}

// Inputs refused before anyone walks them; none may open a file or fetch anything.
const char16_t* const kRefused[] = {
    u"<a><b></a>",
    u"",
    u"<a>&undefined;</a>",
    u"<!DOCTYPE a SYSTEM \"http://127.0.0.1:9/a.dtd\"><a/>",
    u"<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/hostname\">]><a>&e;</a>",
    u"<!DOCTYPE a [<!ENTITY e \"ee\"><!ENTITY f \"&e;&e;&e;&e;\">]><a>&f;&f;</a>",
    u"<a/><b/>",
};

TEST(znXMLDOM, RefusedInputsGiveAnErrorAndNoWalk) {
  for (const char16_t* text : kRefused) {
    // A fresh object for each input keeps an error text left by the previous one from satisfying
    // the check below.
    znXMLDOM dom;
    EXPECT_FALSE(dom.Parse(text));
    EXPECT_FALSE(dom.ErrorText().empty());
    TreeRecorder recorder;
    EXPECT_FALSE(dom.Walk(recorder));
    EXPECT_TRUE(recorder.calls.empty());
  }
}

TEST(znXMLDOM, NestingIsBoundedAndTheBoundItselfIsRead) {
  // Builds one chain of elements: nested(2) gives <a><a></a></a>, so the argument equals the
  // depth.
  auto nested = [](int depth) {
    std::u16string text;
    for (int i = 0; i < depth; ++i) text += u"<a>";
    for (int i = 0; i < depth; ++i) text += u"</a>";
    return text;
  };
  znXMLDOM dom;
  EXPECT_TRUE(dom.Parse(nested(znXMLDOM::kMaxDepth)));
  // The same object is used again on purpose: each Parse first drops the tree and error of the one
  // before.
  EXPECT_FALSE(dom.Parse(nested(znXMLDOM::kMaxDepth + 1)));
  // Parse runs the event reader first, which stops at the nesting bound, so no tree of this depth
  // is ever built.
  EXPECT_FALSE(dom.Parse(nested(200000)));
  EXPECT_NE(dom.ErrorText().find(L"nested"), std::wstring::npos);
}

TEST(XMLChToWString, NullIsEmptyAndTheSixteenBitFormIsKept) {
  EXPECT_TRUE(XMLChToWString(static_cast<const XMLChar*>(nullptr)).empty());
  XMLChToWString text(u"ab\U0001D465");
  EXPECT_EQ(static_cast<const std::wstring&>(text), std::wstring(L"ab\U0001D465"));
  // The pointer has to survive the append: it still reads the text without the c, and a later call
  // returns the same pointer.
  const XMLChar* units = text.ToXMLCh();
  text += L"c";
  EXPECT_EQ(std::u16string(units), u"ab\U0001D465");
  EXPECT_EQ(text.ToXMLCh(), units);
}

}  // namespace
