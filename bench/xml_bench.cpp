// Benchmarks of the XML writer, the event-driven reader and the document reader's frame over
// generated figure-like documents, each against its floor: plain UTF-16 copying, and a library
// parse without handlers.
#include <benchmark/benchmark.h>
#include <wx/init.h>
#include <wx/mstream.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/SAXParser.hpp>
#include <xercesc/sax/HandlerBase.hpp>

#include <memory>
#include <string>

#include "document/znDoc.h"
#include "fileformat/xml/XMLLibrary.h"
#include "fileformat/xml/znXMLParser.h"
#include "fileformat/znDocXmlParser.h"
#include "toolkit/wxUnicodeOutputStream.h"
#include "toolkit/wxXmlOutputStream.h"

namespace {

// The library keeps process-wide state: started once for the whole program.
[[maybe_unused]] const bool kLibrary = XMLLibrary::Initialize();

// A root of `points` point elements, each with a label child.
void WriteDocument(wxXmlOutputStream& out, int points) {
  out.BeginElement(L"zn");
  out.WriteAttribute(L"app", L"bench");
  for (int i = 0; i < points; ++i) {
    out.BeginElement(L"point");
    out.WriteAttribute(L"name", wxString::Format(L"P_%d", i));
    out.WriteAttribute(L"id", i);
    out.WriteAttribute(L"index", i);
    out.WriteAttribute(L"x", 0.25 * i);
    out.WriteAttribute(L"y", -1.5 * i);
    out.WriteAttribute(L"draw_index", i);
    out.BeginElement(L"label");
    out.WriteAttribute(L"x", 3.0);
    out.WriteAttribute(L"y", -4.0);
    out.WriteAttribute(L"attach_mode", L"constant_distance");
    out.EndElement();
    out.EndElement();
  }
  out.EndElement();
}

std::string DocumentBytes(int points) {
  wxMemoryOutputStream bytes;
  {
    wxUnicodeOutputStream text(bytes, wxConvAuto(), true);
    wxXmlOutputStream out(text, L"1.0", L"UTF-16");
    WriteDocument(out, points);
  }
  std::string raw(bytes.GetLength(), '\0');
  bytes.CopyTo(raw.data(), raw.size());
  return raw;
}

void BM_XmlWrite(benchmark::State& state) {
  for (auto _ : state) {
    wxMemoryOutputStream bytes;
    wxUnicodeOutputStream text(bytes, wxConvAuto(), true);
    wxXmlOutputStream out(text, L"1.0", L"UTF-16");
    WriteDocument(out, static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(bytes.GetLength());
  }
  state.counters["bytes"] =
      static_cast<double>(DocumentBytes(static_cast<int>(state.range(0))).size());
}

// The floor: the same characters appended to a UTF-16 buffer.
void BM_PlainUtf16Write(benchmark::State& state) {
  const std::string raw = DocumentBytes(static_cast<int>(state.range(0)));
  const std::u16string units(reinterpret_cast<const char16_t*>(raw.data()), raw.size() / 2);
  for (auto _ : state) {
    std::u16string buffer;
    for (char16_t u : units) buffer.push_back(u);
    benchmark::DoNotOptimize(buffer.data());
  }
}

void BM_ParseDispatch(benchmark::State& state) {
  const std::string raw = DocumentBytes(static_cast<int>(state.range(0)));
  znXMLParser parser;
  parser.RegisterHandler(L"point", std::make_shared<znXMLHandler>());
  parser.RegisterHandler(L"label", std::make_shared<znXMLHandler>());
  for (auto _ : state) {
    if (!parser.ParseBuffer(raw.data(), raw.size())) state.SkipWithError("parse failed");
  }
}

// The document reader's frame: a reader made with its whole element table, the check and the
// dispatch through it (the point and label handlers act on nothing yet).
void BM_DocumentReaderFrame(benchmark::State& state) {
  // The document's page setup needs the toolkit's modules.
  static const bool toolkit = wxInitialize();
  if (!toolkit) state.SkipWithError("the toolkit did not start");
  const std::string raw = DocumentBytes(static_cast<int>(state.range(0)));
  znDoc document;
  for (auto _ : state) {
    znDocXmlParser reader(&document, znDocXmlParser::kLoad);
    if (!reader.ReadBuffer(raw.data(), raw.size())) state.SkipWithError("read failed");
  }
}

// The well-formedness check alone: the input is malformed at its very end, so the whole text is
// checked and nothing dispatched.
void BM_WellFormedCheckOnly(benchmark::State& state) {
  std::string raw = DocumentBytes(static_cast<int>(state.range(0)));
  raw += std::string("<\0", 2);
  znXMLParser parser;
  parser.RegisterHandler(L"point", std::make_shared<znXMLHandler>());
  for (auto _ : state) {
    if (parser.ParseBuffer(raw.data(), raw.size())) state.SkipWithError("parse succeeded");
  }
}

// The floor: one library parse with the empty callbacks.
void BM_XercesSaxFloor(benchmark::State& state) {
  const std::string raw = DocumentBytes(static_cast<int>(state.range(0)));
  xercesc::SAXParser parser;
  parser.setValidationScheme(xercesc::SAXParser::Val_Never);
  xercesc::HandlerBase handler;
  parser.setDocumentHandler(&handler);
  parser.setErrorHandler(&handler);
  for (auto _ : state) {
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(raw.data()), raw.size(), "0",
                                      false);
    parser.parse(source);
  }
}

BENCHMARK(BM_XmlWrite)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainUtf16Write)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseDispatch)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DocumentReaderFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WellFormedCheckOnly)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XercesSaxFloor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
