// The walk over a dialog's sizers and controls, and the visitor it calls.
#pragma once

class wxBitmapButton;
class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxCheckListBox;
class wxChoice;
class wxComboBox;
class wxControl;
class wxFlexGridSizer;
class wxGauge;
class wxGridSizer;
class wxListBox;
class wxListCtrl;
class wxNotebook;
class wxRadioBox;
class wxRadioButton;
class wxScrollBar;
class wxSizer;
class wxSlider;
class wxSpinButton;
class wxSpinCtrl;
class wxStaticBitmap;
class wxStaticBox;
class wxStaticBoxSizer;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;
class wxTreeCtrl;
class wxWindow;

// Every operation does nothing by default. Each sizer gets VisitSizer and then the operation of
// its kind; each control VisitControl and then the operation of its class (VisitOtherControl for
// none of them). `depth` is the nesting level: a sizer's items are visited one level below it.
class wxDialogExVisitor {
 public:
  virtual ~wxDialogExVisitor();
  virtual void Begin(wxWindow* window);
  virtual void VisitSizer(wxSizer* sizer);
  virtual void VisitControl(wxControl* control);
  virtual void End(wxWindow* window);
  virtual void VisitBoxSizer(wxBoxSizer* sizer);
  virtual void VisitFlexGridSizer(wxFlexGridSizer* sizer);
  virtual void VisitGridSizer(wxGridSizer* sizer);
  // Never called by the walk.
  virtual void VisitUnused(wxSizer* sizer);
  virtual void VisitStaticBoxSizer(wxStaticBoxSizer* sizer);
  virtual void VisitBitmapButton(wxBitmapButton* control);
  virtual void VisitButton(wxButton* control);
  virtual void VisitCheckBox(wxCheckBox* control);
  virtual void VisitCheckListBox(wxCheckListBox* control);
  virtual void VisitChoice(wxChoice* control);
  virtual void VisitComboBox(wxComboBox* control);
  virtual void VisitGauge(wxGauge* control);
  virtual void VisitListBox(wxListBox* control);
  virtual void VisitListCtrl(wxListCtrl* control);
  virtual void VisitNotebook(wxNotebook* control);
  virtual void VisitRadioBox(wxRadioBox* control);
  virtual void VisitRadioButton(wxRadioButton* control);
  virtual void VisitScrollBar(wxScrollBar* control);
  virtual void VisitSlider(wxSlider* control);
  virtual void VisitSpinButton(wxSpinButton* control);
  virtual void VisitSpinCtrl(wxSpinCtrl* control);
  virtual void VisitStaticBitmap(wxStaticBitmap* control);
  virtual void VisitStaticBox(wxStaticBox* control);
  virtual void VisitStaticLine(wxStaticLine* control);
  virtual void VisitStaticText(wxStaticText* control);
  virtual void VisitTextCtrl(wxTextCtrl* control);
  virtual void VisitTreeCtrl(wxTreeCtrl* control);
  virtual void VisitOtherControl(wxControl* control);

  int depth = 0;
};

// Begin, the window's sizer tree when it has a sizer, End.
void VisitDialog(wxWindow* window, wxDialogExVisitor& visitor);
// The sizer, then its items one level down: nested sizers and windows, spacers skipped.
void VisitSizerTree(wxDialogExVisitor& visitor, wxSizer* sizer);
// A control is reported; any window's children are walked one level down.
void VisitWindowTree(wxDialogExVisitor& visitor, wxWindow* window);
