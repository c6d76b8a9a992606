// One undo step: the whole document as its snapshot text, kept compressed between uses, and
// re-applied to its document on undo and redo. The compression may still be running on the
// worker: every reader of the step's bytes waits for it (or runs it) first, so it sees what a
// compression before the edit returned would have left.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <wx/cmdproc.h>

#include "engine/core/BackgroundBytes.h"
#include "fileformat/znDocSnapshotBuffer.h"

class znDoc;

class znDocXmlCommand : public wxCommand, public znDocSnapshotBuffer {
 public:
  // The document is the one this step belongs to, whatever document is current when it runs.
  znDocXmlCommand(znDoc* document, bool canUndo, const wxString& name);
  ~znDocXmlCommand() override;

  // Restores this snapshot; false, changing nothing, when it holds no text.
  bool Do() override;
  // Snapshots are never undone: the processor applies another one.
  bool Undo() override { return false; }

  // For a length of 0 the current raw text (or null); otherwise both forms are dropped and room
  // for that many bytes made.
  void* AllocateRaw(std::size_t length) override;
  // Keeps the bytes without a copy.
  bool TakeRaw(std::vector<std::uint8_t>&& text) override;
  // On the worker when the options say so; the text is then the job's until it ends.
  void Compress() override;
  // The raw text, inflated first when needed; null when there is none or it cannot be had.
  const void* GetRawData() override;
  std::size_t GetRawLength() override { return rawLength_; }
  // Back from the raw text when the compressed form exists.
  bool Uncompress();
  void FreeRawIfCompressed();
  bool IsCompressed();
  bool HasRaw();

  // The document's snapshot into this step; false when it could not be written.
  bool WriteDocument(znDoc& document);
  // Re-applies the snapshot. The text is inflated before the figure is touched: when that fails
  // nothing changes; when the read fails the figure it was about to replace comes back. False
  // in both cases. The figure replaced is kept aside (when the options say so), and a figure
  // kept aside whose text is byte for byte this one is taken back instead of read.
  bool Restore();

  znDoc* GetDocument() const { return document_; }
  // The compressed bytes, open to tests that damage them.
  std::vector<std::uint8_t>& CompressedBytes();

  // The compression of what the text holds: a zlib stream at the fastest level, or false when
  // it does not fit a buffer of the text's size.
  static bool Deflate(const std::vector<std::uint8_t>& text, std::vector<std::uint8_t>& out);

 private:
  // The compression on the worker ended, its bytes in place of the text's.
  void Settle();
  // The document's figure kept aside, written as before, and the kept one brought in: taken;
  // refused, with the figure as it was, when a view cannot read its state from the text; stale,
  // with the figure as it was and nothing kept, when the kept figure no longer writes this text
  // (a background result that ended while it was aside).
  enum class TakenBack { taken, refused, stale };
  TakenBack TakeBack(const std::vector<std::uint8_t>& before);
  // What a restore brings up to date after a read, for a figure taken back.
  void FinishTakenBack();

  znDoc* document_;
  std::size_t rawLength_ = 0;
  std::vector<std::uint8_t> raw_;
  std::vector<std::uint8_t> compressed_;
  BackgroundBytes compressing_;
};
