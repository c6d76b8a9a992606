// A frameless one-line editor laid exactly over a spot of a view: it grows as the user types,
// Enter or a click elsewhere commits, Escape cancels, and a callback hears the outcome once.
#pragma once

#include <wx/dialog.h>
#include <wx/textctrl.h>

#include <memory>

class wxTextEditInPlace : public wxDialog {
 public:
  static constexpr int kCommitted = 13;
  static constexpr int kCancelled = 27;

  class Callback {
   public:
    virtual ~Callback();
    // keyCode is kCommitted or kCancelled.
    virtual void EditDone(wxTextEditInPlace* editor, int keyCode) = 0;
  };

  // The field; its handlers do nothing until the editor has finished opening.
  class TextCtrlInPlace : public wxTextCtrl {
   public:
    TextCtrlInPlace(wxTextEditInPlace* editor, const wxSize& size);
    bool active = false;

   private:
    void OnChar(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnText(wxCommandEvent& event);
    void OnEnter(wxCommandEvent& event);

    wxTextEditInPlace* editor_;
  };

  // The field's client area starts at `position` with `size`; it grows up to maxWidth.
  wxTextEditInPlace(wxWindow* parent, const wxPoint& position, const wxSize& size, int maxWidth,
                    const wxFont& font, std::shared_ptr<Callback> callback);
  ~wxTextEditInPlace() override;

  wxString GetText() const;
  // Sets and selects the whole text.
  void SetText(const wxString& text);

  int GetMinWidth() const { return minWidth_; }
  int GetMaxWidth() const { return maxWidth_; }
  TextCtrlInPlace* GetTextCtrl() const { return text_; }

 private:
  friend class TextCtrlInPlace;
  void Resize();
  void OnKey(int keyCode, wxKeyEvent* event);
  void OnLostFocus();
  // Records the code and hides, as ending a dialog without a modal loop does.
  void EndEdit(int code, int keyCode);
  void OnCharHook(wxKeyEvent& event);

  TextCtrlInPlace* text_ = nullptr;
  std::shared_ptr<Callback> callback_;
  int minWidth_ = 0;
  int maxWidth_ = 0;
  int charWidth_ = 0;
};
