// One paint of a plot box's axes and curves into a memory context: every curve is sampled afresh,
// as at every repaint while the user drags.
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/init.h>

#include <memory>

#include "dialogs/znPlotBoxPainter.h"
#include "document/items/znDisplayProperties.h"
#include "engine/parser/AlgebraParser.h"
#include "geometry/symbolic/SymbolicGeometryKinds.h"
#include "toolkit/wxGCDCEx.h"

namespace {

znResult Named(const wchar_t* name, const wchar_t* text) {
  AlgebraParser parser(1);
  znResult result(MakeValueObject(parser.Parse(text, false)), znResult::kComplete);
  result.name = ZQName(CEString(name));
  return result;
}

// The results a², sin a and 1/a (as many as the argument) over a in [-3, 3].
void PlotPaint(benchmark::State& state) {
  const wchar_t* texts[] = {L"a^2", L"sin(a)", L"1/a"};
  auto data = std::make_shared<znPlotData>(L"a");
  for (int i = 0; i < state.range(0) && i < 3; ++i)
    data->AddResult(Named(i == 0 ? L"d" : i == 1 ? L"e" : L"f", texts[i]));
  data->viewRegion = {-3, -3, 6, 6};
  const wxSize size(400, 300);
  data->SetViewRegion(data->viewRegion, size);
  znPlotBoxPainter painter;
  znPlot* plot = painter.WindowFor(data, znPlotDisplayProperties());
  if (!plot) {
    state.SkipWithError("no plot window");
    return;
  }
  wxBitmap bitmap(size.x, size.y, 24);
  wxMemoryDC memory(bitmap);
  for (auto _ : state) {
    wxGCDCEx gc(memory);
    plot->TakeView();
    plot->DrawLayers(gc, wxRect(size), 1, 255);
  }
  memory.SelectObject(wxNullBitmap);
}

}  // namespace

// The toolkit's GUI is started once for the fonts and the hidden window (scripts/bench gives it
// a display).
int main(int argc, char** argv) {
  wxApp::SetInstance(new wxApp);
  int wxArgc = 1;
  if (!wxEntryStart(wxArgc, argv)) return 1;
  znDisplayProperties::InitDefaultsTable();
  RegisterSymbolicGeometryKinds();
  benchmark::RegisterBenchmark("plot_paint", PlotPaint)->Arg(3)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  wxEntryCleanup();
  return 0;
}
