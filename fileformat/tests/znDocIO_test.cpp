// The figure text in its three variants and its files: the layout as outside programs read it,
// saves that never lose the old file, damaged files refused with their reasons, snapshots,
// clipboard copies and pastes.
#include "fileformat/znDocIO.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include <wx/mstream.h>

#include <filesystem>
#include <string>
#include <vector>

#include "document/model/znVariable.h"
#include "document/tests/support/DocFigure.h"
#include "fileformat/znDocClipboardData.h"
#include "fileformat/znDocIOOptions.h"
#include "fileformat/znDocSnapshotBuffer.h"
#include "fileformat/znDocViewStateReader.h"
#include "toolkit/tests/support/RunCommand.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "toolkit/wxXmlOutputStream.h"

namespace znDocIO_test {

using Bytes = std::vector<std::uint8_t>;

// A drawing view's stand-in: one element of its own, and the texts it was handed back.
class StateView : public TestView, public znDocViewStateReader {
 public:
  explicit StateView(znDoc& document) : TestView(document) {}
  bool ReadViewState(const void*, std::size_t count) override {
    ++reads;
    readBytes = count;
    return readResult;
  }
  bool ReadViewState(const std::filesystem::path&) override { return readResult; }
  void WriteViewState(wxXmlOutputStream& out, bool save) override {
    out.BeginElement("test_view_state");
    out.WriteAttribute("save", save ? 1 : 0);
    out.EndElement();
  }
  int reads = 0;
  std::size_t readBytes = 0;
  bool readResult = true;
};

class MemorySnapshot : public znDocSnapshotBuffer {
 public:
  void* AllocateRaw(std::size_t length) override {
    raw.assign(length, 0);
    return raw.data();
  }
  void Compress() override { ++compressions; }
  const void* GetRawData() override { return raw.data(); }
  std::size_t GetRawLength() override { return raw.size(); }
  Bytes raw;
  int compressions = 0;
};

class MemoryClipboard : public znDocClipboardData {
 public:
  void SetData(std::unique_ptr<std::uint8_t[]> data, std::size_t count) override {
    bytes.assign(data.get(), data.get() + count);
  }
  const void* GetData() const override { return bytes.empty() ? nullptr : bytes.data(); }
  std::size_t GetDataSize() const override { return bytes.size(); }
  Bytes bytes;
};

// A layer that lets the first bytes through and then fails every write.
class FailingStream : public wxOutputStream {
 public:
  FailingStream(wxOutputStream& target, std::size_t limit) : target_(target), left_(limit) {}

 protected:
  size_t OnSysWrite(const void* buffer, size_t size) override {
    const std::size_t passed = std::min(size, left_);
    if (passed != 0) target_.Write(buffer, passed);
    left_ -= passed;
    if (passed < size) m_lasterror = wxSTREAM_WRITE_ERROR;
    return passed;
  }

 private:
  wxOutputStream& target_;
  std::size_t left_;
};

std::string AsString(const Bytes& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// The UTF-16LE text as UTF-8, for searching.
std::string Narrow(const Bytes& bytes) {
  std::string text;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
    if (bytes[i + 1] == 0 && bytes[i] < 0x80) text.push_back(static_cast<char>(bytes[i]));
  return text;
}

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++count;
  return count;
}

class DocIO : public DocFigure {
 protected:
  DocIO() {
    document.SetTitle("figure.vq");
    document.headerText = "Head";
    document.footerText = "Foot";
  }
  std::string Python(const std::string& script, const std::string& file, int* status) {
    folder.Write("check.py", script);
    return RunCommand("python3 " + folder.File("check.py") + " " + file + " 2>&1", status);
  }
  TemporaryFolder folder;
  StateView stateView{document};
};

TEST_F(DocIO, ASavedFileIsReadByOutsidePrograms) {
  const std::string path = folder.File("figure.vq");
  ASSERT_TRUE(znDocIO::SaveFile(document, std::filesystem::path(path), true));
  int status = 0;
  const std::string output = Python(R"(import sys, zlib, xml.etree.ElementTree as ET
raw = zlib.decompress(open(sys.argv[1], 'rb').read())
assert raw[:2] == b'\xff\xfe', raw[:8]
assert raw[2:12] == '<?xml'.encode('utf-16-le'), raw[:16]
open(sys.argv[1] + '.xml', 'wb').write(raw)
text = raw.decode('utf-16')
root = ET.fromstring(text.split('?>', 1)[1])
assert root.tag == 'zn' and root.get('app') == 'Quirelle' and root.get('version') == '3.3.7'
doc = root.find('document')
assert list(doc.attrib) == ['name', 'id', 'type', 'title'], list(doc.attrib)
assert doc.get('name') == '' and doc.get('type') == 'geometry' and doc.get('title') == 'figure.vq'
tags = [child.tag for child in doc]
assert tags.count('settings') == 37, tags
assert [int(s.get('index')) for s in doc.findall('settings')] == list(range(37))
order = [t for t in tags if t in ('variables', 'settings', 'page_settings', 'applet_settings',
         'html_settings', 'document_header', 'document_footer', 'test_view_state')]
dedup = [t for i, t in enumerate(order) if i == 0 or order[i - 1] != t]
assert dedup == ['variables', 'settings', 'page_settings', 'applet_settings', 'html_settings',
                 'document_header', 'document_footer', 'test_view_state'], dedup
assert doc.find('document_header').text.strip() == 'Head'
assert doc.find('test_view_state').get('save') == '1'
import re
titles = re.findall(r'<!--\*\*\* (.*?) \*\*\*-->', text)
assert len(titles) == 17 + 5, titles
assert titles[:2] == ['points', 'lines'] and titles[17] == 'variables', titles
print('ok')
)",
                                    path, &status);
  EXPECT_EQ(status, 0) << output;
  EXPECT_EQ(output, "ok\n");
  const std::string lint = RunCommand("xmllint --noout --nonet " + path + ".xml 2>&1", &status);
  EXPECT_EQ(status, 0) << lint;
  // Its gzip form opens as well.
  RunCommand("python3 -c \"import sys,zlib; sys.stdout.buffer.write(zlib.decompress(open('" + path +
                 "','rb').read()))\" | gzip -c > " + path + ".gz",
             &status);
  ASSERT_EQ(status, 0);
  znDoc reopened;
  znDocReadReport report;
  EXPECT_TRUE(znDocIO::LoadFile(reopened, path + ".gz", true, &report)) << report.reason;
  EXPECT_EQ(reopened.headerText, "Head");
  EXPECT_EQ(reopened.GetTitle(), "figure.vq.gz");
}

TEST_F(DocIO, AFigureReadBackWritesTheSameTextFromTheSecondWriteOn) {
  const ZQReal tolerance(1e-9);
  const auto a = document.AddPoint(s_point(0, 0), 0, tolerance);
  const auto b = document.AddPoint(s_point(4, 0), 0, tolerance);
  const auto c = document.AddPoint(s_point(1, 3), 0, tolerance);
  const auto d = document.AddPoint(s_point(-2, 1), 0, tolerance);
  ASSERT_TRUE(a && b && c && d);
  ASSERT_TRUE(document.AddLineSegment(a, b));
  ASSERT_TRUE(document.AddVector(b, c));
  ASSERT_TRUE(document.AddCircle(a, d));
  ASSERT_TRUE(document.AddEllipse(a, b, c));
  document.appletSettings.title = "app";
  document.htmlSettings.header = wxString(L"\u00e9\U0001D400");
  const Bytes first = znDocIO::WriteText(document, znDocIO::kFileVariant, true);
  std::vector<Bytes> writes{first};
  for (int round = 0; round < 2; ++round) {
    znDoc read;
    read.SetTitle("figure.vq");
    znDocReadReport report;
    ASSERT_TRUE(znDocIO::LoadBytes(read, writes.back().data(), writes.back().size(), &report))
        << report.reason;
    EXPECT_TRUE(report.dropped.empty()) << round;
    EXPECT_EQ(read.itemSet->Size(), document.itemSet->Size()) << round;
    EXPECT_EQ(read.htmlSettings.header, document.htmlSettings.header);
    writes.push_back(znDocIO::WriteText(read, znDocIO::kFileVariant, true));
  }
  EXPECT_EQ(Narrow(writes[2]), Narrow(writes[1]));
  EXPECT_EQ(writes[2], writes[1]);
}

TEST_F(DocIO, SnapshotsAndCopiesHaveNoMarkAndNoSettings) {
  document.variables.records[L"unused"] =
      znVariable(ZQName(std::wstring(L"unused")), SymScalar(L"unused", ZQReal(2.0), false), false);
  MemorySnapshot snapshot;
  ASSERT_TRUE(znDocIO::WriteSnapshot(document, snapshot));
  EXPECT_EQ(snapshot.compressions, 1);
  MemoryClipboard clipboard;
  ASSERT_TRUE(znDocIO::WriteClipboard(document, clipboard));
  const Bytes file = znDocIO::WriteText(document, znDocIO::kFileVariant, true);
  for (const Bytes* bytes : {&snapshot.raw, &clipboard.bytes}) {
    ASSERT_GE(bytes->size(), 2u);
    EXPECT_EQ(AsString(*bytes).substr(0, 2), std::string("<\0", 2));
    const std::string text = Narrow(*bytes);
    EXPECT_EQ(Count(text, "<settings"), 0u);
    EXPECT_EQ(Count(text, "<page_settings"), 0u);
    EXPECT_EQ(Count(text, "<html_settings"), 0u);
    EXPECT_EQ(Count(text, "<variables"), 1u);
  }
  EXPECT_EQ(Count(Narrow(snapshot.raw), "<test_view_state save=\"0\""), 1u);
  EXPECT_EQ(Count(Narrow(clipboard.bytes), "test_view_state"), 0u);
  // A copy of items that use no variable holds none, and the function variables' wrapper.
  EXPECT_EQ(Count(Narrow(clipboard.bytes), "<variables/>"), 1u);
  EXPECT_EQ(Count(Narrow(clipboard.bytes), "<function_variables/>"), 1u);
  EXPECT_EQ(Count(Narrow(snapshot.raw), "<variable name=\"unused\""), 1u);
  EXPECT_EQ(AsString(file).substr(0, 2), "\xff\xfe");
  // A snapshot reads back into the cleared document, views included.
  document.headerText.clear();
  stateView.reads = 0;
  EXPECT_TRUE(znDocIO::ReadSnapshot(document, snapshot));
  EXPECT_EQ(document.headerText, "Head");
  EXPECT_EQ(stateView.reads, 1);
  EXPECT_EQ(stateView.readBytes, snapshot.raw.size());
  MemorySnapshot empty;
  EXPECT_FALSE(znDocIO::ReadSnapshot(document, empty));
  // A view that cannot read its state fails the read.
  stateView.readResult = false;
  EXPECT_FALSE(znDocIO::ReadSnapshot(document, snapshot));
}

TEST_F(DocIO, FileNamesChooseTheForm) {
  for (const auto& [name, compressed] :
       std::vector<std::pair<const char*, bool>>{{"a.xml", false},
                                                 {"a.XML", false},
                                                 {"dir.xml/a.Xml", false},
                                                 {"a.vq", true},
                                                 {"a", true},
                                                 {"a.xml.gz", true},
                                                 {"xml", true}})
    EXPECT_EQ(znDocIO::IsCompressedFileName(name), compressed) << name;
}

TEST_F(DocIO, AFailedSaveKeepsTheOldFile) {
  // Enough text that the compressed file is well above the failing layer's 1000 bytes.
  for (int i = 0; i < 400; ++i) {
    const std::wstring name = L"v" + std::to_wstring(i);
    document.variables.records[name] =
        znVariable(ZQName(name), SymScalar(name, ZQReal(i * 0.37), false), false);
  }
  const std::string path = folder.File("figure.vq");
  const std::string old(5000, 'o');
  folder.Write("figure.vq", old);
  ::chmod(path.c_str(), 0604);
  std::wstring reason;
  const znDocIO::OutputFilter failing = [](wxOutputStream& file) {
    return std::unique_ptr<wxOutputStream>(new FailingStream(file, 1000));
  };
  EXPECT_FALSE(znDocIO::SaveFile(document, std::filesystem::path(path), true, &reason, failing));
  EXPECT_FALSE(reason.empty());
  EXPECT_EQ(folder.Read("figure.vq"), old);
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    ++entries;
  EXPECT_EQ(entries, 1u);
  // A plain file needs the x switch; without it nothing is touched.
  folder.Write("figure.xml", old);
  EXPECT_FALSE(
      znDocIO::SaveFile(document, std::filesystem::path(folder.File("figure.xml")), false));
  EXPECT_EQ(folder.Read("figure.xml"), old);
  wxMemoryOutputStream memory;
  EXPECT_FALSE(znDocIO::SaveFile(document, memory, false));
  EXPECT_EQ(memory.GetLength(), 0);
  znDocIOOptions plain;
  plain.writePlainFiles = true;
  znDocIOOptionsScope scope(plain);
  ASSERT_TRUE(znDocIO::SaveFile(document, std::filesystem::path(folder.File("figure.xml")), false));
  EXPECT_EQ(folder.Read("figure.xml").substr(0, 2), "\xff\xfe");
  // A good save keeps the old file's mode.
  ASSERT_TRUE(znDocIO::SaveFile(document, std::filesystem::path(path), true));
  struct stat status {};
  ::stat(path.c_str(), &status);
  EXPECT_EQ(status.st_mode & 07777, 0604u);
}

TEST_F(DocIO, DamagedFilesAreRefusedWithTheirReasonsAndChangeNothing) {
  const Bytes text = znDocIO::WriteText(document, znDocIO::kFileVariant, true);
  Bytes packed(compressBound(text.size()));
  uLongf size = packed.size();
  ASSERT_EQ(compress2(packed.data(), &size, text.data(), text.size(), Z_DEFAULT_COMPRESSION), Z_OK);
  packed.resize(size);
  const auto cut = [](Bytes bytes, std::size_t keep) {
    bytes.resize(keep);
    return bytes;
  };
  const auto narrowToWide = [](const std::string& s) {
    Bytes bytes{0xff, 0xfe};
    for (char c : s) {
      bytes.push_back(static_cast<std::uint8_t>(c));
      bytes.push_back(0);
    }
    return bytes;
  };
  struct Case {
    const char* name;
    Bytes bytes;
    bool compressed;
    std::wstring reason;
  };
  Bytes flipped = packed;
  flipped[flipped.size() - 2] ^= 1;
  Bytes padded = packed;
  padded.push_back(0);
  const std::vector<Case> cases = {
      {"header.vq", cut(packed, 1), true, L"truncated"},
      {"data.vq", cut(packed, packed.size() / 2), true, L"truncated"},
      {"trailer.vq", cut(packed, packed.size() - 3), true, L"truncated"},
      {"checksum.vq", flipped, true, L"checksum mismatch"},
      {"padded.vq", padded, true, L"data after the compressed stream"},
      {"plain.vq", text, true, L"not a zlib or gzip stream"},
      {"cut.xml", cut(text, text.size() / 2 + 1), false, L"not well-formed XML at line"},
      {"doctype.xml", narrowToWide("<?xml version=\"1.0\"?><!DOCTYPE zn [<!ENTITY a \"b\">]><zn/>"),
       false, L"declares a document type"},
  };
  for (const Case& c : cases) {
    folder.Write(c.name, AsString(c.bytes));
    znDoc target;
    target.headerText = "kept";
    znDocReadReport report;
    EXPECT_FALSE(znDocIO::LoadFile(target, folder.File(c.name), c.compressed, &report)) << c.name;
    EXPECT_EQ(report.reason.substr(0, c.reason.size()), c.reason) << c.name << " " << report.reason;
    EXPECT_EQ(target.headerText, "kept") << c.name;
    EXPECT_EQ(target.itemSet->Size(), 0u) << c.name;
  }
  // The lowered cap refuses a file that the usual one takes.
  folder.Write("good.vq", AsString(packed));
  znDocIOOptions small;
  small.maxInflatedBytes = text.size() - 1;
  {
    znDocIOOptionsScope scope(small);
    znDoc target;
    znDocReadReport report;
    EXPECT_FALSE(znDocIO::LoadFile(target, folder.File("good.vq"), true, &report));
    EXPECT_NE(report.reason.find(L"when inflated"), std::wstring::npos);
  }
  znDoc target;
  EXPECT_TRUE(znDocIO::LoadFile(target, folder.File("good.vq"), true));
}

TEST_F(DocIO, PastesBetweenDocumentKinds) {
  // A graph document's copy.
  znDoc graph;
  graph.documentType = 1;
  MemoryClipboard clipboard;
  ASSERT_TRUE(znDocIO::WriteClipboard(graph, clipboard));
  // Into a geometry document that holds objects: refused, nothing changes.
  Point(1, 2);
  wxString message;
  EXPECT_FALSE(znDocIO::PasteData(document, clipboard, message, true));
  EXPECT_EQ(message, "Copy and paste between geometry and graph documents is not supported");
  EXPECT_EQ(document.documentType, 0);
  EXPECT_EQ(document.itemSet->Size(), 1u);
  // Into an empty one: it becomes a graph document.
  znDoc empty;
  empty.GetEngine();
  EXPECT_TRUE(znDocIO::PasteData(empty, clipboard, message, true));
  EXPECT_EQ(empty.documentType, 1);
  // Nothing on the clipboard, or text that is not a figure.
  MemoryClipboard nothing;
  EXPECT_FALSE(znDocIO::PasteData(document, nothing, message, true));
  EXPECT_TRUE(message.empty());
  nothing.bytes = {'<', 0, 'z', 0};
  EXPECT_FALSE(znDocIO::PasteData(document, nothing, message, true));
  EXPECT_EQ(message, "Parse error");
}

}  // namespace znDocIO_test
