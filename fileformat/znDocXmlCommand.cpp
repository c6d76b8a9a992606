// One undo step: the whole document as its snapshot text, kept compressed between uses, and
// re-applied to its document on undo and redo.
#include "fileformat/znDocXmlCommand.h"

#include <zlib.h>

#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <utility>

#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "document/znDocFigureAside.h"
#include "engine/core/QuirelleAssert.h"
#include "engine/core/SmallBlockArena.h"
#include "fileformat/znDocIO.h"
#include "fileformat/znDocIOOptions.h"
#include "fileformat/znDocViewStateReader.h"
#include "geometry/mechanics/FigureNumberSnapshot.h"
#include "geometry/mechanics/MechanicsModel.h"

znDocXmlCommand::znDocXmlCommand(znDoc* document, bool canUndo, const wxString& name)
    : wxCommand(canUndo, name), document_(document) {}

znDocXmlCommand::~znDocXmlCommand() = default;

void* znDocXmlCommand::AllocateRaw(std::size_t length) {
  if (length == 0) {
    Settle();
    return raw_.empty() ? nullptr : raw_.data();
  }
  compressing_.Drop();
  compressed_.clear();
  compressed_.shrink_to_fit();
  raw_.assign(length, 0);
  rawLength_ = length;
  return raw_.data();
}

bool znDocXmlCommand::TakeRaw(std::vector<std::uint8_t>&& text) {
  if (text.empty()) return AllocateRaw(0) != nullptr;
  compressing_.Drop();
  compressed_.clear();
  compressed_.shrink_to_fit();
  raw_ = std::move(text);
  rawLength_ = raw_.size();
  return true;
}

bool znDocXmlCommand::Deflate(const std::vector<std::uint8_t>& text,
                              std::vector<std::uint8_t>& out) {
  if (text.empty() || text.size() > std::numeric_limits<uLong>::max()) return false;
  // The buffer is sized once; a text that does not fit stays uncompressed.
  uLongf size = static_cast<uLongf>(static_cast<double>(text.size()) * 1.0001 + 12);
  // Left uninitialised: zlib writes what is kept.
  const std::unique_ptr<Bytef[]> buffer(new (std::nothrow) Bytef[size]);
  if (!buffer) return false;
  // Every step of a drag stores one: the fastest level takes a quarter of the default's time
  // for a stream only a little longer, read back by the same inflate.
  if (compress2(buffer.get(), &size, text.data(), static_cast<uLong>(text.size()), Z_BEST_SPEED) !=
      Z_OK)
    return false;
  out.assign(buffer.get(), buffer.get() + size);
  return true;
}

void znDocXmlCommand::Compress() {
  Settle();
  if (!compressed_.empty() || raw_.empty()) return;
  if (znDocIOOptions::Get().compressStepsAside) {
    // The worker owns the text until the step is next read.
    compressing_.Start(std::move(raw_), &Deflate);
    raw_.clear();
    return;
  }
  if (Deflate(raw_, compressed_)) FreeRawIfCompressed();
}

void znDocXmlCommand::Settle() {
  if (!compressing_.Pending()) return;
  BackgroundBytes::Result done = compressing_.Take();
  if (done.made)
    compressed_ = std::move(done.output);
  else
    raw_ = std::move(done.input);
  QUIRELLE_ASSERT(raw_.empty() != compressed_.empty());
}

bool znDocXmlCommand::IsCompressed() {
  Settle();
  return !compressed_.empty();
}

bool znDocXmlCommand::HasRaw() {
  Settle();
  return !raw_.empty();
}

std::vector<std::uint8_t>& znDocXmlCommand::CompressedBytes() {
  Settle();
  return compressed_;
}

bool znDocXmlCommand::Uncompress() {
  Settle();
  if (!raw_.empty()) return true;
  if (compressed_.empty() || rawLength_ == 0) return false;
  std::vector<std::uint8_t> buffer(rawLength_);
  uLongf size = static_cast<uLongf>(rawLength_);
  if (uncompress(buffer.data(), &size, compressed_.data(),
                 static_cast<uLong>(compressed_.size())) != Z_OK ||
      size != rawLength_)
    return false;
  raw_ = std::move(buffer);
  return true;
}

const void* znDocXmlCommand::GetRawData() {
  Settle();
  if (raw_.empty() && !Uncompress()) return nullptr;
  return raw_.data();
}

void znDocXmlCommand::FreeRawIfCompressed() {
  Settle();
  if (compressed_.empty()) return;
  raw_.clear();
  raw_.shrink_to_fit();
}

bool znDocXmlCommand::WriteDocument(znDoc& document) {
  return znDocIO::WriteSnapshot(document, *this);
}

bool znDocXmlCommand::Do() {
  if (rawLength_ == 0) return false;
  return Restore();
}

namespace {
namespace znDocXmlCommandParts {

// The engine place of every object as the read gave it.
std::vector<std::pair<const gobject*, std::int32_t>> ReadPlaces(znDoc& document) {
  std::vector<std::pair<const gobject*, std::int32_t>> places;
  if (figure_engine* engine = document.engine ? document.GetEngine() : nullptr) {
    std::int32_t n = 0;
    for (gob_cursor walk = engine->objects().cursor(); gobject* o = gob_list::first_unlocked(walk);)
      if (!o->is_temporary()) places.emplace_back(o, n++);
  }
  return places;
}

void PlaceAsRead(znDoc& document, const std::vector<std::pair<const gobject*, std::int32_t>>& at) {
  if (!at.empty() && document.engine) document.GetEngine()->place_at_indexes(at);
}

// A text writes no header or footer element for an empty one, and the clear keeps them: a
// restore that left them would keep a header the stored figure never had.
void ForgetPageTexts(znDoc& document) {
  document.headerText.clear();
  document.footerText.clear();
}

// The step's text read into its cleared document with the places it was stored with: a
// constraint the stored figure does not meet (an add whose solve was refused) stays unmet, and
// the read does not scale or move the figure to meet it.
bool ReadAsStored(znDoc& document, znDocSnapshotBuffer& command) {
  ForgetPageTexts(document);
  document.GetEngine()->keep_places_on_insertion(true);
  const bool read = znDocIO::ReadSnapshot(document, command);
  if (document.engine) document.GetEngine()->keep_places_on_insertion(false);
  // An add the read found over-determined made a report for the user, which would hold the
  // step open and hand the restored constraint to the conflict's choices, where dismissing it
  // drops the constraint: a restore asks the user nothing.
  document.pendingReport.reset();
  return read;
}

}  // namespace znDocXmlCommandParts
}  // namespace

bool znDocXmlCommand::Restore() {
  using namespace znDocXmlCommandParts;
  if (!document_) return false;
  // Inflate before anything is cleared: a text that cannot be had changes nothing.
  if (!GetRawData()) return false;
  // The figure as it stands, to bring back when this text cannot be read.
  std::vector<std::uint8_t> before =
      znDocIO::WriteText(*document_, znDocIO::kSnapshotVariant, false);
  znDocFigureAside* aside = nullptr;
  if (znDocIOOptions::Get().keepsFigureAside) {
    if (!document_->figureAside) document_->figureAside = std::make_unique<znDocFigureAside>();
    aside = document_->figureAside.get();
    // The figure kept is the one this very text was written from: it comes back as it was.
    if (aside->Holds(raw_.data(), rawLength_)) {
      const TakenBack taken = TakeBack(before);
      if (taken != TakenBack::stale) return taken == TakenBack::taken;
    }
  } else if (document_->figureAside) {
    document_->figureAside->Drop();
  }
  bool read = false;
  // A scope that never completes: nothing done while the figure is rebuilt and solved stores a
  // step, which would drop the steps after the current one, this one among them while it runs.
  znDocUndo scope(document_, "dummy");
  // Read and solved as an opened file is: a solve that moves the figure by no more than rounding
  // gives back the numbers read, so the step comes back with its own numbers.
  const bool wasLoading = document_->loading;
  document_->loading = true;
  if (aside)
    aside->Take(*document_, std::move(before));
  else
    document_->ClearContents();
  // The figure's trees carved in the order the read and the solve build them. Drawn from the
  // free lists, where the clear just left the figure before scattered, the read, the solve and
  // the next clear waited on memory node by node once a figure outgrew the caches.
  std::optional<small_block_arena::Scope> together;
  together.emplace();
  read = ReadAsStored(*document_, *this);
  if (!read && aside) {
    // The figure replaced is whole and solved: it comes back as it was.
    together.reset();
    document_->loading = wasLoading;
    aside->BringBack(*document_);
    FinishTakenBack();
    return false;
  }
  if (!read) {
    document_->ClearContents();
    ForgetPageTexts(*document_);
    znDocIO::LoadBytes(*document_, before.data(), before.size());
  }
  // The items the selection listed are gone with the figure they belonged to.
  if (document_->selection) document_->selection->MarkStale();
  // The solve may replan the engine's list; the places the read gave each object are the
  // stored ones, and a later write numbers the objects by them.
  const auto places = ReadPlaces(*document_);
  std::optional<FigureNumberSnapshot> asRead;
  if (read && document_->engine) asRead.emplace(*document_->GetEngine());
  document_->Recompute(false);
  together.reset();
  document_->loading = wasLoading;
  if (document_->engine) document_->GetEngine()->keep_read_places(wasLoading);
  PlaceAsRead(*document_, places);
  // A figure stored as a failed or over-determined add left it is no solution the solver keeps:
  // solved again it moves. It is then left with the numbers it was stored with, and only what
  // the read does not compute is brought up to date.
  if (asRead && asRead->MovedBeyond(1e-12)) {
    asRead->Restore();
    document_->UpdateLocusParametric();
    document_->UpdateRealEquations();
    document_->InvalidateCurveCaches();
    document_->InvalidateNumericExpressions();
    if (document_->mechanicsModel) document_->mechanicsModel->Invalidate();
    document_->UpdateSymbolicResults(false);
  }
  document_->UpdateVariableBasedMeasurements();
  // What the figure read writes: while it still writes so it stands for this text too.
  if (aside && read)
    aside->NoteRead(std::vector<std::uint8_t>(raw_.begin(), raw_.begin() + rawLength_),
                    znDocIO::WriteText(*document_, znDocIO::kSnapshotVariant, false));
  FreeRawIfCompressed();
  document_->UpdateAllViews();
  return read;
}

znDocXmlCommand::TakenBack znDocXmlCommand::TakeBack(const std::vector<std::uint8_t>& before) {
  znDocFigureAside& aside = *document_->figureAside;
  znDocUndo scope(document_, "dummy");
  const std::vector<std::uint8_t> held = aside.HeldText();
  aside.Exchange(*document_, before);
  // Proved again now it is in: a result may have ended in it while it was aside. Otherwise the
  // figure goes back and the text is read.
  if (znDocIO::WriteText(*document_, znDocIO::kSnapshotVariant, false) != held) {
    aside.BringBack(*document_);
    return TakenBack::stale;
  }
  // The views read their state from the text, as after a read; one that cannot leaves the
  // figure as it was, as a read that fails does.
  for (wxView* view : document_->GetViewsVector())
    if (auto* reader = dynamic_cast<znDocViewStateReader*>(view);
        reader && !reader->ReadViewState(raw_.data(), rawLength_)) {
      aside.BringBack(*document_);
      FinishTakenBack();
      return TakenBack::refused;
    }
  // A read marks the document changed.
  document_->Modify(true);
  FinishTakenBack();
  return TakenBack::taken;
}

void znDocXmlCommand::FinishTakenBack() {
  document_->pendingReport.reset();
  if (document_->engine) document_->GetEngine()->keep_read_places(document_->loading);
  FreeRawIfCompressed();
  document_->UpdateVariableBasedMeasurements();
  document_->UpdateAllViews();
}
