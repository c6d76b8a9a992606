// The file angle-mode question and its remembered answers.
#include "fileformat/znDocIOAngleModeDialog.h"

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/confbase.h>
#include <wx/dialog.h>
#include <wx/intl.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "document/znAngleMode.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "fileformat/znDocIOOptions.h"
#include "fileformat/znDocInflater.h"
#include "toolkit/wxConfigEx.h"

namespace znDocIOAngleModeDialog_cpp {

// Settles, before a figure is loaded, which angle mode the program works in when the file records
// another one. CheckFileAngleMode reads and scans the file and calls Resolve only on a difference;
// Resolve goes by the remembered answers or shows the dialog through Ask, and may then switch the
// program's mode. The answers are one object for the whole program, read from the settings store
// the first time Resolve runs, which this flag records.
bool answersLoaded = false;

// The answers live under the settings group, named absolutely so the store's path is left alone.
wxString SettingsKey(const char* name) {
  return wxString(znDocXml::kSettingsGroup) + "/" + name;
}

template <typename Control>
Control* Find(wxDialog& dialog, const char* name) {
  // Null both for a missing control and for one of another class.
  return dynamic_cast<Control*>(dialog.FindWindow(wxXmlResource::GetXRCID(name)));
}

}  // namespace znDocIOAngleModeDialog_cpp

znFileAngleModeAnswers& znDocIO::ResolveFileAngleModeDialog::Answers() {
  static znFileAngleModeAnswers answers;
  return answers;
}

void znDocIO::ResolveFileAngleModeDialog::LoadAnswers(wxConfigBase* store) {
  using namespace znDocIOAngleModeDialog_cpp;
  // Filled apart and then assigned, so a call without a store puts the defaults back. The flag is
  // set even then, and Resolve does not try again.
  znFileAngleModeAnswers loaded;
  if (store) {
    wxConfigEx::ReadBoolean(store, SettingsKey(kChangeKey), &loaded.changeToFileMode);
    wxConfigEx::ReadBoolean(store, SettingsKey(kDontAskKey), &loaded.dontAskAgain);
  }
  Answers() = loaded;
  answersLoaded = true;
}

wxString znDocIO::ResolveFileAngleModeDialog::GetAngleModeName(int mode) {
  if (mode == 0) return _("Radians");
  if (mode == 1) return _("Degrees");
  return _("Unknown Angle Mode");
}

std::optional<znFileAngleModeChoice> znDocIO::ResolveFileAngleModeDialog::Ask(int fileMode,
                                                                              int programMode,
                                                                              bool& confirmed) {
  using namespace znDocIOAngleModeDialog_cpp;
  confirmed = false;
  wxXmlResource* resources = wxXmlResource::Get();
  wxDialog dialog;
  // A missing resource or control gives the same empty result as a cancelled dialog, and
  // confirmed, cleared above, stays false.
  if (!resources || !resources->LoadDialog(&dialog, parent_, kResource)) return std::nullopt;
  auto* text = Find<wxStaticText>(dialog, "CAM_STATIC");
  auto* keep = Find<wxRadioButton>(dialog, "CAM_KEEP_RADIO");
  auto* change = Find<wxRadioButton>(dialog, "CAM_CHANGE_TO_FILE_RADIO");
  auto* always = Find<wxCheckBox>(dialog, "CAM_ALWAYS_DO_THIS");
  if (!text || !keep || !change || !always) return std::nullopt;
  const wxString fileName = GetAngleModeName(fileMode), programName = GetAngleModeName(programMode);
  // The resource's labels are the formats; a label with fewer "%s" than names keeps its text.
  const auto fill = [](const wxString& format, const wxString& first, const wxString& second) {
    // Each pass replaces the first %s still left: "File %s, program %s" with Degrees and Radians
    // becomes "File Degrees, program Radians". Where the second name is empty, a second %s would
    // simply vanish.
    wxString out = format;
    for (const wxString* name : {&first, &second}) {
      const size_t at = out.find("%s");
      if (at == wxString::npos) break;
      out.replace(at, 2, *name);
    }
    return out;
  };
  text->SetLabel(fill(text->GetLabel(), fileName, programName));
  keep->SetLabel(fill(keep->GetLabel(), programName, wxString()));
  change->SetLabel(fill(change->GetLabel(), fileName, wxString()));
  if (Answers().changeToFileMode)
    change->SetValue(true);
  else
    keep->SetValue(true);
  dialog.Fit();
  dialog.Centre(wxBOTH);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  confirmed = true;
  return znFileAngleModeChoice{change->GetValue(), always->GetValue()};
}

bool znDocIO::CheckFileAngleMode(znDoc& document, const std::filesystem::path& path,
                                 bool compressed, bool& sameMode) {
  return CheckFileAngleMode(document, path, compressed, sameMode, nullptr);
}

bool znDocIO::CheckFileAngleMode(znDoc&, const std::filesystem::path& path, bool compressed,
                                 bool& sameMode, std::vector<std::uint8_t>* read) {
  std::vector<std::uint8_t> bytes;
  std::wstring reason;
  if (!znDocInflater::ReadFile(path, compressed, znDocIOOptions::Get().maxInflatedBytes, bytes,
                               reason))
    return false;
  // Comes before the scan, so the copy is offered even for a text the scan then refuses. Its
  // result does not affect the open.
  if (compressed && znDocIOOptions::Get().convertToPlainXml) WritePlainCopy(path, bytes);
  znDocAngleModeScan scan;
  const bool parsed = scan.ScanBuffer(bytes.data(), bytes.size());
  // Moved only after the scan has read them; bytes must not be used from here on.
  if (read) *read = std::move(bytes);
  if (!parsed) return false;
  // A file that records no mode raises no question, and sameMode keeps the caller's value.
  if (!scan.found) return true;
  if (scan.mode == ::GetAngleMode()) {
    sameMode = true;
    return true;
  }
  // The result is not used, so a cancelled dialog does not stop the open; the outcome reaches the
  // caller through sameMode.
  ResolveFileAngleModeDialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr)
      .Resolve(scan.mode, sameMode);
  return true;
}

bool znDocIO::ResolveFileAngleModeDialog::Resolve(int fileMode, bool& sameMode) {
  using namespace znDocIOAngleModeDialog_cpp;
  if (!answersLoaded) LoadAnswers(wxConfigEx::Get(false));
  const int programMode = ::GetAngleMode();
  if (fileMode == programMode) return false;
  sameMode = false;
  znFileAngleModeAnswers& answers = Answers();
  // Copied because ResolveFileAngleMode is handed the answers themselves and may change them; the
  // test for saving compares with the old ones.
  const znFileAngleModeAnswers before = answers;
  bool confirmed = false;
  std::optional<znFileAngleModeChoice> choice;
  // The callback also keeps the dialog's answer in choice, which stays empty when no dialog was
  // shown or it was cancelled.
  const bool take = ResolveFileAngleMode(fileMode, programMode, answers, [&] {
    choice = Ask(fileMode, programMode, confirmed);
    return choice;
  });
  if (take) {
    ::SetAngleMode(fileMode);
    sameMode = true;
  }
  // Only an answer given in the dialog is written; taking the file's mode is remembered for
  // this run.
  if (choice && (choice->changeToFileMode != before.changeToFileMode || choice->always)) {
    // Confirming a remembered "keep" without ticking the box writes nothing; picking "change"
    // instead, or ticking the box, writes both keys.
    if (wxConfigBase* store = wxConfigEx::Get(false)) {
      store->Write(SettingsKey(kChangeKey), answers.changeToFileMode);
      store->Write(SettingsKey(kDontAskKey), answers.dontAskAgain);
      store->Flush();
    }
  }
  return confirmed;
}
