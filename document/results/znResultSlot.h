// The hand-over point of results between an evaluation thread and its readers.
#pragma once

#include <cstdint>
#include <mutex>

#include "document/results/znResult.h"
#include "document/results/znValueSnapshot.h"

class znResultHandler;

// Only the serial, the state and a snapshot of the latest value cross; the reader builds its own
// value object from the snapshot, once per publication.
class znResultSlot {
 public:
  explicit znResultSlot(std::int32_t state) : result_(state) {}

  // The handler (may be null) gets a private copy of the snapshot taken in the same hold of the
  // lock that stored it, so a read in between cannot empty what the handler is told.
  void Publish(const znResult& result, znResultHandler* handler);
  znResult Read();
  void SetSerial(std::int32_t serial);

 private:
  std::mutex lock_;
  znValueSnapshot published_;
  znResult result_;
};
