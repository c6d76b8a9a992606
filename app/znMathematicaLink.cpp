// Finding, launching and closing the local Mathematica.
#include "app/znMathematicaLink.h"

#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/config.h>
#include <wx/msgdlg.h>
#include <wx/translation.h>

#include "app/znFileAsker.h"
#include "toolkit/MathematicaLaunch.h"

namespace znMathematicaLinkFile {

const wchar_t kProgramKey[] = L"Mathematica";
const wchar_t kProgramName[] = L"Mathematica";

// The configuration object and its current path are shared by the whole program, so the path is
// put back after the read. Without a configuration object, or without the key, the result is
// empty; Get(false) does not create one.
wxString ReadSetting(const wxString& folder, const wxString& key) {
  wxConfigBase* store = wxConfigBase::Get(false);
  if (!store) return wxString();
  const wxString previous = store->GetPath();
  store->SetPath(folder);
  const wxString value = store->Read(key, wxString());
  store->SetPath(previous);
  return value;
}

void ShowRefusal(wxWindow* parent, const wxString& reason) {
  wxMessageDialog dialog(parent, reason, wxGetTranslation("Send to Mathematica"),
                         wxOK | wxICON_WARNING);
  dialog.ShowModal();
}

}  // namespace znMathematicaLinkFile

znMathematicaLink::znMathematicaLink() = default;

// Close has to run in the destructor's body, while library_ is still loaded, because it calls
// through that library; the members are destroyed only afterwards.
znMathematicaLink::~znMathematicaLink() {
  // A Mathematica the program started keeps running after it.
  Close(false);
}

// The attempt is recorded before the load, so a failure is remembered too: later calls return null
// without trying again, and a changed setting has no effect on this object.
const MathLinkLibrary* znMathematicaLink::Library() {
  if (!libraryTried_) {
    libraryTried_ = true;
    library_ = MathLinkLibrary::Load(
        znMathematicaLinkFile::ReadSetting(L"/Settings", L"MathLink.Library"));
  }
  return library_.get();
}

wxString znMathematicaLink::FindProgram(wxWindow* parent) {
  using namespace znMathematicaLinkFile;
  wxConfigBase* store = wxConfigBase::Get(false);
  if (!store) return wxString();
  const wxString path = ReadSetting(L"/", kProgramKey);
  // Only a missing program leads to the question below. A stored path that is refused for another
  // reason is returned, so that Connect can show that reason.
  if (!path.empty() && MakeMathematicaLaunch(path).status != MathematicaLaunchStatus::kMissing)
    return path;
  wxMessageDialog message(
      parent,
      wxGetTranslation("This appears to be the first time you have sent an expression to "
                       "Mathematica or your Mathematica installation path has changed.\n\n"
                       "Please browse to the location of Mathematica on your computer and "
                       "find ") +
          kProgramName,
      wxGetTranslation("Send to Mathematica"), wxOK | wxCANCEL);
  if (message.ShowModal() != wxID_OK) return wxString();
  const wxString chosen = znFileAsker::Get().AskOpenFile(
      parent, wxGetTranslation("Please browse to ") + kProgramName, L"*");
  if (chosen.empty()) return wxString();
  // Only a program can be launched; anything else is not remembered.
  if (!IsExecutableFile(chosen)) {
    ShowRefusal(parent, wxGetTranslation("The chosen file is no executable program."));
    return wxString();
  }
  // Written under the root, where the read above looks, so the next call finds the program without
  // asking. The shared path is restored here as in ReadSetting.
  const wxString previous = store->GetPath();
  store->SetPath(L"/");
  store->Write(kProgramKey, chosen);
  store->SetPath(previous);
  return chosen;
}

// Returns the open link if there is one. Otherwise the library is checked before the program is
// looked for, so the user is not asked to browse for a program that could not be linked to. Null
// means no link, whatever the cause.
MathLinkHandle znMathematicaLink::Connect() {
  if (link_) return link_;
  const MathLinkLibrary* library = Library();
  if (!library) return nullptr;
  wxWindow* parent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
  const wxString path = FindProgram(parent);
  if (path.empty()) return nullptr;
  const MathematicaLaunch launch = MakeMathematicaLaunch(path);
  // A refused launch is explained to the user; a program that is missing ends the attempt without
  // a message.
  if (launch.status != MathematicaLaunchStatus::kReady) {
    if (launch.status == MathematicaLaunchStatus::kRefused)
      znMathematicaLinkFile::ShowRefusal(parent, launch.reason);
    return nullptr;
  }
  // The library takes writable texts; these copies live until the call returns.
  std::vector<std::vector<char>> texts;
  std::vector<char*> arguments;
  for (const std::string& argument : launch.arguments) {
    texts.emplace_back(argument.begin(), argument.end());
    texts.back().push_back('\0');
  }
  // The pointers are collected in a second pass because appending the terminator above can move a
  // text's buffer, which would leave an earlier pointer dangling.
  for (std::vector<char>& text : texts) arguments.push_back(text.data());
  const MathLinkCalls& calls = library->Calls();
  env_ = calls.initialize(nullptr);
  if (!env_) return nullptr;
  int error = 0;
  // The arguments are passed as a begin and an end pointer: with four texts the end lies four
  // pointers after the start, one past the last.
  link_ = calls.openArgv(env_, arguments.data(), arguments.data() + arguments.size(), &error);
  if (!link_) {
    // Released here, so the next attempt starts with a fresh environment.
    calls.deinitialize(env_);
    env_ = nullptr;
    return nullptr;
  }
  calls.connect(link_);
  return link_;
}

// The result tells whether a link was open, so a second call in a row changes nothing and returns
// false.
bool znMathematicaLink::Close(bool sendExit) {
  const bool wasOpen = link_ != nullptr;
  if (wasOpen && library_) {
    const MathLinkCalls& calls = library_->Calls();
    if (sendExit) {
      // The rest of a packet still being read is dropped before Exit is sent, and the flush pushes
      // the buffered request out before the link is closed.
      calls.newPacket(link_);
      calls.putFunction(link_, "Exit", 0);
      calls.endPacket(link_);
      calls.flush(link_);
    }
    // The link goes before the environment it was opened in.
    calls.close(link_);
    if (env_) calls.deinitialize(env_);
  }
  // Cleared so that IsOpen turns false and the next Connect launches afresh; the library itself
  // stays loaded for that.
  link_ = nullptr;
  env_ = nullptr;
  return wasOpen;
}
