// The display defaults' table for one test: made when no one else has made it, and left in
// radians for the next test.
#pragma once

#include "document/items/znDisplayDefaults.h"
#include "document/znAngleMode.h"

class DefaultsTable {
 public:
  DefaultsTable() : own_(!znDisplayDefaults::Exists()) {
    if (own_) znDisplayDefaults::Create();
  }
  ~DefaultsTable() {
    SetAngleMode(0);
    if (own_) znDisplayDefaults::Free();
  }
  DefaultsTable(const DefaultsTable&) = delete;
  DefaultsTable& operator=(const DefaultsTable&) = delete;

 private:
  const bool own_;
};
