// What the document's file code asks of a drawing view: reading and writing the view's own state
// elements, which the document reader passes over.
#pragma once

#include <cstddef>
#include <filesystem>

class wxXmlOutputStream;

// Implemented by the drawing view. Its reader also takes the document element's "id" and
// "title" into the document.
class znDocViewStateReader {
 public:
  virtual ~znDocViewStateReader() = default;
  // The same bytes or file the document reader read; whether the view's state was read.
  virtual bool ReadViewState(const void* bytes, std::size_t count) = 0;
  virtual bool ReadViewState(const std::filesystem::path& path) = 0;
  // The view's state element; saving to a file (not a snapshot or a copy) when save is true.
  virtual void WriteViewState(wxXmlOutputStream& out, bool save) = 0;
};
