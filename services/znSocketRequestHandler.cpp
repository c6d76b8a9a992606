// The twelve command operations the socket clients share.
#include "services/znSocketRequestHandler.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include <wx/docview.h>
#include <wx/file.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/wfstream.h>

#include "document/model/znDocUndo.h"
#include "document/model/znOutputMap.h"
#include "document/znDoc.h"
#include "engine/core/CEString.h"
#include "fileformat/znDocClipboardData.h"
#include "fileformat/znDocIO.h"
#include "toolkit/DrawingPageView.h"
#include "view/znDrawView.h"
#include "view/znImageExportRequest.h"

namespace znSocketRequestHandler_cpp {

// Callers wrap their literals in wxTRANSLATE, which only marks them for the catalogue; the
// translation is looked up here.
std::wstring Text(const char* message) {
  return wxGetTranslation(message).ToStdWstring();
}

// The XML of "Load XML" as the clipboard's "XML" format holds it.
class XmlClipboardData : public znDocClipboardData {
 public:
  // UTF-16LE, two bytes per unit, no byte-order mark.
  explicit XmlClipboardData(const std::wstring& text) {
    for (wchar_t unit : text) {
      auto code = static_cast<std::uint32_t>(unit);
      if (code > 0xFFFF) {
        // A code point beyond 16 bits becomes a surrogate pair: U+1F600 less 0x10000 is 0xF600,
        // whose upper bits give 0xD83D and whose low ten bits give 0xDE00.
        code -= 0x10000;
        Put(0xD800 + (code >> 10));
        Put(0xDC00 + (code & 0x3FF));
      } else {
        Put(code);
      }
    }
  }
  void SetData(std::unique_ptr<std::uint8_t[]> bytes, std::size_t size) override {
    // The bytes are copied, and the array passed in is freed when the call ends.
    bytes_.assign(bytes.get(), bytes.get() + size);
  }
  const void* GetData() const override { return bytes_.empty() ? nullptr : bytes_.data(); }
  std::size_t GetDataSize() const override { return bytes_.size(); }

 private:
  void Put(std::uint32_t unit) {
    // Low byte first, so 0xD83D is stored as 3D D8.
    bytes_.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    bytes_.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
  std::vector<std::uint8_t> bytes_;
};

// A figure file's first bytes: a zlib stream, or the plain form's UTF-16LE byte-order mark.
bool HoldsFigure(const std::filesystem::path& path) {
  // O_NOFOLLOW makes the open fail if the name has become a link since the caller's IsPlainFile
  // test.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  unsigned char head[2] = {0, 0};
  const bool read = ::read(fd, head, 2) == 2;
  ::close(fd);
  // A file shorter than two bytes is no figure, so SaveFileAs does not replace an empty file.
  if (!read) return false;
  // A zlib header has 8 (deflate) in the low half of its first byte, and its two bytes read as a
  // big-endian number are a multiple of 31: 78 9C is 30876, or 31 times 996.
  const bool zlib = (head[0] & 0x0F) == 8 && ((head[0] << 8) | head[1]) % 31 == 0;
  return zlib || (head[0] == 0xFF && head[1] == 0xFE);
}

// The document's name as the clients compare it: no-break spaces read as spaces.
wxString ComparableName(const wxDocument& document) {
  wxString name = document.GetFilename();
  name.Replace(L"\u00A0", L" ");
  return name;
}

// SetFilename is called with false and so tells no view; this does it once the file name and the
// title have both been set.
void RenameViews(wxDocument& document) {
  for (wxView* view : document.GetViewsVector()) view->OnChangeFilename();
}

}  // namespace znSocketRequestHandler_cpp

std::wstring znSocketRequestHandler::InvalidRequest() {
  return L"Invalid Request";
}

znDoc* znSocketRequestHandler::CurrentDocument() const {
  // Null without a manager, without a current document, or when that document is of another type;
  // the operations answer all three cases with their failure text.
  return manager_ ? dynamic_cast<znDoc*>(manager_->GetCurrentDocument()) : nullptr;
}

// Searches the open documents first and only activates a match; the file is read from disk only
// when no open document has its name.
std::wstring znSocketRequestHandler::OpenFile(const std::wstring& name) {
  using namespace znSocketRequestHandler_cpp;
  std::wstring reply = Text(wxTRANSLATE("Could not open File"));
  if (!manager_) return reply;
  std::filesystem::path path;
  // A name outside the folder answers as a missing file, so nothing about it leaks.
  if (!folder_.Resolve(name, path)) return Text(wxTRANSLATE("File does not exist"));
  const wxString wanted(path.wstring());
  wxDocument* match = nullptr;
  for (wxDocument* document : manager_->GetDocumentsVector())
    if (ComparableName(*document) == wanted) {
      match = document;
      break;
    }
  // A separate second pass, so that an exact match late in the list wins over an earlier name that
  // differs in letter case.
  if (!match)
    for (wxDocument* document : manager_->GetDocumentsVector())
      if (ComparableName(*document).IsSameAs(wanted, false)) {
        match = document;
        break;
      }
  if (match) {
    // A matching document without a view cannot be shown, and the failure text stands.
    if (wxView* view = match->GetFirstView()) {
      view->Activate(true);
      manager_->ActivateView(view, true);
      reply = Text(wxTRANSLATE("File loaded successfully"));
      if (auto* page = dynamic_cast<DrawingPageView*>(view)) page->ShowPage();
      match->UpdateAllViews();
    }
    return reply;
  }
  // Tested only after the search, so a document that is already open can be activated even when
  // its file is gone from the disk.
  if (!znSocketFolder::IsPlainFile(path)) return Text(wxTRANSLATE("File does not exist"));
  // A file no template reads would only put the toolkit's warning on the user's screen.
  if (!manager_->FindTemplateForPath(wanted)) return reply;
  if (manager_->CreateDocument(wanted, wxDOC_SILENT))
    reply = Text(wxTRANSLATE("File loaded successfully"));
  return reply;
}

std::wstring znSocketRequestHandler::CloseFile() {
  using namespace znSocketRequestHandler_cpp;
  std::wstring reply = Text(wxTRANSLATE("Could not close File"));
  wxDocument* document = manager_ ? manager_->GetCurrentDocument() : nullptr;
  // The second argument does not force the closing, so the document may refuse, for instance when
  // the user cancels the question about unsaved changes.
  if (document && manager_->CloseDocument(document, false))
    reply = Text(wxTRANSLATE("File closed Successfully"));
  return reply;
}

std::wstring znSocketRequestHandler::NewFile() {
  using namespace znSocketRequestHandler_cpp;
  std::wstring reply = Text(wxTRANSLATE("File could not be created."));
  if (!manager_) return reply;
  manager_->CreateDocument(wxString(), wxDOC_NEW);
  return Text(wxTRANSLATE("New file created."));
}

std::wstring znSocketRequestHandler::GetFiles() {
  using namespace znSocketRequestHandler_cpp;
  std::wstring reply = Text(wxTRANSLATE("No Files Found."));
  if (!manager_) return reply;
  std::vector<std::wstring> names;
  for (wxDocument* document : manager_->GetDocumentsVector())
    names.push_back(document->GetFilename().ToStdWstring());
  return names.empty() ? reply : FormatList(names, true);
}

// Makes every check before touching the document: a current document, a name inside the folder,
// the .vq extension, and a target that is free or already holds a figure. Then the document is
// renamed, saved under the new name and, if that fails, renamed back.
std::wstring znSocketRequestHandler::SaveFileAs(const std::wstring& name) {
  using namespace znSocketRequestHandler_cpp;
  std::wstring reply = Text(wxTRANSLATE("File could not be saved."));
  znDoc* document = CurrentDocument();
  std::filesystem::path path;
  if (!document || !folder_.Resolve(name, path) || !znSocketFolder::HasExtension(path, {".vq"}))
    return reply;
  // Only a figure is replaced; a link at the name is never followed.
  if (!znSocketFolder::IsFree(path) && !(znSocketFolder::IsPlainFile(path) && HoldsFigure(path)))
    return reply;
  // Copies taken before the renaming, because the rollback below needs both.
  const wxString oldName = document->GetFilename(), oldTitle = document->GetTitle();
  const wxString file(path.wstring());
  document->SetFilename(file, false);
  document->SetTitle(wxString(path.filename().wstring()));
  RenameViews(*document);
  // The save writes a new file beside the name and renames it over the name.
  if (document->OnSaveDocument(file)) return Text(wxTRANSLATE("File saved Successfully"));
  // A failed save keeps the old name and its title together.
  document->SetFilename(oldName, false);
  document->SetTitle(oldTitle);
  RenameViews(*document);
  return reply;
}

std::wstring znSocketRequestHandler::GetOutputs() {
  using namespace znSocketRequestHandler_cpp;
  std::wstring reply = Text(wxTRANSLATE("No outputs found."));
  znDoc* document = CurrentDocument();
  if (!document) return reply;
  znOutputMap measurements, expressions;
  document->GetMeasurementsAndExpressions(measurements, expressions);
  std::vector<std::wstring> names;
  // Measurements are listed before expressions, the same order in which GetOutput searches them.
  for (const znOutputMap* map : {&measurements, &expressions})
    for (const auto& entry : *map) names.push_back(entry.first.ToStdWstring());
  return names.empty() ? reply : FormatList(names, false);
}

std::wstring znSocketRequestHandler::GetOutput(const std::wstring& name) {
  using namespace znSocketRequestHandler_cpp;
  std::wstring reply = Text(wxTRANSLATE("Output not found."));
  znDoc* document = CurrentDocument();
  if (!document) return reply;
  znOutputMap measurements, expressions;
  document->GetMeasurementsAndExpressions(measurements, expressions);
  const wxString key(name);
  // Points into the two local maps, so the result must be turned into text before this function
  // returns.
  const znResult* found = nullptr;
  // The first hit ends the search: a name present in both maps is answered with the measurement.
  for (const znOutputMap* map : {&measurements, &expressions}) {
    const auto entry = map->find(key);
    if (entry != map->end()) {
      found = &entry->second;
      break;
    }
  }
  if (!found) return reply;
  switch (found->state) {
    case znResult::kNone: return Text(wxTRANSLATE("There is no result for this output."));
    case znResult::kEvaluating:
      return Text(wxTRANSLATE("The result for this output is still calculating."));
    case znResult::kPartial:
    case znResult::kComplete:
      // A partial result is answered like a complete one, as long as it holds a value.
      if (!HasValue(found->GetValue()))
        return Text(wxTRANSLATE("There is no result for this output."));
      try {
        return ResultToClient(*found);
      } catch (const std::exception&) {
        // A value the client's syntax cannot write has no result for that client.
        return Text(wxTRANSLATE("There is no result for this output."));
      }
    default: return reply;
  }
}

std::wstring znSocketRequestHandler::GetInputs() {
  using namespace znSocketRequestHandler_cpp;
  std::wstring reply = Text(wxTRANSLATE("No inputs found."));
  znDoc* document = CurrentDocument();
  if (!document) return reply;
  std::vector<std::wstring> names;
  // Input names go out through NameToClient and come back through NameFromClient in GetInput and
  // SetInput; output names are sent as they are.
  for (const auto& entry : document->variables.records) names.push_back(NameToClient(entry.first));
  return names.empty() ? reply : FormatList(names, false);
}

std::wstring znSocketRequestHandler::GetInput(const std::wstring& name) {
  using namespace znSocketRequestHandler_cpp;
  std::wstring reply = Text(wxTRANSLATE("Input not found."));
  const std::wstring converted = NameFromClient(name);
  znDoc* document = CurrentDocument();
  // No document and no such variable both end as a null pointer and share one answer.
  const znVariable* variable = document ? document->variables.Find(converted) : nullptr;
  if (!variable) return reply;
  CEString text;
  FormatString(text, L"%f", variable->value.Value().value);
  return text;
}

// Reads exactly one finite decimal number, independent of the locale, and writes value only on
// success. "  3.5" and "+2e3" give 3.5 and 2000; "3,5", "0x10" and "1 " are refused because
// characters remain after the number.
bool znSocketRequestHandler::ReadInputValue(const std::wstring& text, double& value) {
  std::string narrow;
  for (wchar_t unit : text) {
    // Units outside ASCII belong to no number and would lose bits in the narrowing below; a null
    // character is refused too.
    if (unit <= 0 || unit > 0x7F) return false;
    narrow.push_back(static_cast<char>(unit));
  }
  // The C library's reading also skips leading white space and takes one plus sign.
  std::size_t start = narrow.find_first_not_of(" \t\n\v\f\r");
  if (start == std::string::npos) return false;
  // from_chars takes a minus sign but no plus, so one plus is stepped over here. The test of the
  // next character keeps "+-5" from being read as -5.
  if (narrow[start] == '+') {
    ++start;
    if (start < narrow.size() && (narrow[start] == '+' || narrow[start] == '-')) return false;
  }
  const char* first = narrow.data() + start;
  const char* last = narrow.data() + narrow.size();
  if (first == last) return false;
  double read = 0;
  const auto [end, error] = std::from_chars(first, last, read, std::chars_format::general);
  // A number too large for a double, such as 1e999, comes back as an error; "inf" and "nan" are
  // read without one and are refused by isfinite.
  if (error != std::errc() || end != last || !std::isfinite(read)) return false;
  value = read;
  return true;
}

std::wstring znSocketRequestHandler::SetInput(const std::wstring& name, const std::wstring& value) {
  using namespace znSocketRequestHandler_cpp;
  std::wstring reply = Text(wxTRANSLATE("Invalid Input Value."));
  const std::wstring converted = NameFromClient(name);
  double number = 0;
  // The value is judged before the name, so a bad value for an unknown input is answered as an
  // invalid value.
  if (!ReadInputValue(value, number)) return reply;
  reply = Text(wxTRANSLATE("Input not found."));
  znDoc* document = CurrentDocument();
  znVariable* variable = document ? document->variables.Find(converted) : nullptr;
  if (!variable) return reply;
  // Opened before the value changes. Its discard flag is cleared only at the end, once all the
  // updates have run.
  znDocUndo undo(document, wxGetTranslation("Set Input"));
  variable->value.SetValue(ZQReal(number));
  // This call receives only the name, so the new value must already be in the variable's record.
  document->variables.UpdateInEngine(converted);
  document->Modify(true);
  document->UpdateAllViews();
  undo.discard = 0;
  return Text(wxTRANSLATE("Input updated"));
}

std::wstring znSocketRequestHandler::LoadXml(const std::wstring& xml) {
  using namespace znSocketRequestHandler_cpp;
  std::wstring reply = Text(wxTRANSLATE("Invalid XML."));
  znDoc* document = CurrentDocument();
  if (!document || xml.empty()) return reply;
  // Wrapping the text as clipboard data lets it take the same way into the document as a paste.
  XmlClipboardData data(xml);
  wxString message;
  // One step, so that the next command's undo cannot drop what was loaded.
  znDocUndo undo(document, wxGetTranslation("Load XML"));
  // The details in message are not sent to the client, which gets the general failure text;
  // discard keeps its initial value on this exit.
  if (!znDocIO::PasteData(*document, data, message, true)) return reply;
  document->Modify(true);
  document->Resolve();
  document->UpdateSymbolicResults(true);
  // The views come last, so that they are told once, after the solving and the symbolic results
  // are done.
  document->UpdateAllViews();
  undo.discard = 0;
  return Text(wxTRANSLATE("XML accepted."));
}

// Opens the file once and makes the type test, the signature test, the emptying and the writing on
// that one descriptor, so the file that was tested is the file that is overwritten. The picture is
// rendered before the file is emptied, so a failed rendering leaves an existing picture as it was.
std::wstring znSocketRequestHandler::GetImage(const std::wstring& name) {
  using namespace znSocketRequestHandler_cpp;
  std::wstring reply = Text(wxTRANSLATE("Invalid XML."));
  auto* view = manager_ ? dynamic_cast<znDrawView*>(manager_->GetCurrentView()) : nullptr;
  if (!view) return reply;
  const std::wstring failed = Text(wxTRANSLATE("Image could not be created."));
  std::filesystem::path path;
  if (!folder_.Resolve(name, path) || !znSocketFolder::HasExtension(path, {".jpg", ".jpeg"}))
    return failed;
  // Must be asked before the open, since O_CREAT makes the file exist; it decides whether a failed
  // attempt may delete the file.
  const bool created = znSocketFolder::IsFree(path);
  // No link is followed, and only a JPEG picture is replaced.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return failed;
  // From here the wxFile owns the descriptor and closes it, so no path below calls ::close.
  wxFile file(fd);
  struct stat status {};
  bool usable = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  // A newly created file has size zero and skips the signature test, as does an existing empty
  // one.
  if (usable && status.st_size > 0) {
    unsigned char head[3] = {0, 0, 0};
    // FF D8 FF is how a JPEG file starts. pread leaves the file position at zero, and ftruncate
    // does not move it either, so the picture is written from the beginning.
    usable = ::pread(fd, head, 3, 0) == 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF;
  }
  bool written = false;
  if (usable) {
    znImageExportRequest request;
    request.dpi = 50;
    request.type = 1;
    request.refreshCanvas = true;
    if (view->RenderImage(request) && ::ftruncate(fd, 0) == 0) {
      // Keeps wxWidgets' log messages about a failed write off the user's screen; the client
      // learns of it from the reply.
      wxLogNull quiet;
      wxFileOutputStream stream(file);
      written = request.image.SaveFile(stream, wxBITMAP_TYPE_JPEG) && stream.IsOk();
    }
  }
  // Close stands first so that it runs even when nothing was written; an error it reports turns a
  // finished write into a failure.
  written = file.Close() && written;
  if (!written && created) {
    std::error_code error;
    std::filesystem::remove(path, error);
  }
  return written ? Text(wxTRANSLATE("Image succesfully created.")) : failed;
}

// Puts a comma after each text and then drops the last one: a and b, quoted, between { and },
// become {"a","b"}.
std::wstring znSocketRequestHandler::JoinList(const std::vector<std::wstring>& texts, bool quoted,
                                              wchar_t open, wchar_t close) {
  std::wstring list;
  for (const std::wstring& text : texts) {
    if (quoted) list += L'"';
    list += text;
    if (quoted) list += L'"';
    list += L',';
  }
  // An empty list comes back as empty text without the enclosing characters, and pop_back below
  // needs at least one character.
  if (texts.empty()) return list;
  list.pop_back();
  return open + list + close;
}
