// The reader's element table: one handler class per element name of the document vocabulary
// that the reader acts on.
#pragma once

#include <memory>
#include <span>

#include "fileformat/xml/znXMLHandler.h"

class znDocXmlReader;

class znDocXmlElementTable {
 public:
  struct Entry {
    const wchar_t* name;
    // A handler bound to the reader, for that reader's one read.
    std::shared_ptr<znXMLHandler> (*make)(znDocXmlReader& reader);
  };
  // In the order of the element names.
  static std::span<const Entry> Entries();
};
