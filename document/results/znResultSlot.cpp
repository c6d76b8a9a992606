// Result slots.
#include "document/results/znResultSlot.h"

#include <memory>

#include "document/results/znResultHandler.h"

znResultHandler::~znResultHandler() = default;

void znResultHandler::BindInputs(const znValuePtr&) {}

void znResultSlot::Publish(const znResult& result, znResultHandler* handler) {
  // The value belongs to the publishing thread: its snapshot is made outside the lock.
  znValueSnapshot snapshot =
      result.latestValue ? result.latestValue->Snapshot() : znValueSnapshot();
  znValueSnapshot told;
  {
    const std::lock_guard<std::mutex> hold(lock_);
    published_ = std::move(snapshot);
    result_.state = result.state;
    result_.serial = result.serial;
    if (handler) told = published_.Private();
  }
  if (handler) handler->OnResult(result.serial, result.state, std::move(told));
}

znResult znResultSlot::Read() {
  znResult out;
  const std::lock_guard<std::mutex> hold(lock_);
  if (published_.HoldsValue()) {
    auto value = std::make_shared<znValueObject>(published_);
    result_.latestValue = value;
    if (!result_.originalValue) result_.originalValue = value;
    published_ = znValueSnapshot();
  }
  out = result_;
  return out;
}

void znResultSlot::SetSerial(std::int32_t serial) {
  const std::lock_guard<std::mutex> hold(lock_);
  result_.serial = serial;
}
