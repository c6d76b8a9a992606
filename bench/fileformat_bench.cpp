// Benchmarks of saving and opening figure files of free points with their labels and the
// segments between them, against the floor of plain zlib over the same text and a library parse
// without handlers; of figures of curves, whose open computes every curve again; of text boxes
// and embedded photographs, the latter against the toolkit's own encoders and decoders; and of a
// strip of triangles held by distance constraints on a variable, with measures, whose open
// solves; of mechanisms, whose complete results come back without an evaluation; and of plot and
// table boxes over many measures, whose layers and columns are found by name.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/mstream.h>
#include <zlib.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/SAXParser.hpp>
#include <xercesc/sax/HandlerBase.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "document/edit/znBoxSettings.h"
#include "document/edit/znFunctionRequest.h"
#include "document/items/tqAngleQuadrant.h"
#include "document/items/znFunction.h"
#include "document/items/znImageManager.h"
#include "document/items/znLabel.h"
#include "document/items/znPlotData.h"
#include "document/items/znPointOffsetAttachment.h"
#include "document/model/znOutputMap.h"
#include "document/results/znBackgroundEvaluate.h"
#include "document/results/znValueObject.h"
#include "document/znDoc.h"
#include "document/znDocResolveConstraints.h"
#include "document/znDocSuspendUpdates.h"
#include "engine/layout/MUIObject.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/simplify/Graph.h"
#include "engine/simplify/SymExpressionObject.h"
#include "fileformat/xml/XMLLibrary.h"
#include "fileformat/znDocIO.h"
#include "fileformat/znDocInflater.h"
#include "geometry/mechanics/znSpringDamperActuatorParams.h"
#include "geometry/symbolic/SymVector.h"
#include "toolkit/Base64Codec.h"

namespace {

// The toolkit's state and the library's, started once for the whole program.
[[maybe_unused]] const bool kFileformatToolkit = wxInitialize();
[[maybe_unused]] const bool kFileformatLibrary = XMLLibrary::Initialize();

std::filesystem::path BenchPath(const char* name) {
  return std::filesystem::temp_directory_path() /
         ("quirelle_fileformat_bench_" + std::to_string(getpid()) + "_" + name);
}

// `items` items: free points in a row, each with its label, and a segment after every point.
std::unique_ptr<znDoc> MakeFigure(int items) {
  auto document = std::make_unique<znDoc>();
  document->GetEngine();
  // One solve at the end rather than one per add.
  znDocResolveConstraints lock(document.get());
  std::shared_ptr<znItem> previous;
  int made = 0;
  for (int i = 0; made < items; ++i) {
    auto point = document->AddPoint(s_point(0.5 * i, (i % 7) * 0.25), 0, ZQReal(1e-9));
    ++made;
    if (made < items) {
      auto label = std::make_shared<znLabel>();
      label->SetParent(point, 0);
      label->SetAttachment(std::make_shared<znPointOffsetAttachment>());
      document->AddItem(label);
      ++made;
    }
    if (previous && made < items) {
      document->AddLineSegment(previous, point);
      ++made;
    }
    previous = point;
  }
  return document;
}

std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& text) {
  std::vector<std::uint8_t> packed(compressBound(text.size()));
  uLongf size = packed.size();
  compress2(packed.data(), &size, text.data(), text.size(), Z_DEFAULT_COMPRESSION);
  packed.resize(size);
  return packed;
}

void BM_SaveFile(benchmark::State& state) {
  const int items = static_cast<int>(state.range(0));
  auto document = MakeFigure(items);
  const std::filesystem::path path = BenchPath("save.vq");
  for (auto _ : state) benchmark::DoNotOptimize(znDocIO::SaveFile(*document, path, true));
  const double size = static_cast<double>(std::filesystem::file_size(path));
  state.counters["compressed_bytes"] = size;
  state.counters["bytes_per_item"] = size / items;
  std::filesystem::remove(path);
}

// The floor of saving: the same text deflated by zlib at its default level.
void BM_DeflateFloor(benchmark::State& state) {
  auto document = MakeFigure(static_cast<int>(state.range(0)));
  const auto text = znDocIO::WriteText(*document, znDocIO::kFileVariant, true);
  for (auto _ : state) benchmark::DoNotOptimize(Deflate(text).size());
}

void BM_OpenFile(benchmark::State& state) {
  auto made = MakeFigure(static_cast<int>(state.range(0)));
  const std::filesystem::path path = BenchPath("open.vq");
  znDocIO::SaveFile(*made, path, true);
  for (auto _ : state) {
    znDoc document;
    document.GetEngine();
    benchmark::DoNotOptimize(znDocIO::LoadFile(document, path, true));
  }
  std::filesystem::remove(path);
}

// The floor of opening: plain zlib inflating the file and a library parse without handlers.
void BM_InflateAndParseFloor(benchmark::State& state) {
  auto made = MakeFigure(static_cast<int>(state.range(0)));
  const auto text = znDocIO::WriteText(*made, znDocIO::kFileVariant, true);
  const auto packed = Deflate(text);
  for (auto _ : state) {
    std::vector<std::uint8_t> out(text.size());
    uLongf size = out.size();
    uncompress(out.data(), &size, packed.data(), packed.size());
    xercesc::SAXParser parser;
    xercesc::HandlerBase none;
    parser.setDocumentHandler(&none);
    xercesc::MemBufInputSource source(out.data(), size, "bench", false);
    parser.parse(source);
    benchmark::DoNotOptimize(size);
  }
}

// `items` items of curves over free points: circles with an arc on each, function graphs, loci
// of points driven by a variable, an expression naming each graph's variable, and a curve
// approximation of 100 vertices for every thousand items.
std::unique_ptr<znDoc> MakeCurveFigure(int items) {
  auto document = std::make_unique<znDoc>();
  document->GetEngine();
  znDocResolveConstraints lock(document.get());
  const SymScalar s(std::wstring(L"s"), ZQReal(0.5), false);
  const SymScalar x(std::wstring(L"X"), ZQReal(0), false);
  for (int i = 0; document->itemSet->Size() < static_cast<std::size_t>(items); ++i) {
    const double at = 3.0 * i;
    auto centre = document->AddPoint(s_point(at, 0), 0, ZQReal(1e-9));
    auto through = document->AddPoint(s_point(at + 1, 0), 0, ZQReal(1e-9));
    auto circle = document->AddCircle(centre, through);
    document->AddArc(circle, 0, 0, nullptr, through);
    znFunctionRequest request;
    request.variable = x;
    request.first = x * x / SymScalar(ZQReal(i + 1));
    request.second = x;
    request.start = ZQReal(at);
    request.end = ZQReal(at + 2);
    document->AddFunction(request);
    auto traced = document->AddPoint(s_point(at, 1), 0, ZQReal(1e-9));
    document->AddCoordinateConstraint(
        traced, MakeValueObject(SymExpression::MakeVector(SymExpression(s + SymScalar(ZQReal(at))),
                                                          SymExpression(s * s))));
    document->AddLocus(traced, s, ZQReal(-1), ZQReal(1), false);
    document->AddExpression(s_point(at, 3), MUIObjectPtr(CEString(L"2*s+1")), 1, nullptr, nullptr);
    if (i % 100 == 0)
      document->AddCurveApproximation(circle, 0, 0, SymScalar(ZQReal(100)), nullptr, nullptr);
  }
  return document;
}

void BM_SaveCurveFile(benchmark::State& state) {
  const int items = static_cast<int>(state.range(0));
  auto document = MakeCurveFigure(items);
  const std::filesystem::path path = BenchPath("save_curves.vq");
  for (auto _ : state) benchmark::DoNotOptimize(znDocIO::SaveFile(*document, path, true));
  const double size = static_cast<double>(std::filesystem::file_size(path));
  state.counters["compressed_bytes"] = size;
  state.counters["bytes_per_item"] = size / items;
  std::filesystem::remove(path);
}

void BM_OpenCurveFile(benchmark::State& state) {
  auto made = MakeCurveFigure(static_cast<int>(state.range(0)));
  const std::filesystem::path path = BenchPath("open_curves.vq");
  znDocIO::SaveFile(*made, path, true);
  for (auto _ : state) {
    znDoc document;
    document.GetEngine();
    benchmark::DoNotOptimize(znDocIO::LoadFile(document, path, true));
  }
  std::filesystem::remove(path);
}

// The part of an open that computes the curves again, since no sampled curve is stored: the
// solve that ends the read, with the loci's parameters and the curve caches renewed, and every
// graph sampled at 200 parameters.
void BM_CurveRecomputeOnOpen(benchmark::State& state) {
  auto made = MakeCurveFigure(static_cast<int>(state.range(0)));
  const std::filesystem::path path = BenchPath("recompute_curves.vq");
  znDocIO::SaveFile(*made, path, true);
  znDoc document;
  document.GetEngine();
  znDocIO::LoadFile(document, path, true);
  std::filesystem::remove(path);
  for (auto _ : state) {
    document.Resolve();
    double sum = 0;
    for (const auto& item : document.itemSet->drawOrder.Entries())
      if (auto* function = dynamic_cast<znFunction*>(item.get())) {
        const std::unique_ptr<Graph> graph = function->MakeGraph();
        for (int k = 0; k < 200; ++k) sum += graph->Y(ZQReal(k * 0.01)).value;
      }
    benchmark::DoNotOptimize(sum);
  }
}

// `items` text boxes in a grid, every other one rich.
std::unique_ptr<znDoc> MakeTextFigure(int items) {
  auto document = std::make_unique<znDoc>();
  document->GetEngine();
  for (int i = 0; i < items; ++i) {
    znTextSettings settings;
    settings.rectangle = wxRealRect(40.0 * (i % 50), 12.0 * (i / 50), 36, 10);
    const wxString n = wxString::Format("%d", i);
    settings.text = i % 2 ? "<html>Box <b>" + n + "</b> is <i>rich</i></html>" : "plain box " + n;
    document->AddText(settings);
  }
  return document;
}

void BM_SaveTextFile(benchmark::State& state) {
  const int items = static_cast<int>(state.range(0));
  auto document = MakeTextFigure(items);
  state.counters["items"] = static_cast<double>(document->itemSet->Size());
  const std::filesystem::path path = BenchPath("save_text.vq");
  for (auto _ : state) benchmark::DoNotOptimize(znDocIO::SaveFile(*document, path, true));
  state.counters["bytes_per_item"] = static_cast<double>(std::filesystem::file_size(path)) / items;
  std::filesystem::remove(path);
}

void BM_OpenTextFile(benchmark::State& state) {
  auto made = MakeTextFigure(static_cast<int>(state.range(0)));
  const std::filesystem::path path = BenchPath("open_text.vq");
  znDocIO::SaveFile(*made, path, true);
  for (auto _ : state) {
    znDoc document;
    document.GetEngine();
    benchmark::DoNotOptimize(znDocIO::LoadFile(document, path, true));
  }
  std::filesystem::remove(path);
}

// A 2048 x 2048 photograph-like image: smooth shading with sensor noise.
const wxImage& Photograph() {
  static const wxImage image = [] {
    wxInitAllImageHandlers();
    const int side = 2048;
    wxImage made(side, side);
    unsigned char* pixels = made.GetData();
    std::uint32_t seed = 12345;
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        seed = seed * 1664525u + 1013904223u;
        const int noise = static_cast<int>((seed >> 24) % 17) - 8;
        unsigned char* p = pixels + 3 * (static_cast<std::size_t>(y) * side + x);
        p[0] = static_cast<unsigned char>(std::clamp(x / 8 + noise, 0, 255));
        p[1] = static_cast<unsigned char>(std::clamp(y / 8 + noise, 0, 255));
        p[2] = static_cast<unsigned char>(std::clamp((x + y) / 16 + noise, 0, 255));
      }
    return made;
  }();
  return image;
}

wxBitmapType PhotoType(const benchmark::State& state) {
  return state.range(0) ? wxBITMAP_TYPE_JPEG : wxBITMAP_TYPE_PNG;
}

// A figure holding the photograph loaded from a PNG (0) or JPEG (1) file.
std::unique_ptr<znDoc> MakePhotoFigure(wxBitmapType type) {
  const std::filesystem::path file =
      BenchPath(type == wxBITMAP_TYPE_JPEG ? "photo.jpg" : "photo.png");
  Photograph();
  Photograph().SaveFile(file.string(), type);
  auto document = std::make_unique<znDoc>();
  document->GetEngine();
  znPictureSettings settings;
  settings.rectangle = wxRealRect(0, 0, 100, 100);
  document->AddPictureFromFile(settings, file.string());
  std::filesystem::remove(file);
  return document;
}

void BM_SavePhotoFile(benchmark::State& state) {
  auto document = MakePhotoFigure(PhotoType(state));
  const std::filesystem::path path = BenchPath("save_photo.vq");
  for (auto _ : state) benchmark::DoNotOptimize(znDocIO::SaveFile(*document, path, true));
  state.counters["compressed_bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}

// Each open makes its own cache entry: the cache is emptied between opens, untimed.
void BM_OpenPhotoFile(benchmark::State& state) {
  const std::filesystem::path path = BenchPath("open_photo.vq");
  znDocIO::SaveFile(*MakePhotoFigure(PhotoType(state)), path, true);
  for (auto _ : state) {
    {
      znDoc document;
      document.GetEngine();
      benchmark::DoNotOptimize(znDocIO::LoadFile(document, path, true));
      state.PauseTiming();
    }
    znImageManager::Delete();
    state.ResumeTiming();
  }
  std::filesystem::remove(path);
}

std::vector<std::uint8_t> EncodePhoto(wxBitmapType type) {
  wxMemoryOutputStream out;
  Photograph().SaveFile(out, type);
  std::vector<std::uint8_t> bytes(out.GetSize());
  out.CopyTo(bytes.data(), bytes.size());
  return bytes;
}

std::vector<std::uint8_t> TextBytes(const wxString& text) {
  const wxScopedCharBuffer utf8 = text.utf8_str();
  return std::vector<std::uint8_t>(utf8.data(), utf8.data() + utf8.length());
}

// The floor of saving a photograph: the toolkit's encoder into memory, base64 and zlib.
void BM_SavePhotoFloor(benchmark::State& state) {
  const wxBitmapType type = PhotoType(state);
  for (auto _ : state) {
    const auto bytes = EncodePhoto(type);
    benchmark::DoNotOptimize(
        Deflate(TextBytes(Base64Codec::EncodeBytes(bytes.data(), bytes.size()))).size());
  }
}

// The floor of opening one: zlib, base64 and the toolkit's decoder from memory.
void BM_OpenPhotoFloor(benchmark::State& state) {
  const wxBitmapType type = PhotoType(state);
  const auto bytes = EncodePhoto(type);
  const auto text = TextBytes(Base64Codec::EncodeBytes(bytes.data(), bytes.size()));
  const auto packed = Deflate(text);
  for (auto _ : state) {
    std::vector<std::uint8_t> inflated(text.size());
    uLongf size = inflated.size();
    uncompress(inflated.data(), &size, packed.data(), packed.size());
    std::vector<std::uint8_t> decoded(Base64Codec::DecodedLength(size));
    const std::size_t count =
        Base64Decode(decoded.data(), reinterpret_cast<const char*>(inflated.data()), size,
                     decoded.size(), 0, nullptr, nullptr);
    wxMemoryInputStream in(decoded.data(), count);
    wxImage image;
    benchmark::DoNotOptimize(image.LoadFile(in, type));
  }
}

BENCHMARK(BM_SaveTextFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenTextFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavePhotoFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavePhotoFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenPhotoFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenPhotoFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// `items` items in a strip of equilateral triangles: each new point closes a triangle with the
// two before it by two segments, each held at the length of the variable a by a distance
// constraint; a real distance measure of the point's first side and a real angle measure
// between its two sides, whose results the solve completes.
std::unique_ptr<znDoc> MakeMixedFigure(int items) {
  auto document = std::make_unique<znDoc>();
  document->GetEngine();
  {
    znDocResolveConstraints lock(document.get());
    const auto length = [] {
      return MakeValueObject(SymExpression(SymScalar(std::wstring(L"a"), ZQReal(1), false)));
    };
    const double height = std::sqrt(3.0) / 2;
    std::vector<std::shared_ptr<znItem>> points;
    for (int i = 0; document->itemSet->Size() < static_cast<std::size_t>(items); ++i) {
      auto point = document->AddPoint(s_point(0.5 * i, (i % 2) * height), 0, ZQReal(1e-9));
      points.push_back(point);
      if (i < 2) {
        if (i == 1) document->AddLineSegment(points[0], point);
        continue;
      }
      const auto& left = points[i - 1];
      const auto& far = points[i - 2];
      auto first = document->AddLineSegment(left, point);
      auto second = document->AddLineSegment(far, point);
      document->AddDistanceConstraint(left, point, length());
      document->AddDistanceConstraint(far, point, length());
      document->AddDistanceMeasure(left, point, 1, nullptr, nullptr, false);
      document->AddAngleMeasure(tqAngleQuadrant(true, true, false), first, second, 1, nullptr,
                                nullptr, false);
    }
  }
  document->Resolve();
  return document;
}

void BM_SaveMixedFile(benchmark::State& state) {
  const int items = static_cast<int>(state.range(0));
  auto document = MakeMixedFigure(items);
  const std::filesystem::path path = BenchPath("save_mixed.vq");
  for (auto _ : state) benchmark::DoNotOptimize(znDocIO::SaveFile(*document, path, true));
  const double size = static_cast<double>(std::filesystem::file_size(path));
  state.counters["compressed_bytes"] = size;
  state.counters["bytes_per_item"] = size / items;
  std::filesystem::remove(path);
}

// 3000 rather than 10 000 items: each angle measure's exact value is found over the whole
// figure, so building and solving grow with the square of the strip (10 000 items did not finish
// building in a quarter of an hour). The open of the strip is measured below, from its text.
BENCHMARK(BM_SaveMixedFile)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

// `items` items: a chain of points with masses, each joined to the next by a segment and a
// linear spring-damper-actuator, with a pin reaction at each joint whose result is complete;
// when `measured`, each point also has a velocity and acceleration measure with given results.
std::unique_ptr<znDoc> MakeMechanism(int items, bool measured = false) {
  auto document = std::make_unique<znDoc>();
  document->GetEngine();
  // The given results stay as they are: the last solve would derive every pin's reaction
  // exactly again, each over the whole chain, which the file road never does.
  znDocSuspendUpdates suspend(document.get());
  znDocResolveConstraints lock(document.get());
  const auto number = [](double v) { return MakeValueObject(SymExpression(SymScalar(ZQReal(v)))); };
  const znValuePtr reaction = MakeValueObject(
      SymExpression(SymVector(SymScalar(ZQReal(0.5)), SymScalar(ZQReal(-9.8)), false)));
  znSpringDamperActuatorParams params;
  params.SetSpring(SymScalar(ZQReal(1)), SymScalar(ZQReal(20)), true);
  params.SetDamper(SymScalar(ZQReal(0.5)), true);
  params.SetActuator(SymScalar(ZQReal(1)), SymScalar(ZQReal(0.25)), SymScalar(ZQReal(0.1)), true);
  std::shared_ptr<znItem> previous = document->AddPoint(s_point(0, 0), 0, ZQReal(1e-9));
  int made = 1;
  for (int i = 1; made < items; ++i) {
    auto point = document->AddPoint(s_point(i, (i % 3) * 0.5), 0, ZQReal(1e-9));
    ++made;
    if (measured && made < items &&
        document->AddVelocityAccelerationMeasure(point, 0, &reaction, nullptr, false, &reaction))
      ++made;
    if (made < items && document->AddMass(point, number(1 + i % 5))) ++made;
    std::shared_ptr<znItem> segment;
    if (made < items && (segment = document->AddLineSegment(previous, point))) ++made;
    if (made < items && document->AddSpringDamperActuator(previous, point, params)) ++made;
    if (made < items && segment &&
        document->AddPinReactionMeasure(previous, segment, 0, &reaction, nullptr, false))
      ++made;
    previous = point;
  }
  return document;
}

void BM_SaveMechanismFile(benchmark::State& state) {
  const int items = static_cast<int>(state.range(0));
  auto document = MakeMechanism(items);
  const std::filesystem::path path = BenchPath("save_mechanism.vq");
  for (auto _ : state) benchmark::DoNotOptimize(znDocIO::SaveFile(*document, path, true));
  const double size = static_cast<double>(std::filesystem::file_size(path));
  state.counters["compressed_bytes"] = size;
  state.counters["bytes_per_item"] = size / items;
  std::filesystem::remove(path);
}

// The open shows the stored results: the counter is the evaluations running after the last
// open, which should be 0.
void OpenMechanismFile(benchmark::State& state, bool measured, const char* file) {
  auto made = MakeMechanism(static_cast<int>(state.range(0)), measured);
  const std::filesystem::path path = BenchPath(file);
  znDocIO::SaveFile(*made, path, true);
  int running = 0;
  for (auto _ : state) {
    znDoc document;
    document.GetEngine();
    benchmark::DoNotOptimize(znDocIO::LoadFile(document, path, true));
    running = znBackgroundEvaluate::GetRunningCount();
  }
  state.counters["evaluations_running"] = running;
  std::filesystem::remove(path);
}

void BM_OpenMechanismFile(benchmark::State& state) {
  OpenMechanismFile(state, false, "open_mechanism.vq");
}

// The same chain with a velocity and acceleration measure on every point.
void BM_OpenMeasuredMechanismFile(benchmark::State& state) {
  OpenMechanismFile(state, true, "open_measured_mechanism.vq");
}

BENCHMARK(BM_SaveMechanismFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenMechanismFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenMeasuredMechanismFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_SaveCurveFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCurveFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurveRecomputeOnOpen)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_SaveFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeflateFloor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InflateAndParseFloor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

std::wstring Utf16Text(const std::vector<std::uint8_t>& bytes) {
  std::wstring text;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
    text += static_cast<wchar_t>(bytes[i] | (bytes[i + 1] << 8));
  return text;
}

std::vector<std::uint8_t> Utf16Bytes(const std::wstring& text) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(2 * text.size());
  for (const wchar_t c : text) {
    bytes.push_back(static_cast<std::uint8_t>(c & 0xff));
    bytes.push_back(static_cast<std::uint8_t>((c >> 8) & 0xff));
  }
  return bytes;
}

// The strip of MakeMixedFigure with `measures` measures, written as text directly: its exact
// solve grows with the square of the strip, and 10 000 measures would take hours to make. The
// text is the one our writer gives for the strip as read back, the measures' results stored as
// solved; what follows the measures (the variable and the settings) is taken from a small strip
// that is made.
std::vector<std::uint8_t> StripText(int measures) {
  static const std::wstring tail = [] {
    auto made = MakeMixedFigure(11);
    const std::wstring text = Utf16Text(znDocIO::WriteText(*made, znDocIO::kFileVariant, false));
    const std::wstring last = L"</angle_measure>\n";
    return text.substr(text.rfind(last) + last.size());
  }();
  // As many steps as MakeMixedFigure(measures * 7 / 2 + 4) makes: the first two points and
  // their side, then seven items a step.
  const int steps = (measures * 7 / 2 + 4 - 3 + 6) / 7 + 2;
  std::wstring text;
  const auto real = [](double v) { return std::wstring(wxString::Format("%.15f", v).wc_str()); };
  // Items are drawn in the order they were made: the point, its two sides, the two
  // constraints, the distance measure and the angle measure of each step; ids count from 1.
  const auto drawn = [](int step, int k) {
    return step == 0 ? 0 : step == 1 ? 1 + k : 7 * step - 11 + k;
  };
  const auto id = [&](int step, int k) { return std::to_wstring(drawn(step, k) + 1); };
  const auto draw = [&](int step, int k) {
    return L"\" draw_index=\"" + std::to_wstring(drawn(step, k));
  };
  const auto name = [](int i) {
    std::wstring made(1, static_cast<wchar_t>(L'A' + i % 26));
    if (i >= 26) made += std::to_wstring(i / 26);
    return made;
  };
  const auto value = [&](const wchar_t* number) {
    return std::wstring(
               L"\t\t\t<symscalar name=\"value\" evaluate=\"1\">\n\t\t\t\t<![CDATA[<?xml "
               L"version=\"1.0\" encoding=\"UTF-16\"?><math>") +
           number + L"</math>]]>\n</symscalar>\n";
  };
  const auto parents = [](const std::wstring& a, const std::wstring& b) {
    return L"\t\t\t<parent id=\"" + a + L"\"/>\n\t\t\t<parent id=\"" + b + L"\"/>\n";
  };
  const auto section = [](const wchar_t* title) {
    const std::wstring stars(std::wcslen(title) + 8, L'*');
    return L"\t\t<!--" + stars + L"-->\n\t\t<!--*** " + title + L" ***-->\n\t\t<!--" + stars +
           L"-->\n";
  };
  const double height = std::sqrt(3.0) / 2;
  const auto x = [](int i) { return 0.5 * i; };
  const auto y = [&](int i) { return (i % 2) * height; };
  int order = 0;
  const auto index = [&] { return L"\" index=\"" + std::to_wstring(order++); };
  text +=
      L"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<zn app=\"Quirelle\" version=\"3.3.7\">\n"
      L"\t<document name=\"\" id=\"0\" type=\"geometry\" title=\"\">\n";
  text += section(L"points");
  for (int i = 0; i < steps; ++i)
    text += L"\t\t<point name=\"" + name(i) + L"\" id=\"" + id(i, 0) + index() + L"\" x=\"" +
            real(x(i)) + L"\" y=\"" + real(y(i)) + draw(i, 0) + L"\" object_exists=\"1\"/>\n";
  text += section(L"lines");
  const auto segment = [&](int i, int k, int from) {
    text += L"\t\t<line_segment id=\"" + id(i, k) + index() + L"\" pt1=\"" + id(from, 0) +
            L"\" pt2=\"" + id(i, 0) + draw(i, k) + L"\"/>\n";
  };
  segment(1, 0 + 1, 0);
  for (int i = 2; i < steps; ++i) {
    segment(i, 1, i - 1);
    segment(i, 2, i - 2);
  }
  for (const wchar_t* title : {L"functions", L"loci", L"arcs", L"polyline collections", L"polygons",
                               L"envelope", L"constraints"})
    text += section(title);
  for (int i = 2; i < steps; ++i)
    for (int k = 3; k <= 4; ++k) {
      const int from = i - (k - 2);
      text += L"\t\t<distance_constraint id=\"" + id(i, k) + index() +
              L"\" attach_mode=\"constant_clearance\" x=\"" + real((x(i) + x(from)) / 2) +
              L"\" y=\"" + real((y(i) + y(from)) / 2) + draw(i, k) + L"\">\n" +
              parents(id(from, 0), id(i, 0)) + value(L"<ci>a</ci>") + L"</distance_constraint>\n";
    }
  for (const wchar_t* title :
       {L"mechanics inputs", L"annotation", L"transformations", L"measurements"})
    text += section(title);
  const std::wstring settings =
      L"\t\t\t<result_settings diagram=\"1\" output=\"0\" output_if_too_big=\"1\" name=\"1\" "
      L"intermediate=\"1\" assumptions=\"0\" approximation=\"0\" approximation_order=\"1\" "
      L"substitute=\"1\"/>\n";
  for (int i = 2; i < steps; ++i) {
    text += L"\t\t<distance_measure id=\"" + id(i, 5) + L"\" name=\"z[" +
            std::to_wstring(2 * (i - 2)) + L"]\" attach_mode=\"constant_clearance\" x=\"" +
            real((x(i) + x(i - 1)) / 2) + L"\" y=\"" + real((y(i) + y(i - 1)) / 2) + draw(i, 5) +
            L"\" type=\"1\" value_is_valid=\"1\" value_id=\"-1\">\n" +
            parents(id(i - 1, 0), id(i, 0)) + value(L"<cn type = 'real'>1</cn>") + settings +
            L"</distance_measure>\n";
    const bool odd = i % 2;
    text += L"\t\t<angle_measure id=\"" + id(i, 6) + L"\" name=\"z[" +
            std::to_wstring(2 * (i - 2) + 1) + L"]\" attach_mode=\"constant_clearance\" x=\"" +
            real(x(i) + 0.0000866025403784) + L"\" y=\"" + real(odd ? y(i) + 0.00005 : -0.00005) +
            draw(i, 6) + L"\" type=\"1\" quadrant=\"3\" reflex=\"0\" line0_side=\"" +
            (odd ? L"negative" : L"positive") + L"\" line1_side=\"" +
            (odd ? L"positive" : L"negative") + L"\" value_is_valid=\"1\" value_id=\"-1\">\n" +
            parents(id(i, 1), id(i, 2)) + value(L"<cn type = 'real'>1.0471975511966</cn>") +
            settings + L"</angle_measure>\n";
  }
  return Utf16Bytes(text + tail);
}

// About `measures` measures (distances and angles of the strip of triangles above), and over
// them `plots` plot boxes of `layers` layers each and `tables` table boxes of `columns`
// columns each; a layer or column names the measure at its place in name order. Names past the
// measures name nothing.
std::unique_ptr<znDoc> MakePlotTableFigure(int measures, int plots, int layers, int tables,
                                           int columns, const wchar_t* variable,
                                           bool* stripRereads = nullptr) {
  auto document = std::make_unique<znDoc>();
  document->GetEngine();
  const auto strip = StripText(measures);
  znDocIO::LoadBytes(*document, strip.data(), strip.size());
  if (stripRereads)
    *stripRereads = znDocIO::WriteText(*document, znDocIO::kFileVariant, false) == strip;
  znOutputMap measurements, expressions;
  document->GetMeasurementsAndExpressions(measurements, expressions);
  std::vector<wxString> names;
  for (const auto& entry : measurements) names.push_back(entry.first);
  const auto data = [&](int count, int first) {
    auto made = std::make_shared<znPlotData>(variable);
    for (int j = 0; j < count; ++j) {
      const std::size_t at = static_cast<std::size_t>(first + j);
      made->entries.push_back(
          {at < names.size() ? names[at] : wxString::Format(L"none%d", first + j), znResult()});
    }
    return made;
  };
  znBoxSettings box;
  box.rectangle = wxRealRect(0, 0, 40, 30);
  for (int i = 0; i < plots; ++i) document->AddPlotBox(box, 0, data(layers, i * layers), 0);
  for (int i = 0; i < tables; ++i) {
    auto rows = data(columns, i * columns);
    rows->rows = 50;
    rows->SetColumnWidth(0, 120);
    document->AddTableBox(box, 0, rows);
  }
  return document;
}

void BM_SavePlotTableFile(benchmark::State& state) {
  auto document = MakePlotTableFigure(static_cast<int>(state.range(0)), 10, 10, 10, 100, L"a");
  const std::filesystem::path path = BenchPath("save_plot_table.vq");
  for (auto _ : state) benchmark::DoNotOptimize(znDocIO::SaveFile(*document, path, true));
  state.counters["compressed_bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}

// Whether the written strip is the text of the strip MakeMixedFigure makes, saved and read
// back, apart from the items' numbers (the made strip's come from the order of its making).
// Checked once, on a strip small enough to make.
bool StripTextMatchesFigure() {
  static const bool same = [] {
    const int measures = 12;
    const auto saved =
        znDocIO::WriteText(*MakeMixedFigure(measures * 7 / 2 + 4), znDocIO::kFileVariant, false);
    znDoc read;
    read.GetEngine();
    if (!znDocIO::LoadBytes(read, saved.data(), saved.size())) return false;
    const std::wregex numbers(L" (id|index|draw_index|pt1|pt2)=\"[0-9-]+\"");
    const auto unnumbered = [&](const std::vector<std::uint8_t>& text) {
      return std::regex_replace(Utf16Text(text), numbers, L"");
    };
    return unnumbered(znDocIO::WriteText(read, znDocIO::kFileVariant, false)) ==
           unnumbered(StripText(measures));
  }();
  return same;
}

// The whole open of the strip of about `items` items, and apart the part of it spent in the
// solves (counted by the document). The file is the strip's text written directly, read once and
// saved: the measures' results are stored, so the open derives none, and no build of the strip
// is timed or waited for.
void BM_OpenMixedFile(benchmark::State& state) {
  const int items = static_cast<int>(state.range(0));
  const std::filesystem::path path = BenchPath("open_mixed.vq");
  {
    const auto strip = StripText((items - 4) * 2 / 7);
    znDoc read;
    read.GetEngine();
    znDocIO::LoadBytes(read, strip.data(), strip.size());
    state.counters["items"] = static_cast<double>(read.itemSet->Size());
    state.counters["strip_rereads_as_written"] =
        znDocIO::WriteText(read, znDocIO::kFileVariant, false) == strip;
    znDocIO::SaveFile(read, path, true);
  }
  state.counters["strip_as_made"] = StripTextMatchesFigure();
  double solving = 0;
  for (auto _ : state) {
    znDoc document;
    document.GetEngine();
    benchmark::DoNotOptimize(znDocIO::LoadFile(document, path, true));
    // The solve of the figure as read, timed apart from the read itself.
    state.PauseTiming();
    document.GetEngine()->variables().needs_solving = true;
    const auto start = std::chrono::steady_clock::now();
    document.Resolve();
    solving +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.ResumeTiming();
  }
  state.counters["solve_ms"] = benchmark::Counter(solving, benchmark::Counter::kAvgIterations);
  std::filesystem::remove(path);
}

BENCHMARK(BM_OpenMixedFile)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The figure is made and saved once per case; when `whole`, read back once, the counter saying
// whether the file rereads as written.
void OpenPlotTableFile(benchmark::State& state,
                       const std::function<std::unique_ptr<znDoc>(bool*)>& make,
                       const std::string& file, bool whole) {
  const std::filesystem::path path = BenchPath(file.c_str());
  bool stripRereads = false;
  auto made = make(&stripRereads);
  state.counters["strip_rereads_as_written"] = stripRereads;
  znDocIO::SaveFile(*made, path, true);
  if (whole) {
    // Read from the text rather than the file, whose name would become the figure's title.
    const auto text = znDocIO::WriteText(*made, znDocIO::kFileVariant, false);
    znDoc reread;
    reread.GetEngine();
    state.counters["rereads_as_written"] =
        znDocIO::LoadBytes(reread, text.data(), text.size()) &&
        znDocIO::WriteText(reread, znDocIO::kFileVariant, false) == text;
  }
  state.counters["strip_as_made"] = StripTextMatchesFigure();
  made.reset();
  for (auto _ : state) {
    znDoc document;
    document.GetEngine();
    benchmark::DoNotOptimize(znDocIO::LoadFile(document, path, true));
  }
  std::filesystem::remove(path);
}

void BM_OpenPlotTableFile(benchmark::State& state) {
  const int measures = static_cast<int>(state.range(0));
  OpenPlotTableFile(
      state,
      [&](bool* rereads) { return MakePlotTableFigure(measures, 10, 10, 10, 100, L"a", rereads); },
      "open_plot_table_" + std::to_string(measures) + ".vq", true);
}

// One plot box of 100 000 layers naming no output over 3000 measures: its variable is missing
// in /0, so the box and its layers are dropped unread, and present in /1, so every layer is
// looked up. The two differ by the look-ups alone. Either way the read drops what names nothing
// (and counts it), so the file does not reread as written.
void BM_OpenPlotLayerFile(benchmark::State& state) {
  const bool present = state.range(0) != 0;
  OpenPlotTableFile(
      state,
      [&](bool* rereads) {
        return MakePlotTableFigure(3000, 1, 100000, 0, 0, present ? L"a" : L"zz", rereads);
      },
      present ? "open_plot_layers_1.vq" : "open_plot_layers_0.vq", false);
}

BENCHMARK(BM_SavePlotTableFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenPlotTableFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenPlotLayerFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
