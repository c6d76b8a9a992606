// Start-up and shut-down of the XML parser library, once per process around every parser use.
#include "fileformat/xml/XMLLibrary.h"

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>

namespace {

// Parsers run on the GUI thread only; the count needs no lock.
int& InitializeCount() {
  static int count = 0;
  return count;
}

}  // namespace

bool XMLLibrary::Initialize() {
  try {
    xercesc::XMLPlatformUtils::Initialize();
  } catch (const xercesc::XMLException&) {
    return false;
  }
  ++InitializeCount();
  return true;
}

void XMLLibrary::Terminate() {
  if (InitializeCount() == 0) return;
  --InitializeCount();
  xercesc::XMLPlatformUtils::Terminate();
}

bool XMLLibrary::IsInitialized() {
  return InitializeCount() > 0;
}
