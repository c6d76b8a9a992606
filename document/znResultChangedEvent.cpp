// Result events.
#include "document/znResultChangedEvent.h"

#include <memory>

#include <wx/xrc/xmlres.h>

// Carries an evaluation's serial, state and value as a menu command event, and turns them back
// into a result for the receiver.
int znResultChangedEvent::Id() {
  return XRCID("DOC_RESULT_CHANGED");
}

znResultChangedEvent::znResultChangedEvent(std::int32_t serial, std::int32_t state,
                                           znValueSnapshot value)
    : wxCommandEvent(wxEVT_MENU, Id()), serial_(serial), state_(state), value_(std::move(value)) {}

wxEvent* znResultChangedEvent::Clone() const {
  // wxPostEvent queues a clone, which another thread may handle, so the copy needs buffers of its
  // own.
  auto* copy = new znResultChangedEvent(serial_, state_, value_.Private());
  copy->SetEventObject(GetEventObject());
  return copy;
}

znResult znResultChangedEvent::GetResult() const {
  znResult result(state_);
  result.serial = serial_;
  if (value_.HoldsValue()) {
    // Both fields share one object; without a held value both stay unset.
    auto value = std::make_shared<znValueObject>(value_);
    result.latestValue = value;
    result.originalValue = value;
  }
  return result;
}
