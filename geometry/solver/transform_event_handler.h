// The document's handler of frame changes: told whenever the engine moves the whole figure.
#pragma once

class transform;

class transform_event_handler {
 public:
  virtual ~transform_event_handler() = default;
  virtual void frame_changed(const transform& t) = 0;
};
