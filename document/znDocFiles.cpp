// The figure document's files: saving, opening and the form a file name asks for.
#include <wx/app.h>
#include <wx/cmdproc.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include <ostream>

#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "document/znDocFigureAside.h"
#include "document/znDocResolveConstraints.h"
#include "document/znDocStorage.h"
#include "toolkit/ScreenServices.h"

namespace znDocFiles_cpp {

// The caption of the file messages: the program's name, or "File error" without one.
wxString FileMessageCaption() {
  const wxString name = wxTheApp ? wxTheApp->GetAppName() : wxString();
  return name.empty() ? wxString(_("File error")) : name;
}

}  // namespace znDocFiles_cpp

bool znDoc::IsNotXmlFileName(const wxString& name) {
  return wxFileName(name).GetExt().Lower() != "xml";
}

std::ostream& znDoc::SaveObject(std::ostream& stream) {
  znDocStorage* storage = znDocStorage::Get();
  if (!storage || !storage->SaveStream(*this, stream, IsNotXmlFileName(GetFilename())))
    stream.setstate(std::ios::failbit);
  return stream;
}

bool znDoc::OnSaveDocument(const wxString& file) {
  const wxString before = GetFilename();
  SetFilename(file, false);
  const bool saved = wxDocument::OnSaveDocument(file);
  if (!saved) SetFilename(before, false);
  return saved;
}

bool znDoc::DoSaveDocument(const wxString& file) {
  znDocStorage* storage = znDocStorage::Get();
  wxString reason = _("this program cannot write figures");
  if (storage && storage->SaveFile(*this, file, IsNotXmlFileName(file), reason)) return true;
  ScreenServices::Get().ShowMessage(
      wxString::Format(_("Sorry, could not save this file: %s."), reason),
      znDocFiles_cpp::FileMessageCaption(), wxOK | wxICON_EXCLAMATION);
  return false;
}

bool znDoc::OnOpenDocument(const wxString& file) {
  ScreenBusy busy;
  if (!OnSaveModified()) return false;
  // A figure kept for undo belongs to the figure this file replaces.
  figureAside.reset();
  const wxString caption = znDocFiles_cpp::FileMessageCaption();
  znDocStorage* storage = znDocStorage::Get();
  wxString reason = _("this program cannot read figures");
  wxString dropped;
  // The file's angle mode is settled before anything of it is read.
  bool sameMode = true;
  if (storage && !storage->CheckFileAngleMode(*this, file, IsNotXmlFileName(file), sameMode)) {
    ScreenServices::Get().ShowMessage(
        wxString(_("Sorry, could not open this file.")) + "\n\n" + _("the file could not be read"),
        caption, wxOK | wxICON_EXCLAMATION);
    return false;
  }
  bool read = false;
  const bool hadBase = baseSnapshotStored;
  loading = true;
  {
    znDocUndo undo(this, _("Load File"));
    znDocResolveConstraints lock(this);
    read = storage && storage->LoadFile(*this, file, IsNotXmlFileName(file), reason, dropped);
    if (read) {
      SetFilename(file, true);
      Modify(false);
      SetDocumentSaved(true);
      // The loaded figure becomes the first and only step.
      if (wxCommandProcessor* history = GetCommandProcessor()) history->ClearCommands();
      undo.discard = 0;
      variables.PushToEngine();
    } else {
      // Nothing of a file that could not be read stays behind, and no step is stored.
      ClearContents();
    }
  }
  if (!read && !hadBase) ClearUndoHistory();
  Modify(false);
  loading = false;
  if (!read) {
    ScreenServices::Get().ShowMessage(
        wxString(_("Sorry, could not open this file.")) + "\n\n" + reason, caption,
        wxOK | wxICON_EXCLAMATION);
    return false;
  }
  // Kept in the program's own mode: what the file's formulas meant in its mode is evaluated again.
  if (!sameMode) InvalidateExpressions();
  UpdateSymbolicResults(false);
  if (!dropped.empty()) ScreenServices::Get().ShowMessage(dropped, caption, wxOK | wxICON_WARNING);
  return true;
}
