// The main frame of the program: one top-level window per running instance, with the notebook
// of figure pages that the drawing views open in.
#pragma once

#include <wx/frame.h>

#include "view/znViewFrame.h"

class wxAuiNotebookEx;

class znFrame : public wxFrame, public znViewFrame {
 public:
  znFrame();

  void SetStatusText(const wxString& text, int field = 0) override;
  // The tool panels come later: no panel answers yet.
  int SetToolPanelModeState(int, const znToolPanelState&) override { return 0; }
  wxWindow* GetNotebook() override;
  bool AddNotebookPage(wxWindow* page, const wxString& caption, bool select, int image) override;
  int FindNotebookPage(wxWindow* page) override;
  bool SetNotebookPageImage(int index, int image) override;
  bool SetPageTitle(wxWindow* page, const wxString& title) override;
  bool SelectPageOf(wxWindow* page) override;
  bool RemovePageOf(wxWindow* page) override;
  void GetNotebookClientSize(int& width, int& height) override;
  void SetLocked(bool locked) override { locked_ = locked; }
  bool IsLocked() const { return locked_; }
  wxHtmlHelpController* GetHelpController() override { return nullptr; }

 private:
  wxAuiNotebookEx* notebook_ = nullptr;
  bool locked_ = false;
};
