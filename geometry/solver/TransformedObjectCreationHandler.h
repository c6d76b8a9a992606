// The creation handler of a transformation's images: besides the notices, it learns which
// facade makes the images, for as long as the facade is making them.
#pragma once

#include "geometry/solver/ZQObjectCreationHandler.h"

class figure_engine;

class TransformedObjectCreationHandler : public ZQObjectCreationHandler {
 public:
  // The facade making the images now, or null outside its transform call.
  figure_engine* engine() const { return engine_; }
  void set_engine(figure_engine* engine) { engine_ = engine; }

 private:
  figure_engine* engine_ = nullptr;
};
