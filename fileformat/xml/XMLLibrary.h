// Start-up and shut-down of the XML parser library, once per process around every parser use.
#pragma once

// The library keeps process-wide state: it is initialised before the first parser object is made
// and terminated after the last one is gone. The program does this at start-up and shut-down;
// tests and fuzz targets do it once per process.
class XMLLibrary {
 public:
  // Initialises the library (its default locale, no panic handler or memory manager); false
  // when the library refuses. Calls nest: each successful one needs its own Terminate.
  static bool Initialize();
  // Undoes one successful Initialize; does nothing when none is outstanding.
  static void Terminate();
  // Whether an Initialize is outstanding, so that parsers can refuse to run without it.
  static bool IsInitialized();
};
