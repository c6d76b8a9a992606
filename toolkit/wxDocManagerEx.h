// The program's document manager: a new figure's drawing view is activated and shown at once,
// templates can be hidden from the file dialogs, and a flag tells the main window that the open
// workbook needs saving.
#pragma once

#include <wx/docview.h>

class wxDocManagerEx : public wxDocManager {
 public:
  wxDocManagerEx(long flags = 0, bool initialize = true);

  wxDocument* CreateDocument(const wxString& path, long flags = 0) override;
  // The template whose filter matches the path becomes invisible (visible); false when none
  // matches.
  bool HideTemplate(const wxString& path);
  bool ShowTemplate(const wxString& path);
  // Cleared with no document open; set when an open document is modified.
  void CheckModified();

  bool IsWorkbookModified() const { return workbookModified_; }
  void SetWorkbookModified(bool modified) { workbookModified_ = modified; }
  // The workbook last opened or saved; empty when none is current.
  const wxString& GetWorkbookPath() const { return workbookPath_; }
  void SetWorkbookPath(const wxString& path) { workbookPath_ = path; }
  wxDocument* GetLastCreated() const { return lastCreated_; }

 private:
  bool SetTemplateFlags(const wxString& path, long flags);
  void OnOpen(wxCommandEvent& event);
  void OnSave(wxCommandEvent& event);
  void OnSaveAs(wxCommandEvent& event);

  bool workbookModified_ = false;
  wxString workbookPath_;
  wxDocument* lastCreated_ = nullptr;

  wxDECLARE_DYNAMIC_CLASS(wxDocManagerEx);
};
