// The figure document as one text: written for files, undo snapshots and clipboard copies, and
// read back from files, snapshots and pastes.
#include "fileformat/znDocIO.h"

#include <zlib.h>

#include <wx/filename.h>
#include <wx/intl.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

#include "document/model/znDocLabelIndex.h"
#include "document/znDoc.h"
#include "document/znDocSuspendUpdates.h"
#include "engine/core/QuirelleAssert.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "fileformat/znDocClipboardData.h"
#include "fileformat/znDocFileReplacer.h"
#include "fileformat/znDocIOOptions.h"
#include "fileformat/znDocInflater.h"
#include "fileformat/znDocItemWriter.h"
#include "fileformat/znDocMarkLineDirtyVisitor.h"
#include "fileformat/znDocSnapshotBuffer.h"
#include "fileformat/znDocViewStateReader.h"
#include "fileformat/znDocXmlParser.h"
#include "toolkit/ScreenServices.h"
#include "toolkit/wxUnicodeOutputStream.h"
#include "toolkit/wxXmlOutputStream.h"

namespace {
namespace znDocIOSteps {

// Turns a figure document into one XML text and back, for files, undo snapshots and the clipboard.
// Writing goes from WriteText, with one of three variants, through WriteDocument into a byte
// vector; a save then deflates or copies it to its target, while snapshots and clipboard data hand
// it to their own buffers. Reading goes through ReadText, which parses the bytes and then lets the
// views read their state from the same bytes. Its callers differ in parser mode and in what they
// do around it, such as setting the title after a file load.
constexpr int kMeasureCategory = 4;

// Views that do not implement znDocViewStateReader are left out; the rest keep the document's view
// order.
std::vector<znDocViewStateReader*> ViewStateReaders(znDoc& document) {
  std::vector<znDocViewStateReader*> readers;
  for (wxView* view : document.GetViewsVector())
    if (auto* reader = dynamic_cast<znDocViewStateReader*>(view)) readers.push_back(reader);
  return readers;
}

// Deflates at the default level with a zlib header, every write to the target checked.
bool Deflate(const std::vector<std::uint8_t>& text, wxOutputStream& out) {
  z_stream z{};
  if (deflateInit(&z, Z_DEFAULT_COMPRESSION) != Z_OK) return false;
  std::vector<std::uint8_t> block(std::size_t{1} << 16);
  std::size_t offered = 0;
  int code = Z_OK;
  bool ok = true;
  // Each round offers new input only when the last piece is used up, then writes whatever came
  // out, which may be nothing. A failed write ends the loop through ok, and deflateEnd still runs.
  while (ok && code != Z_STREAM_END) {
    if (z.avail_in == 0 && offered < text.size()) {
      const std::size_t chunk =
          std::min<std::size_t>(text.size() - offered, std::numeric_limits<uInt>::max());
      z.next_in = const_cast<Bytef*>(text.data() + offered);
      z.avail_in = static_cast<uInt>(chunk);
      offered += chunk;
    }
    z.next_out = block.data();
    z.avail_out = static_cast<uInt>(block.size());
    // Z_FINISH is passed only once every byte has been offered and consumed, and then on each
    // round until Z_STREAM_END, since the ending may need more than one 64 KiB block. An empty
    // text gets it on the first round and still yields a complete zlib stream.
    code = deflate(&z, offered >= text.size() && z.avail_in == 0 ? Z_FINISH : Z_NO_FLUSH);
    if (code == Z_STREAM_ERROR) ok = false;
    const std::size_t produced = block.size() - z.avail_out;
    if (ok && produced != 0) {
      out.Write(block.data(), produced);
      ok = out.LastWrite() == produced && out.IsOk();
    }
  }
  deflateEnd(&z);
  return ok;
}

// Appends every write to the text's bytes, which the writer then hands on without a copy.
class ByteSink : public wxOutputStream {
 public:
  explicit ByteSink(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

 protected:
  // With small writes the room asked for goes from 65,536 bytes to 262,144 and then 1,048,576. A
  // write too large for the fourfold step asks for just what it needs.
  size_t OnSysWrite(const void* buffer, size_t size) override {
    const auto* data = static_cast<const std::uint8_t*>(buffer);
    // A figure's text runs to megabytes: growing fourfold copies a third of it where doubling
    // copies all of it, and touches that much less fresh memory (the system backs only the
    // pages written).
    if (bytes_.size() + size > bytes_.capacity())
      bytes_.reserve(std::max({bytes_.capacity() * 4, bytes_.size() + size, kFirstRoom}));
    bytes_.insert(bytes_.end(), data, data + size);
    return size;
  }
  wxFileOffset OnSysTell() const override { return static_cast<wxFileOffset>(bytes_.size()); }

 private:
  static constexpr std::size_t kFirstRoom = 1 << 16;
  std::vector<std::uint8_t>& bytes_;
};

bool WriteAll(const std::vector<std::uint8_t>& bytes, wxOutputStream& out) {
  if (bytes.empty()) return true;
  out.Write(bytes.data(), bytes.size());
  return out.LastWrite() == bytes.size() && out.IsOk();
}

// The prolog's characters, as far as the first element: UTF-16 in either order (with or without
// a mark) or a single-byte form.
std::u16string Prolog(const void* bytes, std::size_t count) {
  // The first bytes choose the form: 3C 00 is little-endian UTF-16 without a mark, 00 3C is
  // big-endian, and anything not matched is read as one byte per character. A mark is skipped and
  // not returned, so the text begins at its first real character.
  const auto* b = static_cast<const std::uint8_t*>(bytes);
  std::size_t at = 0;
  bool wide = false;
  bool bigEndian = false;
  if (count >= 2 && b[0] == 0xFF && b[1] == 0xFE) {
    wide = true;
    at = 2;
  } else if (count >= 2 && b[0] == 0xFE && b[1] == 0xFF) {
    wide = bigEndian = true;
    at = 2;
  } else if (count >= 2 && b[1] == 0) {
    wide = true;
  } else if (count >= 2 && b[0] == 0) {
    wide = bigEndian = true;
  } else if (count >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
    at = 3;
  }
  std::u16string text;
  constexpr std::size_t kPrologLimit = 1 << 16;
  // Stops after 65,536 characters, so a huge file is not decoded whole; finding the first element
  // is left to the caller.
  while (at < count && text.size() < kPrologLimit) {
    char16_t unit;
    if (wide) {
      if (at + 1 >= count) break;
      unit = bigEndian ? static_cast<char16_t>(b[at] << 8 | b[at + 1])
                       : static_cast<char16_t>(b[at + 1] << 8 | b[at]);
      at += 2;
    } else {
      unit = b[at++];
    }
    text.push_back(unit);
  }
  return text;
}

// Whether the prolog holds a document type declaration, which the reader refuses.
bool DeclaresDocumentType(const void* bytes, std::size_t count) {
  // Skips white space, comments and processing instructions, the XML declaration among them, and
  // lets the first thing after those decide. A comment or instruction with no end within the
  // decoded text gives false, and the failure is then described from the parser's own message.
  const std::u16string text = Prolog(bytes, count);
  std::size_t at = 0;
  while (at < text.size()) {
    const char16_t c = text[at];
    if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n') {
      ++at;
      continue;
    }
    if (text.compare(at, 4, u"<!--") == 0) {
      const std::size_t end = text.find(u"-->", at + 4);
      if (end == std::u16string::npos) return false;
      at = end + 3;
      continue;
    }
    if (text.compare(at, 2, u"<?") == 0) {
      const std::size_t end = text.find(u"?>", at + 2);
      if (end == std::u16string::npos) return false;
      at = end + 2;
      continue;
    }
    return text.compare(at, 9, u"<!DOCTYPE") == 0;
  }
  return false;
}

// The reader's reason in the words the open shows.
std::wstring DescribeParseFailure(const znDocXmlParser& reader, const void* bytes,
                                  std::size_t count) {
  const std::wstring& text = reader.ErrorText();
  // Checked before the parser's message is used, so a document type declaration is named whatever
  // the library said.
  if (DeclaresDocumentType(bytes, count)) return L"declares a document type";
  // The library's messages end in "(line L, column C)".
  const std::size_t at = text.rfind(L" (line ");
  if (at != std::wstring::npos && !text.empty() && text.back() == L')') {
    const std::wstring where = text.substr(at + 2, text.size() - at - 3);
    return L"not well-formed XML at " + where + L": " + text.substr(0, at);
  }
  if (text.empty()) return L"not a figure document";
  return L"not well-formed XML: " + text;
}

// One read of a text in memory with the views after it; the report takes what went wrong.
bool ReadText(znDoc& document, const void* bytes, std::size_t count, int mode,
              znDocReadReport* report, int* status, bool* lineStyleDiffers = nullptr,
              bool picturesByKey = false) {
  // Lives until the function returns, so it covers both the parse and the views' reading, on every
  // return path.
  znDocSuspendUpdates suspend(&document);
  // The labels of the points read are looked for at each label and point: one walk for all.
  const znDocLabelIndexScope labels(document);
  znDocXmlParser reader(&document, mode);
  reader.picturesByKey = picturesByKey;
  const bool parsed = reader.ReadBuffer(bytes, count);
  if (status) *status = reader.GetStatus();
  if (report) {
    report->dropped = reader.GetDroppedCounts();
    if (!parsed) {
      switch (reader.GetStatus()) {
        case znDocXmlParser::kGraphIntoGeometry:
        case znDocXmlParser::kGeometryIntoGraph:
          report->reason = L"the document kinds differ";
          break;
        case znDocXmlParser::kNoDocument: report->reason = L"no document"; break;
        default: report->reason = DescribeParseFailure(reader, bytes, count);
      }
    }
  }
  // lineStyleDiffers is written only past this point, so callers set it beforehand. A view that
  // fails further down makes the whole read fail, but nothing here takes the objects already read
  // out of the document again.
  if (!parsed) return false;
  // The file's defaults of the measures' category against the program's.
  if (lineStyleDiffers)
    *lineStyleDiffers = znDisplayProperties().LineEquationStyleDiffers(
        reader.GetCategoryDefaults(kMeasureCategory));
  for (znDocViewStateReader* view : ViewStateReaders(document)) {
    if (!view->ReadViewState(bytes, count)) {
      if (report) report->reason = L"a view could not read its state";
      return false;
    }
  }
  return true;
}

}  // namespace znDocIOSteps
}  // namespace

// The name fig.XML gives false; a name with no extension, or one like fig.xml.bak, counts as
// compressed.
bool znDocIO::IsCompressedFileName(const wxString& name) {
  return wxFileName(name).GetExt().Lower() != "xml";
}

bool znDocIO::WriteDocument(znDoc& document, wxXmlOutputStream& out, bool selectionOnly,
                            bool settings, bool save, bool viewStates) {
  // The root and the document element opened here stay open until the two EndElement calls at the
  // end, so every section in between has to close what it opens.
  out.BeginElement(znDocXml::zn::tag);
  out.WriteAttribute(znDocXml::zn::app, _("Quirelle"));
  out.WriteAttribute(znDocXml::zn::version, wxString::Format("%d%s%d%s%d", kVersionMajor, ".",
                                                             kVersionMinor, ".", kVersionBuild));
  out.BeginElement(znDocXml::document::tag);
  const wxString path = document.GetFilename();
  // Only the bare name goes in: for figs/a.xml it is a, and a document without a file name gets an
  // empty attribute.
  out.WriteAttribute(znDocXml::document::name,
                     path.empty() ? wxString() : wxFileName(path).GetName());
  out.WriteAttribute(znDocXml::document::id, static_cast<unsigned>(document.documentId));
  out.WriteAttribute(znDocXml::document::type, document.documentType == 1 ? "graph" : "geometry");
  out.WriteAttribute(znDocXml::document::title, document.GetTitle());

  // In a copy each point written asks for its label: one walk for all. A whole write asks for
  // none.
  std::optional<znDocLabelIndexScope> labels;
  if (selectionOnly) labels.emplace(document);
  znDocItemWriter items(document, out, selectionOnly, save);
  // The items come first because the selection form takes its variables from the items written,
  // through the same writer. SelectPending is switched on for those variables and stays on until
  // the settings are out, where the same condition switches it off.
  items.WriteItems();
  if (selectionOnly) {
    items.SelectPending(true);
    WriteUsedVariables(document, out, items);
  } else {
    WriteVariables(document, out);
  }
  if (settings) {
    WriteSettings(out);
    WritePageSettings(document, out);
    WriteAppletSettings(document, out);
    WriteHtmlSettings(document, out);
  }
  if (selectionOnly) items.SelectPending(false);
  if (!document.headerText.empty()) {
    out.BeginElement(znDocXml::document_header::tag);
    out.WriteText(document.headerText);
    out.EndElement();
  }
  if (!document.footerText.empty()) {
    out.BeginElement(znDocXml::document_footer::tag);
    out.WriteText(document.footerText);
    out.EndElement();
  }
  if (viewStates)
    for (znDocViewStateReader* view : znDocIOSteps::ViewStateReaders(document))
      view->WriteViewState(out, save);
  out.EndElement();
  out.EndElement();
  return true;
}

std::vector<std::uint8_t> znDocIO::WriteText(znDoc& document, const Variant& variant, bool bom) {
  std::vector<std::uint8_t> bytes;
  {
    // The streams form a chain from XML writer to text encoder to sink. The Flush inside this
    // block pushes out what the writer still buffers, and the chain, which refers to bytes, is
    // gone before bytes is returned.
    znDocIOSteps::ByteSink sink(bytes);
    wxUnicodeOutputStream text(sink, wxConvAuto(), bom);
    wxXmlOutputStream out(text, znDocXml::kVersion, znDocXml::kEncoding);
    out.SetBuffered(znDocIOOptions::Get().buffersWrittenText);
    WriteDocument(document, out, variant.selectionOnly, variant.settings, variant.save,
                  variant.viewStates);
    // The memory sink takes every byte; a text cut short would be stored as a whole step.
    [[maybe_unused]] const bool whole = out.Flush();
    QUIRELLE_ASSERT(whole);
  }
  return bytes;
}

bool znDocIO::SaveFile(znDoc& document, wxOutputStream& out, bool compressed) {
  if (!compressed && !znDocIOOptions::Get().writePlainFiles) return false;
  ScreenBusy busy;
  const std::vector<std::uint8_t> text = WriteText(document, kFileVariant, true);
  const bool ok = compressed ? znDocIOSteps::Deflate(text, out) : znDocIOSteps::WriteAll(text, out);
  // A buffered stream may report a failed write only on closing, so Close counts towards the
  // result. After a failed write it is not called here.
  return ok && out.Close() && out.IsOk();
}

bool znDocIO::SaveFile(znDoc& document, const std::filesystem::path& path, bool compressed,
                       std::wstring* reason, const OutputFilter& filter) {
  if (!compressed && !znDocIOOptions::Get().writePlainFiles) {
    if (reason) *reason = L"plain files are written only with the x switch";
    return false;
  }
  znDocFileReplacer replacer(path);
  if (!replacer.Stream()) {
    if (reason) *reason = replacer.Failure();
    return false;
  }
  bool written;
  if (filter) {
    // The layer lives only in this block, so it is destroyed before Commit, while the replacer's
    // stream still exists. A filter that returns null counts as a failed write.
    std::unique_ptr<wxOutputStream> layer = filter(*replacer.Stream());
    written = layer && SaveFile(document, *layer, compressed);
  } else {
    written = SaveFile(document, *replacer.Stream(), compressed);
  }
  if (!written) {
    if (reason) *reason = L"a write failed";
    return false;
  }
  // Reached only after the stream was written and closed without error; the earlier returns leave
  // the replacer uncommitted.
  if (!replacer.Commit()) {
    if (reason) *reason = replacer.Failure();
    return false;
  }
  return true;
}

bool znDocIO::LoadFile(znDoc& document, const std::filesystem::path& path, bool compressed,
                       znDocReadReport* report) {
  znDocReadReport local;
  znDocReadReport& result = report ? *report : local;
  // Cleared first, so a report used for an earlier file carries no old reason into this one.
  // LoadFileBytes does not clear it and relies on the caller for a fresh report.
  result = znDocReadReport();
  std::vector<std::uint8_t> bytes;
  if (!znDocInflater::ReadFile(path, compressed, znDocIOOptions::Get().maxInflatedBytes, bytes,
                               result.reason))
    return false;
  return LoadFileBytes(document, path, bytes, &result);
}

bool znDocIO::LoadFileBytes(znDoc& document, const std::filesystem::path& path,
                            const std::vector<std::uint8_t>& bytes, znDocReadReport* report) {
  znDocReadReport local;
  znDocReadReport& result = report ? *report : local;
  bool lineStyleDiffers = false;
  if (!znDocIOSteps::ReadText(document, bytes.data(), bytes.size(), znDocXmlParser::kLoad, &result,
                              nullptr, &lineStyleDiffers))
    return false;
  // The file's own defaults are known only after the read, so the lines are marked in a second
  // pass, and only when the defaults differ.
  if (lineStyleDiffers) {
    znDocMarkLineDirtyVisitor visitor;
    document.Accept(visitor, false);
  }
  // Set after the read, so the file's name wins over any title the text may have carried:
  // figs/a.xml gives a.xml.
  document.SetTitle(wxString(path.filename().wstring()));
  return true;
}

bool znDocIO::LoadBytes(znDoc& document, const void* bytes, std::size_t count,
                        znDocReadReport* report) {
  // Unlike LoadFileBytes, this sets no title and leaves out the line style comparison.
  return znDocIOSteps::ReadText(document, bytes, count, znDocXmlParser::kLoad, report, nullptr);
}

bool znDocIO::WriteSnapshot(znDoc& document, znDocSnapshotBuffer& command) {
  // TakeRaw comes first because Compress works on what the command holds; when the bytes are
  // refused, nothing is compressed.
  if (!command.TakeRaw(WriteText(document, kSnapshotVariant, false))) return false;
  command.Compress();
  return true;
}

bool znDocIO::ReadSnapshot(znDoc& document, znDocSnapshotBuffer& command, znDocReadReport* report) {
  const void* raw = command.GetRawData();
  const std::size_t length = command.GetRawLength();
  if (!raw || length == 0) {
    if (report) report->reason = L"the snapshot is empty";
    return false;
  }
  // The last argument sets picturesByKey, which snapshots and pastes use; file loads leave it
  // false.
  return znDocIOSteps::ReadText(document, raw, length, znDocXmlParser::kLoad, report, nullptr,
                                nullptr, true);
}

bool znDocIO::WriteClipboard(znDoc& document, znDocClipboardData& data) {
  const std::vector<std::uint8_t> text = WriteText(document, kClipboardVariant, false);
  // The nothrow form gives null when this allocation fails, which ends in false and leaves data as
  // it was.
  std::unique_ptr<std::uint8_t[]> bytes(new (std::nothrow) std::uint8_t[text.size()]);
  if (!bytes) return false;
  if (!text.empty()) std::memcpy(bytes.get(), text.data(), text.size());
  data.SetData(std::move(bytes), text.size());
  return true;
}

bool znDocIO::PasteData(znDoc& document, const znDocClipboardData& data, wxString& message,
                        bool allowPaste, znDocReadReport* report) {
  message.clear();
  const void* bytes = data.GetData();
  const std::size_t size = data.GetDataSize();
  if (!bytes || size == 0) return false;
  bool holdsObjects = false;
  // A merge needs both permission and an engine that already holds objects. If either is lacking
  // the text is read in load mode, so allowPaste false means load mode even for a document with
  // objects.
  if (allowPaste && document.engine) {
    figure_engine* engine = document.GetEngine();
    holdsObjects = engine && !engine->objects().is_empty();
  }
  const int mode = holdsObjects ? znDocXmlParser::kMerge : znDocXmlParser::kLoad;
  int status = znDocXmlParser::kGood;
  if (znDocIOSteps::ReadText(document, bytes, size, mode, report, &status, nullptr, true))
    return true;
  // Read failures of another kind, such as a view that cannot read its state, return false with an
  // empty message; the report, if given, holds the reason.
  if (status == znDocXmlParser::kMalformed)
    message = _("Parse error");
  else if (status == znDocXmlParser::kGraphIntoGeometry ||
           status == znDocXmlParser::kGeometryIntoGraph)
    message = _("Copy and paste between geometry and graph documents is not supported");
  return false;
}
