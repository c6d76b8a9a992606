// The figure document reader: one element handler per element name, registered for each read, and
// the read operations that fill a document.
#pragma once

#include <cstddef>
#include <filesystem>

#include "fileformat/znDocXmlReader.h"

class znDocXmlHandler;

// Made for one read and destroyed afterwards. Input is untrusted: the whole text is checked as
// well-formed XML before the first handler runs, so a malformed or truncated input leaves the
// document as it was; what a handler adds before a later failure is left to the caller's undo
// scope.
class znDocXmlParser : public znDocXmlReader {
 public:
  // The handlers' base, under the name the reader's users know it by.
  using znDocXmlHandler = ::znDocXmlHandler;

  // The document is not owned and may be null, then every read fails with kNoDocument.
  znDocXmlParser(znDoc* document, int mode);
  ~znDocXmlParser();

  bool ReadFile(const std::filesystem::path& path);
  // A decompressed file, an undo snapshot or a pasted fragment.
  bool ReadBuffer(const void* bytes, std::size_t count);

 private:
  bool Read(const void* bytes, std::size_t count, const std::filesystem::path* path);
};
