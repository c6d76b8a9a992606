// Fuzz target: arbitrary bytes read by the figure document reader into a fresh document, loaded
// and merged into a graph document; a refused input must leave the document as it was. The
// angle-mode pre-scan reads the same bytes and finds radians, degrees or nothing.
#include <cstddef>
#include <cstdint>

#include <wx/init.h>

#include "document/znDoc.h"
#include "fileformat/xml/XMLLibrary.h"
#include "fileformat/znDocAngleModeScan.h"
#include "fileformat/znDocXmlParser.h"

namespace {

void ReadInto(znDoc& document, int mode, const std::uint8_t* data, std::size_t size) {
  const int kindBefore = document.documentType;
  znDocXmlParser reader(&document, mode);
  const bool ok = reader.ReadBuffer(data, size);
  const int status = reader.GetStatus();
  if (ok != (status == znDocXmlParser::kGood)) __builtin_trap();
  if (status < znDocXmlParser::kGood || status > znDocXmlParser::kGeometryIntoGraph)
    __builtin_trap();
  // Malformed input is refused before any handler runs.
  if (status == znDocXmlParser::kMalformed &&
      reader.ErrorText().find(L"handler") == std::wstring::npos) {
    if (document.documentType != kindBefore || !document.headerText.empty() ||
        !document.footerText.empty() || document.itemSet->Size() != 0)
      __builtin_trap();
  }
  // A merge never changes the target's kind.
  if (mode == znDocXmlParser::kMerge && document.documentType != kindBefore) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!wxInitialize() || !XMLLibrary::Initialize()) __builtin_trap();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    znDocAngleModeScan scan;
    const bool parsed = scan.ScanBuffer(data, size);
    if (scan.mode != 0 && scan.mode != 1) __builtin_trap();
    if ((!parsed || !scan.found) && scan.mode != 0) __builtin_trap();
  }
  {
    znDoc document;
    ReadInto(document, znDocXmlParser::kLoad, data, size);
  }
  znDoc graph;
  graph.documentType = 1;
  ReadInto(graph, znDocXmlParser::kMerge, data, size);
  return 0;
}
