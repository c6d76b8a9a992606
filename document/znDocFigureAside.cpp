// The figure a restore replaced, kept beside its snapshot text.
#include "document/znDocFigureAside.h"

#include <cstring>
#include <utility>

#include "document/model/znDocItemSet.h"
#include "document/znDoc.h"
#include "engine/core/QuirelleAssert.h"
#include "geometry/mechanics/MechanicsModel.h"
#include "geometry/symbolic/SymFigureEngine.h"

znDocFigure::znDocFigure() = default;

znDocFigure::~znDocFigure() {
  // In the order the document's clear takes them: the items, the model, then the engine.
  if (itemSet) itemSet->Clear();
  itemSet.reset();
  mechanicsModel.reset();
  engine.reset();
}

namespace {
namespace znDocFigureAsideParts {

// The document's figure and the one given change places. An engine set aside tells no one of
// what it does (its end among them); one brought in tells the document again.
void SwapFigures(znDoc& document, znDocFigure& figure) {
  if (document.engine) document.InstallEngineHandlers(*document.engine, false);
  if (figure.engine) document.InstallEngineHandlers(*figure.engine, true);
  std::swap(document.itemSet, figure.itemSet);
  if (!document.itemSet) document.itemSet = std::make_unique<znDocItemSet>();
  std::swap(document.mechanicsModel, figure.mechanicsModel);
  std::swap(document.engine, figure.engine);
  std::swap(document.firstPlaces, figure.firstPlaces);
  std::swap(document.addedResults, figure.addedResults);
  std::swap(document.resultsDirty, figure.resultsDirty);
  std::swap(document.variables.records, figure.variables);
  document.variables.RecordsReplaced();
  std::swap(document.variables.count, figure.variableCount);
  std::swap(document.functions.records, figure.functions);
  std::swap(document.functions.count, figure.functionCount);
  std::swap(document.documentType, figure.documentType);
  std::swap(document.headerText, figure.headerText);
  std::swap(document.footerText, figure.footerText);
  document.OnFigureReplaced();
}

// What the document holds once its figure left, as its clear leaves it: what the clear keeps
// (and a read sets only when its text holds it) stays.
void ClearedLike(znDoc& document, const znDocFigure& gone) {
  document.variables.count = gone.variableCount;
  document.functions.count = gone.functionCount;
  document.documentType = gone.documentType;
  document.headerText = gone.headerText;
  document.footerText = gone.footerText;
}

}  // namespace znDocFigureAsideParts
}  // namespace

znDocFigureAside::znDocFigureAside() = default;

znDocFigureAside::~znDocFigureAside() = default;

void znDocFigureAside::Take(znDoc& document, std::vector<std::uint8_t> text) {
  using namespace znDocFigureAsideParts;
  Drop();
  auto figure = std::make_unique<znDocFigure>();
  SwapFigures(document, *figure);
  ClearedLike(document, *figure);
  figure_ = std::move(figure);
  KeepReadText(text);
  text_ = std::move(text);
  QUIRELLE_ASSERT(!document.engine && document.itemSet && document.itemSet->Size() == 0);
}

namespace {
namespace znDocFigureAsideParts {

bool Same(const std::vector<std::uint8_t>& a, const void* b, std::size_t length) {
  return b && length != 0 && a.size() == length && std::memcmp(a.data(), b, length) == 0;
}

}  // namespace znDocFigureAsideParts
}  // namespace

bool znDocFigureAside::Holds(const void* text, std::size_t length) const {
  using znDocFigureAsideParts::Same;
  return figure_ && (Same(text_, text, length) || Same(readFrom_, text, length));
}

void znDocFigureAside::NoteRead(std::vector<std::uint8_t> from, std::vector<std::uint8_t> written) {
  liveReadFrom_ = std::move(from);
  liveWritten_ = std::move(written);
}

void znDocFigureAside::KeepReadText(const std::vector<std::uint8_t>& text) {
  using znDocFigureAsideParts::Same;
  if (Same(liveWritten_, text.data(), text.size()))
    readFrom_ = std::move(liveReadFrom_);
  else
    readFrom_.clear();
  liveReadFrom_.clear();
  liveWritten_.clear();
}

void znDocFigureAside::Exchange(znDoc& document, std::vector<std::uint8_t> text) {
  QUIRELLE_ASSERT(figure_);
  znDocFigureAsideParts::SwapFigures(document, *figure_);
  // The figure coming in keeps what it stood for: it writes as when it went aside.
  std::vector<std::uint8_t> inFrom = std::move(readFrom_);
  std::vector<std::uint8_t> inWritten = std::move(text_);
  KeepReadText(text);
  text_ = std::move(text);
  if (!inFrom.empty()) NoteRead(std::move(inFrom), std::move(inWritten));
}

bool znDocFigureAside::BringBack(znDoc& document) {
  if (!figure_) return false;
  znDocFigureAsideParts::SwapFigures(document, *figure_);
  if (!readFrom_.empty()) NoteRead(std::move(readFrom_), std::move(text_));
  Drop();
  return true;
}

void znDocFigureAside::Drop() {
  figure_.reset();
  text_ = {};
  readFrom_ = {};
}
