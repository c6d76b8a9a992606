// Benchmarks of typeset value labels on an offscreen anti-aliased context in DejaVu Sans at 10
// points: laid out and drawn on every call, copied from the cached picture, and measured alone.
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/init.h>

#include <memory>

#include "document/items/znDisplayProperties.h"
#include "document/results/znValueObject.h"
#include "engine/parser/AlgebraParser.h"
#include "render/drawing/tqDC.h"
#include "render/drawing/tqMathStyle.h"
#include "render/geometry/znValueBufferSet.h"
#include "toolkit/wxGCDCEx.h"

namespace {

// A 400 × 300 picture drawn through the program's anti-aliased context.
struct Canvas {
  Canvas() : bitmap(400, 300, 24), memory(bitmap) {
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    graphics = std::make_unique<wxGCDCEx>(memory);
    graphics->SetBlitTarget(&memory);
    dc = std::make_unique<tqDC>(graphics.get());
    dc->visibleRect = wxRect(0, 0, 400, 300);
    style.SetFontCopy(wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                             "DejaVu Sans"));
    style.SetColour(*wxBLACK);
    AlgebraParser parser(1);
    value = MakeValueObject(parser.Parse(L"(1+sqrt(2))/3", true));
  }
  void Run(benchmark::State& state) {
    for (auto _ : state) dc->DrawValue(value, wxPoint(200, 150), style);
  }
  wxBitmap bitmap;
  wxMemoryDC memory;
  std::unique_ptr<wxGCDCEx> graphics;
  std::unique_ptr<tqDC> dc;
  tqMathStyle style;
  znValuePtr value;
};

void BM_TypesetLabel_Uncached(benchmark::State& state) {
  Canvas canvas;
  canvas.Run(state);
}
BENCHMARK(BM_TypesetLabel_Uncached);

void BM_TypesetLabel_Cached(benchmark::State& state) {
  Canvas canvas;
  canvas.dc->SetValueBufferSet(std::make_shared<znValueBufferSet>());
  canvas.Run(state);
}
BENCHMARK(BM_TypesetLabel_Cached);

void BM_MeasureLabel(benchmark::State& state) {
  Canvas canvas;
  canvas.dc->IsDrawing = false;
  canvas.Run(state);
}
BENCHMARK(BM_MeasureLabel);

}  // namespace

// The toolkit's GUI is started once for the fonts and bitmaps (scripts/bench gives it a display).
int main(int argc, char** argv) {
  wxApp::SetInstance(new wxApp);
  int wxArgc = 1;
  if (!wxEntryStart(wxArgc, argv)) return 1;
  znDisplayProperties::InitDefaultsTable();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  wxEntryCleanup();
  return 0;
}
