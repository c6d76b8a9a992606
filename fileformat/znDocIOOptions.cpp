// The program-wide switches the document file code reads: plain files, every property, the plain
// copy on opening, the cap.
#include "fileformat/znDocIOOptions.h"

znDocIOOptions& znDocIOOptions::Get() {
  static znDocIOOptions options;
  return options;
}
