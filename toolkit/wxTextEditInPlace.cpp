// A frameless one-line editor laid exactly over a spot of a view: it grows as the user types,
// Enter or a click elsewhere commits, Escape cancels, and a callback hears the outcome once.
#include "toolkit/wxTextEditInPlace.h"

#include <wx/sizer.h>

#include <algorithm>

wxTextEditInPlace::Callback::~Callback() = default;

wxTextEditInPlace::TextCtrlInPlace::TextCtrlInPlace(wxTextEditInPlace* editor, const wxSize& size)
    : wxTextCtrl(editor, wxID_ANY, wxString(), wxDefaultPosition, size, wxTE_PROCESS_ENTER,
                 wxDefaultValidator, "text"),
      editor_(editor) {
  Bind(wxEVT_CHAR, &TextCtrlInPlace::OnChar, this);
  Bind(wxEVT_KILL_FOCUS, &TextCtrlInPlace::OnKillFocus, this);
  Bind(wxEVT_TEXT, &TextCtrlInPlace::OnText, this);
  Bind(wxEVT_TEXT_ENTER, &TextCtrlInPlace::OnEnter, this);
}

void wxTextEditInPlace::TextCtrlInPlace::OnChar(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  if (active && (key == WXK_ESCAPE || key == WXK_RETURN || key == WXK_NUMPAD_ENTER)) {
    editor_->OnKey(key == WXK_ESCAPE ? kCancelled : kCommitted, &event);
    return;
  }
  event.Skip();
}

void wxTextEditInPlace::TextCtrlInPlace::OnKillFocus(wxFocusEvent& event) {
  if (active) editor_->OnLostFocus();
  event.Skip();
}

void wxTextEditInPlace::TextCtrlInPlace::OnText(wxCommandEvent& event) {
  if (active) editor_->Resize();
  event.Skip();
}

void wxTextEditInPlace::TextCtrlInPlace::OnEnter(wxCommandEvent& event) {
  // Enter may come as the field's own event rather than as a character.
  if (active) {
    editor_->OnKey(kCommitted, nullptr);
  } else {
    event.Skip();
  }
}

wxTextEditInPlace::wxTextEditInPlace(wxWindow* parent, const wxPoint& position, const wxSize& size,
                                     int maxWidth, const wxFont& font,
                                     std::shared_ptr<Callback> callback)
    : wxDialog(parent, wxID_ANY, wxString(), position, wxDefaultSize, 0, "dialog") {
  text_ = new TextCtrlInPlace(this, size);
  if (font.IsOk()) text_->SetFont(font);
  text_->SetClientSize(size);
  minWidth_ = size.x;
  maxWidth_ = std::max(maxWidth, minWidth_);
  charWidth_ = text_->GetTextExtent("X").x;

  auto* sizer = new wxBoxSizer(wxHORIZONTAL);
  sizer->Add(text_, 0);
  SetSizer(sizer);
  Fit();

  SetClientSize(text_->GetSize());
  const wxSize outer = GetSize();
  const wxSize inner = GetClientSize();
  const wxSize field = text_->GetSize();
  const wxSize fieldInner = text_->GetClientSize();
  SetSize(position.x - (outer.x - inner.x) / 2 - (field.x - fieldInner.x) / 2,
          position.y - (outer.y - inner.y) / 2 - (field.y - fieldInner.y) / 2, outer.x, outer.y);

  Bind(wxEVT_CHAR_HOOK, &wxTextEditInPlace::OnCharHook, this);
  text_->SetFocus();
  text_->active = true;
  callback_ = std::move(callback);
}

wxTextEditInPlace::~wxTextEditInPlace() {
  if (text_) text_->active = false;
  callback_.reset();
}

wxString wxTextEditInPlace::GetText() const {
  return text_ ? text_->GetValue() : wxString();
}

void wxTextEditInPlace::SetText(const wxString& text) {
  if (!text_) return;
  const bool active = text_->active;
  text_->active = false;
  text_->ChangeValue(text);
  text_->SelectAll();
  text_->active = active;
  Resize();
}

void wxTextEditInPlace::Resize() {
  if (!text_) return;
  const int width =
      std::clamp(charWidth_ + text_->GetTextExtent(text_->GetValue()).x, minWidth_, maxWidth_);
  const int height = text_->GetClientSize().y;
  text_->SetClientSize(width, height);
  SetClientSize(text_->GetSize());
  text_->SetClientSize(width, height);
}

void wxTextEditInPlace::OnCharHook(wxKeyEvent& event) {
  // The dialog's own Escape handling would end it without telling the callback.
  if (event.GetKeyCode() == WXK_ESCAPE && text_ && text_->active) {
    OnKey(kCancelled, &event);
    return;
  }
  event.Skip();
}

void wxTextEditInPlace::OnKey(int keyCode, wxKeyEvent*) {
  EndEdit(keyCode == kCancelled ? wxID_CANCEL : wxID_OK, keyCode);
}

void wxTextEditInPlace::OnLostFocus() {
  EndEdit(wxID_OK, kCommitted);
}

void wxTextEditInPlace::EndEdit(int code, int keyCode) {
  // Only the first end counts; the focus loss that hiding causes reports nothing more.
  std::shared_ptr<Callback> callback = std::move(callback_);
  callback_.reset();
  if (!callback) return;
  SetReturnCode(code);
  if (IsModal()) {
    EndModal(code);
  } else {
    Hide();
  }
  callback->EditDone(this, keyCode);
}
