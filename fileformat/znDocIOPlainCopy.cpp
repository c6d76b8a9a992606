// The plain text of a compressed figure written beside it when the program was started with c.
#include <wx/app.h>
#include <wx/intl.h>

#include <system_error>

#include "fileformat/znDocFileReplacer.h"
#include "fileformat/znDocIO.h"
#include "toolkit/ScreenServices.h"

std::filesystem::path znDocIO::PlainCopyPath(const std::filesystem::path& figure) {
  std::filesystem::path copy = figure;
  copy += ".xml";
  return copy;
}

bool znDocIO::WritePlainCopy(const std::filesystem::path& figure,
                             const std::vector<std::uint8_t>& text) {
  const std::filesystem::path copy = PlainCopyPath(figure);
  const wxString name(copy.wstring());
  const wxString caption = wxTheApp ? wxTheApp->GetAppName() : wxString(_("Convert to XML"));
  std::error_code error;
  // What stands there may be the user's own: it goes only when the user says so.
  if (std::filesystem::exists(copy, error) &&
      !ScreenServices::Get().AskYesNo(
          wxString::Format(_("The file %s already exists. Replace it with the text of the figure?"),
                           name),
          caption))
    return false;
  znDocFileReplacer replacer(copy);
  wxOutputStream* out = replacer.Stream();
  if (out) out->Write(text.data(), text.size());
  if (!out || !replacer.Commit()) {
    const std::wstring why = replacer.Failure().empty() ? L"a write failed" : replacer.Failure();
    ScreenServices::Get().ShowMessage(
        wxString::Format(_("Sorry, could not write %s: %s."), name, wxString(why)), caption,
        wxOK | wxICON_EXCLAMATION);
    return false;
  }
  return true;
}
