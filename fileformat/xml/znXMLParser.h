// The event-driven XML reader that hands each element to the handler registered for its name.
#pragma once

#include <xercesc/util/XercesDefs.hpp>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "fileformat/xml/znXMLHandler.h"

XERCES_CPP_NAMESPACE_BEGIN
class SAXParser;
XERCES_CPP_NAMESPACE_END

// Reads figure files, undo snapshots, pasted fragments and replies of other programs, so every
// input is a stranger's: the parser reads only the bytes it is given (a document type declaration
// is refused, so no DTD is fetched, no external entity opened and no entity beyond the predefined
// ones expanded), refuses nesting deeper than kMaxXmlDepth, and checks the whole input as
// well-formed before the first handler runs, so a malformed input makes no call at all. An
// exception thrown by a handler ends the parse as a failure and goes no further.
class znXMLParser {
 public:
  // Receives the library's callbacks and dispatches them to the registered handlers.
  class SAXHandler;

  znXMLParser();
  ~znXMLParser();
  znXMLParser(const znXMLParser&) = delete;
  znXMLParser& operator=(const znXMLParser&) = delete;

  // A second registration under a name replaces the first.
  void RegisterHandler(const std::wstring& name, std::shared_ptr<znXMLHandler> handler);
  // Called from inside a handler, the rest of the document passes without further calls.
  void ClearHandlers();
  bool HasHandler(const std::wstring& name) const { return handlers_.count(name) != 0; }
  // Handlers that read ahead: they see the input during the well-formedness pass, before any
  // ordinary handler, and `done` runs once that pass has found the whole input well formed, so
  // a reader that needs what comes last first does not parse the input a second time. What
  // they gathered from a malformed input is theirs to drop.
  void SetLookAhead(std::unordered_map<std::wstring, std::shared_ptr<znXMLHandler>> handlers,
                    std::function<void()> done);
  void ClearLookAhead();

  // Each parse returns true when the whole input was read without an error; the handlers stay
  // registered for the next parse. The file is read here and its bytes parsed.
  bool ParseFile(const std::filesystem::path& path);
  // The bytes are read in place; their encoding comes from a byte-order mark or the declaration.
  bool ParseBuffer(const void* bytes, std::size_t count);
  // Read as UTF-16 whatever a declaration in the text says.
  bool ParseText(const std::wstring& text);
  bool ParseText(const std::u16string& units);

  // Why the last parse failed; empty after a good one.
  const std::wstring& ErrorText() const { return errorText_; }

  // False: each start tag's name and attribute map are made afresh (the plain road).
  static inline bool reusesElementBuffers = true;

 private:
  friend class SAXHandler;
  bool Parse(const void* bytes, std::size_t count, bool utf16);

  std::unique_ptr<xercesc::SAXParser> parser_;
  std::unique_ptr<SAXHandler> callbacks_;
  std::unordered_map<std::wstring, std::shared_ptr<znXMLHandler>> handlers_;
  std::unordered_map<std::wstring, std::shared_ptr<znXMLHandler>> lookAhead_;
  std::function<void()> lookAheadDone_;
  // Character data of the innermost open element, and that of the enclosing ones.
  std::u16string currentText_;
  std::vector<std::u16string> textStack_;
  std::wstring errorText_;
};
