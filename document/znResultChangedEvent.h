// The event by which a background evaluation's result reaches the document on the GUI thread.
#pragma once

#include <cstdint>

#include <wx/event.h>

#include "document/results/znResult.h"
#include "document/results/znValueSnapshot.h"

// A command event with the id "DOC_RESULT_CHANGED". Its snapshot's buffers are its own: the
// evaluation thread makes it from a private copy, and a clone copies them again.
class znResultChangedEvent : public wxCommandEvent {
 public:
  static int Id();

  znResultChangedEvent(std::int32_t serial, std::int32_t state, znValueSnapshot value);
  wxEvent* Clone() const override;

  std::int32_t GetSerial() const { return serial_; }
  std::int32_t GetState() const { return state_; }
  // A result of the serial and state, with a value made from the snapshot when it holds one.
  znResult GetResult() const;
  znValueSnapshot GetSnapshot() const { return value_.Private(); }

 private:
  std::int32_t serial_;
  std::int32_t state_;
  znValueSnapshot value_;
};
