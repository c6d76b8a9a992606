// The program's docking notebook: page images from an image list of its own, and a lock against
// closing and switching pages.
#include "toolkit/wxAuiNotebookEx.h"

#include <wx/imaglist.h>

// Gives pages their bitmaps from a wxImageList and can block closing and switching through one
// event handler, which both constructors bind. AddPage and SetPageImage look up the list at the
// moment of the call, so it has to be set first, and replacing it leaves the bitmaps of existing
// pages as they are.
wxAuiNotebookEx::wxAuiNotebookEx() {
  BindLock();
}

wxAuiNotebookEx::wxAuiNotebookEx(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                 const wxSize& size, long style)
    : wxAuiNotebook(parent, id, position, size, style) {
  BindLock();
}

wxAuiNotebookEx::~wxAuiNotebookEx() {
  ReleaseImageList();
}

void wxAuiNotebookEx::BindLock() {
  Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSE, &wxAuiNotebookEx::OnPageEvent, this);
  Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGING, &wxAuiNotebookEx::OnPageEvent, this);
}

void wxAuiNotebookEx::OnPageEvent(wxAuiNotebookEvent& event) {
  if (locked_) {
    event.Veto();
  } else {
    // Passes the event on to any further handlers.
    event.Skip();
  }
}

void wxAuiNotebookEx::AssignImageList(wxImageList* list) {
  // Passing the current list again must not delete it; the call then only takes ownership of it.
  if (list != imageListEx_) ReleaseImageList();
  imageListEx_ = list;
  ownsImageListEx_ = list != nullptr;
}

void wxAuiNotebookEx::SetImageList(wxImageList* list) {
  if (list != imageListEx_) ReleaseImageList();
  imageListEx_ = list;
  // Setting a list that was assigned before hands its ownership back to the caller without
  // deleting it.
  ownsImageListEx_ = false;
}

void wxAuiNotebookEx::ReleaseImageList() {
  if (ownsImageListEx_) delete imageListEx_;
  imageListEx_ = nullptr;
  ownsImageListEx_ = false;
}

bool wxAuiNotebookEx::AddPage(wxWindow* page, const wxString& caption, bool select,
                              int imageIndex) {
  // An index outside the list still adds the page, only without a bitmap, whereas SetPageImage
  // returns false.
  if (imageListEx_ && imageIndex >= 0 && imageIndex < imageListEx_->GetImageCount()) {
    return wxAuiNotebook::AddPage(page, caption, select,
                                  wxBitmapBundle(imageListEx_->GetBitmap(imageIndex)));
  }
  return wxAuiNotebook::AddPage(page, caption, select, wxBitmapBundle());
}

bool wxAuiNotebookEx::SetPageImage(size_t page, int imageIndex) {
  if (page >= GetPageCount() || !imageListEx_ || imageIndex < 0 ||
      imageIndex >= imageListEx_->GetImageCount()) {
    return false;
  }
  return SetPageBitmap(page, wxBitmapBundle(imageListEx_->GetBitmap(imageIndex)));
}
