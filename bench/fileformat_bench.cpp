// Benchmarks of saving and opening figure files of free points with their labels and the
// segments between them, against the floor of plain zlib over the same text and a library parse
// without handlers.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/mstream.h>
#include <zlib.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/SAXParser.hpp>
#include <xercesc/sax/HandlerBase.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "document/znDoc.h"
#include "document/znDocResolveConstraints.h"
#include "document/znLabel.h"
#include "document/znPointOffsetAttachment.h"
#include "fileformat/xml/XMLLibrary.h"
#include "fileformat/znDocIO.h"
#include "fileformat/znDocInflater.h"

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

BENCHMARK(BM_SaveFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeflateFloor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InflateAndParseFloor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
