// The Variables tool panel: the current figure's variables and user functions, the selected
// variable's value, range and lock, and the player that animates it.
#pragma once

#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/stopwatch.h>

#include "app/znToolPanel.h"
#include "document/model/znFunctionVariable.h"
#include "document/model/znVariable.h"

class wxBitmapButtonEx;
class wxListCtrl;
class wxNotebook;
class wxSlider;
class wxSpinButton;
class wxSpinCtrl;
class wxSpinEvent;
class wxStaticBitmap;
class wxStaticText;
class wxTextCtrl;
class znDoc;

class znToolPanelVariables : public znToolPanel {
 public:
  // The player's clock: milliseconds since the last start.
  class Stopwatch {
   public:
    virtual ~Stopwatch();
    virtual void Start() = 0;
    virtual long Time() const = 0;
  };
  enum PlayerState { kStopped = 0, kPaused = 1, kPlaying = 2 };

  znToolPanelVariables();
  ~znToolPanelVariables() override;

  using znToolPanel::CreateControls;
  void CreateControls() override;
  // Kind 0 enables the details, the player and the list, kind 1 disables them, kind 2 rebuilds
  // the lists from the figure, kind 3 clears the details and the list.
  int SetState(const znToolPanelState& state) override;

  void RefreshLists(znDoc* document);
  // The row whose first column is exactly the name; -1 without one.
  static int FindRow(wxListCtrl* list, const wxString& name);
  // 0, or a magnitude within [1e-6, 1e7]; with report the check's message is shown on failure.
  static bool IsScaleValid(double value, bool report = false);
  // Mode 0 widens the range to the value, mode 1 clamps the value into the range; a maximum
  // below the minimum swaps them first.
  void FitRange(int mode);
  void ShowVariableDetails();
  void ClearVariableDetails();
  void ShowFunctionValue();
  void EnableDetails(bool enable, bool includeList);

  // The edits, each one undo step when it changes something.
  void SetValueFromText();
  void SetMaximumFromText();
  void SetMinimumFromText();
  void SetDurationFromText();
  void SetFunctionFromText();
  void ToggleLock();
  // Minimum, maximum, duration and value as typed, each its own step.
  void CommitPendingEdits();

  // The player.
  void SetPlayerState(int state);
  int GetPlayerState() const { return playerState_; }
  // The value restored to the one before play; no step.
  double StopPlayer();
  // One idle step; true while playing, so that the idle events keep coming.
  bool StepAnimation();
  void SetStopwatch(std::unique_ptr<Stopwatch> stopwatch);
  // The clock image of a duration in seconds; the plain clock outside the list.
  const wxBitmap& GetDurationImage(int seconds) const;
  const wxBitmap& GetModeImage(int mode) const;
  bool TracesActive() const { return tracesActive_; }

  const wxString& GetSelectedVariable() const { return selectedVariable_; }
  const wxString& GetSelectedFunction() const { return selectedFunction_; }

 private:
  znDoc* CurrentDocument() const;
  // The selected variable of the current figure, or a fresh scratch record that belongs to no
  // figure, so that an edit without a selection changes nothing anywhere.
  znVariable& GetCurrentVariable();
  znFunctionVariable& GetCurrentFunction();
  // The figure that owns the selected variable; none while edits land on the scratch record.
  znDoc* VariableDocument();
  void ApplyVariable();
  void SetupVariableColumns();
  void SetupFunctionColumns();
  void SelectVariable(const wxString& name);
  void SelectFunction(const wxString& name);
  // Reads a whole text as a number; false for anything else.
  static bool ReadNumber(wxString text, double& out);
  // Shared by the three boxes: which = 0 value, 1 maximum, 2 minimum.
  void SetNumberFromText(int which);
  void UpdateTraces(znDoc* document);

  void OnSlider(wxCommandEvent& event);
  void OnModeSpin(wxSpinEvent& event);
  void OnDurationSpin(wxSpinEvent& event);
  void OnIdle(wxIdleEvent& event);
  void BindEvents();
  void LoadModeImages();
  void BuildDurationIcons();

  wxNotebook* notebook_ = nullptr;
  wxListCtrl* variableList_ = nullptr;
  wxListCtrl* functionList_ = nullptr;
  wxStaticText* name_ = nullptr;
  wxTextCtrl* value_ = nullptr;
  wxTextCtrl* minimum_ = nullptr;
  wxTextCtrl* maximum_ = nullptr;
  wxTextCtrl* functionValue_ = nullptr;
  wxSlider* slider_ = nullptr;
  wxBitmapButtonEx* locked_ = nullptr;
  wxBitmapButtonEx* play_ = nullptr;
  wxBitmapButtonEx* pause_ = nullptr;
  wxSpinButton* modeSpinner_ = nullptr;
  wxStaticBitmap* modeBitmap_ = nullptr;
  wxSpinCtrl* duration_ = nullptr;
  wxStaticBitmap* durationBitmap_ = nullptr;

  wxString selectedVariable_;
  wxString selectedFunction_;
  znVariable scratchVariable_;
  znFunctionVariable scratchFunction_;
  bool detailsEnabled_ = false;
  // Set while a typed number is checked and applied.
  bool checking_ = false;
  // What the duration control was last given: a duration outside its range shows clamped, and
  // only the user's change of it is an edit.
  int shownDuration_ = 0;

  int playerState_ = kStopped;
  int direction_ = 1;
  double startValue_ = 0;
  std::unique_ptr<Stopwatch> stopwatch_;
  bool clearTraces_ = false;
  bool tracesActive_ = true;
  bool dragging_ = false;
  wxBitmap modeImages_[4];
  wxBitmap durationBase_;
  std::vector<wxBitmap> durationImages_;
};
