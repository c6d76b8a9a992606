// A dialog of pages chosen from a column of picture buttons, the current page under its
// headline, with OK and Cancel.
#pragma once

#include <vector>

#include <wx/dialog.h>
#include <wx/panel.h>

class wxOutBarItemEx;
class wxStaticText;

// A page of the dialog: a panel with tab traversal and no border.
class wxOutbarPanel : public wxPanel {
 public:
  wxOutbarPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
};

class wxOutbarDialog : public wxDialog {
 public:
  static constexpr int kMaxPages = 16;
  static constexpr int kFirstButtonId = 6000;

  wxOutbarDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxSize& size,
                 long style);

  // The picture is read from the path through the file system; one that cannot be read leaves
  // the button without a picture. False when the bar is full.
  bool AddPage(const wxString& imagePath, const wxString& label, wxWindow* page,
               const wxString& headline);
  // The window the pages are made in.
  wxWindow* GetPageArea() const { return pageArea; }
  bool ShowPage(const wxString& label);
  int GetPageCount() const { return static_cast<int>(pages.size()); }
  // The label of the page shown, empty before the first.
  wxString GetCurrentLabel() const;
  wxString GetHeadline() const;
  wxOutBarItemEx* GetButton(int page) const;

 private:
  struct Page {
    wxOutBarItemEx* button;
    wxWindow* window;
    wxString label;
    wxString headline;
  };
  void Select(int page);

  wxWindow* bar = nullptr;
  wxStaticText* headline = nullptr;
  wxWindow* pageArea = nullptr;
  std::vector<Page> pages;
  int current = -1;
};
