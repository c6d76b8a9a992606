// What the drawing view asks of the main frame: the status prompt, the tool panels' mode state,
// the notebook of figure pages, the command lock, the help controller and the input state.
#pragma once

#include <vector>

#include <wx/string.h>

class wxDocument;
class wxHtmlHelpController;
class wxWindow;

// What a tool panel is told: kind 1 presses the button of mode `value`, 0 releases every mode
// button, 2 names a changed variable (`value`) of `document`, 3 says the view closed.
struct znToolPanelState {
  int kind = 0;
  int value = 0;
  wxDocument* document = nullptr;
};

class znViewFrame {
 public:
  virtual ~znViewFrame();

  // Fields 0 to 2 of the status bar; the view puts its mode prompt into field 1.
  virtual void SetStatusText(const wxString& text, int field) = 0;
  // The panel's answer, 0 when no panel has that window id.
  virtual int SetToolPanelModeState(int windowId, const znToolPanelState& state) = 0;

  // The notebook of figure pages: the parent of a new page.
  virtual wxWindow* GetNotebook() = 0;
  // False without a notebook.
  virtual bool AddNotebookPage(wxWindow* page, const wxString& caption, bool select, int image) = 0;
  // -1 when no page shows the window.
  virtual int FindNotebookPage(wxWindow* page) = 0;
  // Image 0 marks a figure page, 1 a graph page.
  virtual bool SetNotebookPageImage(int index, int image) = 0;
  virtual bool SetPageTitle(wxWindow* page, const wxString& title) = 0;
  virtual bool SelectPageOf(wxWindow* page) = 0;
  // Takes the page out of the notebook without destroying its window.
  virtual bool RemovePageOf(wxWindow* page) = 0;
  // The room a new canvas gets; 0 by 0 without a notebook.
  virtual void GetNotebookClientSize(int& width, int& height) = 0;

  // While set, the frame's standard file and undo commands and its tool panels are disabled.
  virtual void SetLocked(bool locked) = 0;
  // The frame follows the program settings the settings dialog stored.
  virtual void RefreshForSettings() {}
  // The frame refreshes what it shows for the active view: the view calls it once its geometry
  // took the device's resolution, and after a zoom.
  virtual void UpdateHook() {}
  // Made on first use; null when the frame has none.
  virtual wxHtmlHelpController* GetHelpController() = 0;

  // The languages the language menu offers (the toolkit's language codes), in its order: the
  // entry LANGUAGE_nn stands for position nn - 1.
  virtual std::vector<int> GetLanguages() { return {}; }

  // 0 normal, 1 while an in-place edit mode is active (2 is the frame's own, while it disables
  // its menus).
  virtual void SetInputState(int state) { inputState_ = state; }
  int GetInputState() const { return inputState_; }

 private:
  int inputState_ = 0;
};

// The application's top window when it is a view frame, else null.
znViewFrame* GetMainViewFrame();
// The main frame's help controller; null without a main frame.
wxHtmlHelpController* GetHelpController();
