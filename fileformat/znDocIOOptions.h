// The program-wide switches the document file code reads: plain files, every property, the plain
// copy on opening, the cap.
#pragma once

#include <cstddef>

#include "fileformat/znDocFileLimits.h"

struct znDocIOOptions {
  // Switch x: saving to a ".xml" name writes the plain text; without it such a save fails.
  bool writePlainFiles = false;
  // Switch f: every property that applies to an item's category is stored, not only those set.
  bool writeAllProperties = false;
  // Switch c: opening a compressed figure also writes its plain text beside it, named like the
  // figure with ".xml" appended.
  bool convertToPlainXml = false;
  std::size_t maxInflatedBytes = kMaxInflatedDocumentBytes;
  // An undo step's text is compressed on a worker thread, off the edit that stored it; off, the
  // step compresses it before the edit returns. The stored bytes are the same either way.
  bool compressStepsAside = true;
  // A restore keeps the figure it replaces (one at most), and a later restore of the very text
  // that figure was written as takes it back instead of reading and solving the text; off, every
  // restore clears the figure and reads its text.
  bool keepsFigureAside = true;
  // A document's text gathers in its writer and reaches the byte stream a block at a time; off,
  // every element, attribute and value is written through on its own. The text is the same.
  bool buffersWrittenText = true;

  // The one record the program sets at start-up (and tests change).
  static znDocIOOptions& Get();
};

// Sets the record for its lifetime and puts the previous one back.
class znDocIOOptionsScope {
 public:
  explicit znDocIOOptionsScope(const znDocIOOptions& options) : saved_(znDocIOOptions::Get()) {
    znDocIOOptions::Get() = options;
  }
  ~znDocIOOptionsScope() { znDocIOOptions::Get() = saved_; }
  znDocIOOptionsScope(const znDocIOOptionsScope&) = delete;
  znDocIOOptionsScope& operator=(const znDocIOOptionsScope&) = delete;

 private:
  znDocIOOptions saved_;
};
