// The program's built-in display defaults for one test, as start-up makes them, taken away
// again afterwards so that later tests see the table-less defaults they were written for.
#pragma once

#include "document/items/znDisplayDefaults.h"

class ProgramDisplayDefaults {
 public:
  ProgramDisplayDefaults() { znDisplayDefaults::Init(); }
  ~ProgramDisplayDefaults() { znDisplayDefaults::Free(); }
  ProgramDisplayDefaults(const ProgramDisplayDefaults&) = delete;
  ProgramDisplayDefaults& operator=(const ProgramDisplayDefaults&) = delete;
};
