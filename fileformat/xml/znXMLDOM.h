// The one-shot document tree builder over the XML library, and the visitor that walks the tree.
#pragma once

#include <xercesc/util/XercesDefs.hpp>

#include <cstdint>
#include <memory>
#include <string>

#include "fileformat/xml/znXMLLimits.h"

XERCES_CPP_NAMESPACE_BEGIN
class DOMDocument;
class DOMElement;
class DOMLSParser;
class DOMNode;
class DOMText;
XERCES_CPP_NAMESPACE_END

// Parses one text into a document tree and walks it. The text comes from documents, the
// clipboard and other programs, so the builder reads nothing beyond it: a document type
// declaration is refused (no DTD is fetched, no external entity opened, no entity expanded), and
// a tree nested deeper than kMaxDepth is refused before anyone walks it.
class znXMLDOM {
 public:
  // Element nesting accepted.
  static constexpr std::int32_t kMaxDepth = kMaxXmlDepth;

  // Each operation does nothing by default; a node is passed for the duration of the call only.
  class DOMVisitor {
   public:
    virtual ~DOMVisitor();
    // Any node, before its kind-specific call.
    virtual void BeginNode(const xercesc::DOMNode& node);
    // Any node, after its kind-specific call.
    virtual void EndNode(const xercesc::DOMNode& node);
    virtual void BeginElement(const xercesc::DOMElement& element);
    virtual void EndElement(const xercesc::DOMElement& element);
    virtual void BeginText(const xercesc::DOMText& text);
    virtual void EndText(const xercesc::DOMText& text);
  };

  znXMLDOM();
  ~znXMLDOM();
  znXMLDOM(const znXMLDOM&) = delete;
  znXMLDOM& operator=(const znXMLDOM&) = delete;

  // Builds the tree of the text (UTF-16 code units in memory, read as such whatever an XML
  // declaration says). False on any XML error, on a refused input, or when the library is not
  // initialised (XMLLibrary.h); the message is kept as the error text and no document is kept.
  bool Parse(const std::u16string& text);
  // Visits the document element and its following siblings depth-first in document order:
  // BeginNode, BeginElement or BeginText, the children, EndElement or EndText, EndNode; other node
  // kinds (comments, processing instructions, CDATA sections) get only BeginNode and EndNode.
  // False, calling nothing, when there is no document or it has no document element.
  bool Walk(DOMVisitor& visitor) const;
  // Releases the builder (and the document it built) and empties the error text.
  void Reset();

  const std::wstring& ErrorText() const { return errorText_; }

 private:
  bool Fail(const std::wstring& message);

  xercesc::DOMLSParser* builder_ = nullptr;
  xercesc::DOMDocument* document_ = nullptr;
  std::wstring errorText_;
};
