// The rich-text editor of text boxes: toolbars of clipboard, undo, font and paragraph commands,
// the text area and a palette of symbols, with the text in and out as rich-text XML.
#pragma once

#include <map>

#include <wx/richtext/richtextctrl.h>

#include "toolkit/wxDialogEx.h"

class wxComboBox;
class wxNotebook;
class wxToolBar;

class znTextEditor : public wxDialogEx {
 public:
  znTextEditor() = default;
  ~znTextEditor() override;

  bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
              const wxSize& size, long style, const wxString& name, int textWidth, int textHeight);

  // Loads the XML text with the style as the control's default, and shows the style's face and
  // size in the boxes; false, leaving the control empty, when the text does not load.
  bool SetContent(const wxString& xml, const wxRichTextAttr& style);
  // The control's buffer as rich-text XML; empty without the control.
  wxString GetRichText() const;
  // Whether the text holds no character at all.
  bool IsTextEmpty() const;

  wxRichTextCtrl* TextControl() const { return text_; }
  wxComboBox* FaceBox() const { return faceBox_; }
  wxComboBox* SizeBox() const { return sizeBox_; }
  wxNotebook* SymbolPalette() const { return palette_; }

  // The character a symbol button's id types, or 0.
  static wxChar SymbolCharacter(int id);
  // The sizes the size box offers.
  static const wxArrayString& SizeChoices();

 private:
  void CreateControls(int textWidth, int textHeight);
  void InitFontControls();
  int CurrentFontSize() const;
  // The selection's style, false when it cannot be read (no selection).
  bool SelectionStyle(wxRichTextAttr& style) const;
  void WriteStyle(const wxRichTextAttr& style);

  void OnUndo(wxCommandEvent& event);
  void OnUpdateUndo(wxUpdateUIEvent& event);
  void OnRedo(wxCommandEvent& event);
  void OnUpdateRedo(wxUpdateUIEvent& event);
  void OnCopy(wxCommandEvent& event);
  void OnCut(wxCommandEvent& event);
  void OnPaste(wxCommandEvent& event);
  void OnUpdatePaste(wxUpdateUIEvent& event);
  void OnTextColour(wxCommandEvent& event);
  void OnFace(wxCommandEvent& event);
  void OnUpdateFace(wxUpdateUIEvent& event);
  void OnSize(wxCommandEvent& event);
  void OnUpdateSize(wxUpdateUIEvent& event);
  void OnBold(wxCommandEvent& event);
  void OnUpdateBold(wxUpdateUIEvent& event);
  void OnItalic(wxCommandEvent& event);
  void OnUpdateItalic(wxUpdateUIEvent& event);
  void OnUnderline(wxCommandEvent& event);
  void OnUpdateUnderline(wxUpdateUIEvent& event);
  void OnAlign(wxCommandEvent& event);
  void OnUpdateAlign(wxUpdateUIEvent& event);
  void OnBullets(wxCommandEvent& event);
  void OnUpdateBullets(wxUpdateUIEvent& event);
  void OnSymbol(wxCommandEvent& event);

  wxToolBar* toolbar_ = nullptr;
  wxToolBar* toolbar2_ = nullptr;
  wxNotebook* palette_ = nullptr;
  wxRichTextCtrl* text_ = nullptr;
  wxComboBox* faceBox_ = nullptr;
  wxComboBox* sizeBox_ = nullptr;
};
