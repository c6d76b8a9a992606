// The name generator through which the engine gives back the names of objects it drops.
#pragma once

class ZQName;

class NameGenerator {
 public:
  virtual ~NameGenerator() = default;
  // The name is free again.
  virtual void release(const ZQName& name) = 0;
};
