// The figure a restore replaced, kept whole beside the snapshot text it was written as, so that
// restoring that very text again (an undo followed by a redo) takes it back instead of reading
// and solving it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <wx/string.h>

#include "document/items/znItemVisitor.h"
#include "document/model/znFunctionVariable.h"
#include "document/model/znVariable.h"

class MechanicsModel;
class SymFigureEngine;
class znDoc;
class znDocItemSet;

// What a restore replaces: every part of the document that its snapshot text sets or that its
// clear empties.
struct znDocFigure {
  znDocFigure();
  ~znDocFigure();
  znDocFigure(const znDocFigure&) = delete;
  znDocFigure& operator=(const znDocFigure&) = delete;

  std::unique_ptr<znDocItemSet> itemSet;
  std::unique_ptr<SymFigureEngine> engine;
  // After the engine, so that it goes first: it holds the engine.
  std::unique_ptr<MechanicsModel> mechanicsModel;
  std::vector<znItemHandle> firstPlaces;
  std::vector<znItemHandle> addedResults;
  bool resultsDirty = false;
  std::map<std::wstring, znVariable> variables;
  std::int32_t variableCount = 0;
  std::map<std::wstring, znFunctionVariable> functions;
  std::int32_t functionCount = 0;
  std::int32_t documentType = 0;
  wxString headerText;
  wxString footerText;
};

class znDocFigureAside {
 public:
  znDocFigureAside();
  ~znDocFigureAside();

  // The document's figure comes here with the text it was written as, and the document is left
  // as its clear leaves it; the figure held before is destroyed.
  void Take(znDoc& document, std::vector<std::uint8_t> text);
  // Whether a figure is held and its text, or the text it was read from while it still writes
  // as it did after that read, is byte for byte the one given.
  bool Holds(const void* text, std::size_t length) const;
  // The document's figure was just read from `from` and writes as `written`: while it still
  // writes so, it stands for a read of `from` too (a text written from a figure built edit by
  // edit need not be the one its read writes back).
  void NoteRead(std::vector<std::uint8_t> from, std::vector<std::uint8_t> written);
  // The held figure and the document's change places; the document's figure is kept with the
  // text given.
  void Exchange(znDoc& document, std::vector<std::uint8_t> text);
  // A read that failed: what it made is destroyed and the held figure comes back; nothing is
  // held after. False, changing nothing, when no figure is held.
  bool BringBack(znDoc& document);
  // The held figure destroyed.
  void Drop();
  bool Empty() const { return !figure_; }
  // What the held figure wrote when it came here.
  const std::vector<std::uint8_t>& HeldText() const { return text_; }

 private:
  // What the document's figure set aside carries: the text it was read from when `text` is
  // still what it wrote after the read.
  void KeepReadText(const std::vector<std::uint8_t>& text);

  std::unique_ptr<znDocFigure> figure_;
  std::vector<std::uint8_t> text_;
  std::vector<std::uint8_t> readFrom_;
  // The document's figure: the text it was read from and what it wrote after the read.
  std::vector<std::uint8_t> liveReadFrom_;
  std::vector<std::uint8_t> liveWritten_;
};
