// A main frame for view tests: a real notebook for the figure pages, and a record of every
// status text, tool-panel state and update hook the view sends.
#pragma once

#include <string>
#include <vector>

#include <wx/frame.h>

#include "view/znViewFrame.h"

class wxNotebook;

class RecordingViewFrame : public wxFrame, public znViewFrame {
 public:
  struct PanelState {
    std::string panel;
    int kind;
    int value;
  };

  RecordingViewFrame();

  void SetStatusText(const wxString& text, int field = 0) override;
  int SetToolPanelModeState(int windowId, const znToolPanelState& state) override;
  wxWindow* GetNotebook() override;
  bool AddNotebookPage(wxWindow* page, const wxString& caption, bool select, int image) override;
  int FindNotebookPage(wxWindow* page) override;
  bool SetNotebookPageImage(int index, int image) override;
  bool SetPageTitle(wxWindow* page, const wxString& title) override;
  bool SelectPageOf(wxWindow* page) override;
  bool RemovePageOf(wxWindow* page) override;
  void GetNotebookClientSize(int& width, int& height) override;
  void SetLocked(bool lock) override { locked = lock; }
  void UpdateHook() override { ++updateHooks; }
  wxHtmlHelpController* GetHelpController() override { return nullptr; }
  std::vector<int> GetLanguages() override { return languages; }

  // The tab text of the page showing the window; empty when none does.
  wxString PageTitleOf(wxWindow* page);
  // Only the states sent since the last call.
  std::vector<PanelState> TakePanelStates();

  std::vector<wxString> prompts;
  // The texts of field 2, the pointer's position.
  std::vector<wxString> positions;
  std::vector<PanelState> panelStates;
  bool locked = false;
  int updateHooks = 0;
  std::vector<int> languages;
  wxNotebook* notebook;
};
