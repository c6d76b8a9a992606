// The event-driven XML reader that hands each element to the handler registered for its name.
#include "fileformat/xml/znXMLParser.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/parsers/SAXParser.hpp>
#include <xercesc/sax/AttributeList.hpp>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <cstring>
#include <exception>
#include <fstream>
#include <iterator>

#include "fileformat/xml/XMLChToWString.h"
#include "fileformat/xml/XMLLibrary.h"
#include "fileformat/xml/znXMLLimits.h"

using namespace xercesc;

namespace {

// Thrown through the library to end a parse early; carries nothing, the reason is kept aside.
struct StopParse {};

std::wstring DescribeFatal(const SAXParseException& e) {
  return XMLChToWString(e.getMessage()) + L" (line " + std::to_wstring(e.getLineNumber()) +
         L", column " + std::to_wstring(e.getColumnNumber()) + L")";
}

// The first pass: the whole input is read without a handler, so that a malformed or refused
// input makes no call at all.
class WellFormedCheck : public HandlerBase {
 public:
  void startElement(const XMLCh* const, AttributeList&) override {
    if (++depth_ > kMaxXmlDepth) {
      message =
          L"The XML text is nested more than " + std::to_wstring(kMaxXmlDepth) + L" elements deep.";
      throw StopParse();
    }
  }
  void endElement(const XMLCh* const) override { --depth_; }
  void fatalError(const SAXParseException& e) override {
    if (message.empty()) message = DescribeFatal(e);
    failed = true;
  }

  bool failed = false;
  std::wstring message;

 private:
  std::int32_t depth_ = 0;
};

// The parser itself has no switch for refusing a document type declaration; its scanner has one,
// reachable from a derived class, and reports the declaration as a fatal error.
class DoctypeRefusingParser : public SAXParser {
 public:
  DoctypeRefusingParser() { const_cast<XMLScanner&>(getScanner()).setDisallowDTD(true); }
};

}  // namespace

class znXMLParser::SAXHandler : public HandlerBase {
 public:
  using Handlers = std::unordered_map<std::wstring, std::shared_ptr<znXMLHandler>>;
  // The first pass, read ahead, also refuses nesting too deep.
  SAXHandler(znXMLParser& owner, const Handlers& handlers, bool firstPass = false)
      : owner_(owner), handlers_(handlers), firstPass_(firstPass) {}

  void startDocument() override {
    failed = false;
    message.clear();
    owner_.currentText_.clear();
    owner_.textStack_.clear();
  }

  void characters(const XMLCh* const chars, const XMLSize_t length) override {
    owner_.currentText_.append(chars, length);
  }

  void startElement(const XMLCh* const name, AttributeList& attributes) override {
    if (firstPass_ && ++depth_ > kMaxXmlDepth)
      Stop(L"The XML text is nested more than " + std::to_wstring(kMaxXmlDepth) +
           L" elements deep.");
    owner_.textStack_.push_back(std::move(owner_.currentText_));
    owner_.currentText_.clear();
    if (!reusesElementBuffers) {
      Guarded([&] {
        const XMLChToWString element(name);
        // A copy: a handler that clears the registry must not destroy itself while it runs.
        std::shared_ptr<znXMLHandler> handler = Find(element);
        if (!handler) return;
        znXMLAttributeMap map;
        for (XMLSize_t i = 0; i < attributes.getLength(); ++i)
          map[XMLChToWString(attributes.getName(i))] = XMLChToWString(attributes.getValue(i));
        handler->Reset();
        handler->StartElement(element, map);
      });
      return;
    }
    Guarded([&] {
      AssignXMLCh(element_, name);
      // A copy: a handler that clears the registry must not destroy itself while it runs.
      std::shared_ptr<znXMLHandler> handler = Find(element_);
      if (!handler) return;
      FillAttributes(attributes);
      handler->Reset();
      handler->StartElement(element_, attributes_);
    });
  }

  void endElement(const XMLCh* const name) override {
    if (firstPass_) --depth_;
    Guarded([&] {
      if (!reusesElementBuffers) {
        const XMLChToWString element(name);
        if (std::shared_ptr<znXMLHandler> handler = Find(element))
          handler->EndElement(element, XMLChToWString(owner_.currentText_.c_str()));
        return;
      }
      AssignXMLCh(element_, name);
      if (std::shared_ptr<znXMLHandler> handler = Find(element_))
        handler->EndElement(element_, XMLChToWString(owner_.currentText_.c_str()));
    });
    if (owner_.textStack_.empty()) {
      owner_.currentText_.clear();
    } else {
      owner_.currentText_ = std::move(owner_.textStack_.back());
      owner_.textStack_.pop_back();
    }
  }

  void fatalError(const SAXParseException& e) override {
    if (message.empty()) message = DescribeFatal(e);
    failed = true;
  }

  bool failed = false;
  std::wstring message;

 private:
  // The tag's attributes into the kept map. Its entries from the last tag are taken out whole
  // and filled again, so that a read of many elements does not allocate each name and value.
  void FillAttributes(AttributeList& attributes) {
    while (!attributes_.empty()) spare_.push_back(attributes_.extract(attributes_.begin()));
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
      znXMLAttributeMap::node_type entry;
      if (spare_.empty()) {
        entry = znXMLAttributeMap{{std::wstring(), std::wstring()}}.extract(std::wstring());
      } else {
        entry = std::move(spare_.back());
        spare_.pop_back();
      }
      AssignXMLCh(entry.key(), attributes.getName(i));
      AssignXMLCh(entry.mapped(), attributes.getValue(i));
      // A repeated name is refused by the library before any call; the first one would stay.
      auto placed = attributes_.insert(std::move(entry));
      if (!placed.inserted) spare_.push_back(std::move(placed.node));
    }
  }

  std::shared_ptr<znXMLHandler> Find(const std::wstring& name) const {
    auto found = handlers_.find(name);
    return found == handlers_.end() ? nullptr : found->second;
  }

  // Nothing but StopParse crosses the library: a handler's exception ends the parse here.
  template <typename Call>
  void Guarded(Call call) {
    try {
      call();
    } catch (const std::exception& e) {
      Stop(L"An element handler failed: " +
           std::wstring(e.what(), e.what() + std::strlen(e.what())));
    } catch (...) {
      Stop(L"An element handler failed.");
    }
  }

  [[noreturn]] void Stop(std::wstring why) {
    failed = true;
    message = std::move(why);
    throw StopParse();
  }

  znXMLParser& owner_;
  const Handlers& handlers_;
  const bool firstPass_;
  std::int32_t depth_ = 0;
  // The current start tag's name and attributes, kept between tags for their storage: a handler
  // gets them for its call only.
  std::wstring element_;
  znXMLAttributeMap attributes_;
  std::vector<znXMLAttributeMap::node_type> spare_;
};

znXMLParser::znXMLParser() = default;

znXMLParser::~znXMLParser() {
  handlers_.clear();
  callbacks_.reset();
  parser_.reset();
}

void znXMLParser::RegisterHandler(const std::wstring& name, std::shared_ptr<znXMLHandler> handler) {
  handlers_[name] = std::move(handler);
}

void znXMLParser::ClearHandlers() {
  handlers_.clear();
}

void znXMLParser::SetLookAhead(
    std::unordered_map<std::wstring, std::shared_ptr<znXMLHandler>> handlers,
    std::function<void()> done) {
  lookAhead_ = std::move(handlers);
  lookAheadDone_ = std::move(done);
}

void znXMLParser::ClearLookAhead() {
  lookAhead_.clear();
  lookAheadDone_ = nullptr;
}

bool znXMLParser::ParseFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    errorText_ = L"The file " + path.wstring() + L" cannot be opened.";
    return false;
  }
  const std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                std::istreambuf_iterator<char>());
  if (file.bad()) {
    errorText_ = L"The file " + path.wstring() + L" cannot be read.";
    return false;
  }
  return ParseBuffer(bytes.data(), bytes.size());
}

bool znXMLParser::ParseBuffer(const void* bytes, std::size_t count) {
  return Parse(bytes, count, false);
}

bool znXMLParser::ParseText(const std::wstring& text) {
  std::u16string units;
  units.reserve(text.size());
  for (wchar_t c : text) {
    const auto code = static_cast<char32_t>(c);
    if (code > 0xFFFF && code <= 0x10FFFF) {
      units.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
    } else {
      // Beyond Unicode cannot be XML; the library refuses the unit it becomes.
      units.push_back(code > 0xFFFF ? char16_t{0xFFFF} : static_cast<char16_t>(code));
    }
  }
  return ParseText(units);
}

bool znXMLParser::ParseText(const std::u16string& units) {
  return Parse(units.data(), units.size() * sizeof(char16_t), true);
}

bool znXMLParser::Parse(const void* bytes, std::size_t count, bool utf16) {
  errorText_.clear();
  currentText_.clear();
  textStack_.clear();
  if (!XMLLibrary::IsInitialized()) {
    errorText_ = L"The XML library is not initialised.";
    return false;
  }
  try {
    if (!parser_) {
      parser_ = std::make_unique<DoctypeRefusingParser>();
      parser_->setValidationScheme(SAXParser::Val_Never);
      parser_->setDoNamespaces(false);
      parser_->setDoSchema(false);
      parser_->setLoadExternalDTD(false);
      parser_->setDisableDefaultEntityResolution(true);
      callbacks_ = std::make_unique<SAXHandler>(*this, handlers_);
    }
    MemBufInputSource source(static_cast<const XMLByte*>(bytes), count, "0", false);
    if (utf16) source.setEncoding(XMLUni::fgXMLChEncodingString);

    if (lookAhead_.empty()) {
      WellFormedCheck check;
      parser_->setDocumentHandler(&check);
      parser_->setErrorHandler(&check);
      try {
        parser_->parse(source);
      } catch (const StopParse&) {
        check.failed = true;
      }
      if (check.failed) {
        errorText_ = check.message.empty() ? L"The XML text is not well formed." : check.message;
        return false;
      }
    } else {
      SAXHandler check(*this, lookAhead_, true);
      parser_->setDocumentHandler(&check);
      parser_->setErrorHandler(&check);
      try {
        parser_->parse(source);
      } catch (const StopParse&) {
        check.failed = true;
      }
      parser_->setDocumentHandler(nullptr);
      parser_->setErrorHandler(nullptr);
      if (check.failed) {
        errorText_ = check.message.empty() ? L"The XML text is not well formed." : check.message;
        return false;
      }
      if (lookAheadDone_) lookAheadDone_();
    }

    // With no handler to call the well-formedness pass was the whole read: a tree builder's
    // check of each stored formula parses it once less.
    if (handlers_.empty()) return true;
    callbacks_->failed = false;
    callbacks_->message.clear();
    parser_->setDocumentHandler(callbacks_.get());
    parser_->setErrorHandler(callbacks_.get());
    try {
      parser_->parse(source);
    } catch (const StopParse&) {
      callbacks_->failed = true;
    }
    parser_->setDocumentHandler(nullptr);
    parser_->setErrorHandler(nullptr);
    if (callbacks_->failed) {
      errorText_ =
          callbacks_->message.empty() ? L"The XML text could not be read." : callbacks_->message;
      return false;
    }
    return true;
  } catch (const XMLException& e) {
    errorText_ = XMLChToWString(e.getMessage());
  } catch (const SAXException& e) {
    errorText_ = XMLChToWString(e.getMessage());
  } catch (const OutOfMemoryException&) {
    errorText_ = L"The XML text is too large.";
  } catch (const std::bad_alloc&) {
    errorText_ = L"The XML text is too large.";
  }
  if (parser_) {
    parser_->setDocumentHandler(nullptr);
    parser_->setErrorHandler(nullptr);
  }
  return false;
}
