// The one-shot document tree builder over the XML library, and the visitor that walks the tree.
#include "fileformat/xml/znXMLDOM.h"

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/Wrapper4InputSource.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <utility>
#include <vector>

#include "fileformat/xml/XMLChToWString.h"
#include "fileformat/xml/XMLLibrary.h"
#include "fileformat/xml/znXMLParser.h"

using namespace xercesc;

namespace {

// Keeps the first fatal error's message and stops the parse there; warnings and recoverable
// errors (there is no validation) let it go on.
class FirstErrorHandler : public DOMErrorHandler {
 public:
  bool handleError(const DOMError& error) override {
    if (error.getSeverity() != DOMError::DOM_SEVERITY_FATAL_ERROR) return true;
    if (!failed) {
      failed = true;
      message = XMLChToWString(error.getMessage());
      if (const DOMLocator* where = error.getLocation()) {
        message += L" (line " + std::to_wstring(where->getLineNumber()) + L", column " +
                   std::to_wstring(where->getColumnNumber()) + L")";
      }
    }
    return false;
  }

  bool failed = false;
  std::wstring message;
};

// Refuses every external resource, should the library ever ask for one.
class NoResourceResolver : public DOMLSResourceResolver {
 public:
  DOMLSInput* resolveResource(const XMLCh*, const XMLCh*, const XMLCh*, const XMLCh*,
                              const XMLCh*) override {
    return nullptr;
  }
};

void SetRequired(DOMConfiguration& config, const XMLCh* name, bool value) {
  if (config.canSetParameter(name, value)) config.setParameter(name, value);
}

// The deepest element nesting below the node, counted without recursion.
std::int32_t ElementDepth(const DOMNode* root) {
  std::int32_t deepest = 0;
  std::vector<std::pair<const DOMNode*, std::int32_t>> pending{{root, 1}};
  while (!pending.empty()) {
    auto [node, depth] = pending.back();
    pending.pop_back();
    if (node->getNodeType() != DOMNode::ELEMENT_NODE) continue;
    if (depth > deepest) deepest = depth;
    if (deepest > znXMLDOM::kMaxDepth) break;
    for (const DOMNode* child = node->getFirstChild(); child; child = child->getNextSibling())
      pending.emplace_back(child, depth + 1);
  }
  return deepest;
}

}  // namespace

znXMLDOM::DOMVisitor::~DOMVisitor() = default;
void znXMLDOM::DOMVisitor::BeginNode(const DOMNode&) {}
void znXMLDOM::DOMVisitor::EndNode(const DOMNode&) {}
void znXMLDOM::DOMVisitor::BeginElement(const DOMElement&) {}
void znXMLDOM::DOMVisitor::EndElement(const DOMElement&) {}
void znXMLDOM::DOMVisitor::BeginText(const DOMText&) {}
void znXMLDOM::DOMVisitor::EndText(const DOMText&) {}

znXMLDOM::znXMLDOM() = default;

znXMLDOM::~znXMLDOM() {
  Reset();
}

void znXMLDOM::Reset() {
  if (builder_) builder_->release();
  builder_ = nullptr;
  document_ = nullptr;
  errorText_.clear();
}

bool znXMLDOM::Fail(const std::wstring& message) {
  if (builder_) builder_->release();
  builder_ = nullptr;
  document_ = nullptr;
  errorText_ = message;
  return false;
}

bool znXMLDOM::Parse(const std::u16string& text) {
  Reset();
  if (!XMLLibrary::IsInitialized()) return Fail(L"The XML library is not initialised.");
  // The event reader checks the text first and stops at the first error or the nesting bound,
  // where the tree builder would build a tree of any depth before it could be measured.
  {
    znXMLParser check;
    if (!check.ParseText(text)) return Fail(check.ErrorText());
  }
  static const XMLCh kLS[] = {chLatin_L, chLatin_S, chNull};
  FirstErrorHandler errors;
  NoResourceResolver resolver;
  try {
    DOMImplementation* implementation = DOMImplementationRegistry::getDOMImplementation(kLS);
    if (!implementation) return Fail(L"The XML library offers no document builder.");
    builder_ = implementation->createLSParser(DOMImplementationLS::MODE_SYNCHRONOUS, nullptr);
    DOMConfiguration& config = *builder_->getDomConfig();
    if (!config.canSetParameter(XMLUni::fgDOMDisallowDoctype, true))
      return Fail(L"The XML library cannot refuse document type declarations.");
    config.setParameter(XMLUni::fgDOMDisallowDoctype, true);
    SetRequired(config, XMLUni::fgXercesLoadExternalDTD, false);
    SetRequired(config, XMLUni::fgXercesDisableDefaultEntityResolution, true);
    SetRequired(config, XMLUni::fgDOMValidate, false);
    SetRequired(config, XMLUni::fgDOMNamespaces, false);
    config.setParameter(XMLUni::fgDOMErrorHandler, static_cast<DOMErrorHandler*>(&errors));
    config.setParameter(XMLUni::fgDOMResourceResolver,
                        static_cast<DOMLSResourceResolver*>(&resolver));

    // The input source does not copy the units; the text outlives the parse.
    auto* source = new MemBufInputSource(reinterpret_cast<const XMLByte*>(text.data()),
                                         text.size() * sizeof(char16_t), "0", false);
    source->setEncoding(XMLUni::fgXMLChEncodingString);
    Wrapper4InputSource input(source, true);
    DOMDocument* document = builder_->parse(&input);
    // The handlers live on this frame; the builder must not keep them.
    config.setParameter(XMLUni::fgDOMErrorHandler, static_cast<DOMErrorHandler*>(nullptr));
    config.setParameter(XMLUni::fgDOMResourceResolver,
                        static_cast<DOMLSResourceResolver*>(nullptr));
    if (errors.failed) return Fail(errors.message);
    if (!document) return Fail(L"The XML text holds no document.");
    const DOMElement* root = document->getDocumentElement();
    if (root && ElementDepth(root) > kMaxDepth)
      return Fail(L"The XML text is nested more than " + std::to_wstring(kMaxDepth) +
                  L" elements deep.");
    document_ = document;
    return true;
  } catch (const XMLException& e) {
    return Fail(XMLChToWString(e.getMessage()));
  } catch (const DOMException& e) {
    return Fail(XMLChToWString(e.getMessage()));
  } catch (const OutOfMemoryException&) {
    return Fail(L"The XML text is too large.");
  }
}

bool znXMLDOM::Walk(DOMVisitor& visitor) const {
  if (!document_) return false;
  const DOMNode* first = document_->getDocumentElement();
  if (!first) return false;
  // An explicit stack: the walk is as deep as the tree, which the caller does not bound.
  struct Frame {
    const DOMNode* node;
    bool entered;
  };
  std::vector<Frame> stack{{first, false}};
  while (!stack.empty()) {
    Frame& top = stack.back();
    const DOMNode* node = top.node;
    const auto type = node->getNodeType();
    if (!top.entered) {
      top.entered = true;
      visitor.BeginNode(*node);
      if (type == DOMNode::ELEMENT_NODE)
        visitor.BeginElement(*static_cast<const DOMElement*>(node));
      else if (type == DOMNode::TEXT_NODE)
        visitor.BeginText(*static_cast<const DOMText*>(node));
      if (const DOMNode* child = node->getFirstChild()) {
        stack.push_back({child, false});
        continue;
      }
    }
    if (type == DOMNode::ELEMENT_NODE)
      visitor.EndElement(*static_cast<const DOMElement*>(node));
    else if (type == DOMNode::TEXT_NODE)
      visitor.EndText(*static_cast<const DOMText*>(node));
    visitor.EndNode(*node);
    stack.pop_back();
    if (const DOMNode* next = node->getNextSibling()) stack.push_back({next, false});
  }
  return true;
}
