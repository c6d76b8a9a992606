// The program's docking notebook: page images from an image list of its own, and a lock against
// closing and switching pages.
#pragma once

#include <wx/aui/auibook.h>

class wxImageList;

class wxAuiNotebookEx : public wxAuiNotebook {
 public:
  wxAuiNotebookEx();
  wxAuiNotebookEx(wxWindow* parent, wxWindowID id = wxID_ANY,
                  const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxAUI_NB_DEFAULT_STYLE);
  ~wxAuiNotebookEx() override;

  // The notebook deletes an assigned list, not a set one.
  void AssignImageList(wxImageList* list);
  void SetImageList(wxImageList* list) override;
  void ReleaseImageList();
  wxImageList* GetImageList() const { return imageListEx_; }

  using wxAuiNotebook::AddPage;
  // The list's bitmap at imageIndex, or none when the index is outside the list.
  bool AddPage(wxWindow* page, const wxString& caption, bool select, int imageIndex) override;
  bool SetPageImage(size_t page, int imageIndex) override;

  // While locked, pages can be neither closed nor switched.
  void SetLocked(bool locked) { locked_ = locked; }
  bool IsLocked() const { return locked_; }

 private:
  void BindLock();
  void OnPageEvent(wxAuiNotebookEvent& event);

  bool locked_ = false;
  wxImageList* imageListEx_ = nullptr;
  bool ownsImageListEx_ = false;
};
