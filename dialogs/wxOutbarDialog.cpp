// A dialog of pages chosen from a column of picture buttons, the current page under its
// headline, with OK and Cancel.
#include "dialogs/wxOutbarDialog.h"

#include <memory>

#include <wx/bitmap.h>
#include <wx/filesys.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "toolkit/wxOutBarItemEx.h"

namespace wxOutbarDialog_cpp {

// The bar is 6 pixels wider than a button, which leaves room for its sunken border.
constexpr int kBarWidth = 110;
const wxSize kButtonSize(104, 70);

// Never returns null: an empty path, a file that does not open and data that does not decode all
// give an invalid, empty bitmap.
std::unique_ptr<wxBitmap> LoadPicture(const wxString& path) {
  wxFileSystem files;
  std::unique_ptr<wxFSFile> file(path.empty() ? nullptr : files.OpenFile(path));
  wxImage image;
  // The image type is found by trying the registered handlers, and index 0 takes the first picture
  // of a file holding several. The stream belongs to `file`, which has to live until the load is
  // done.
  if (file && file->GetStream() && image.LoadFile(*file->GetStream(), wxBITMAP_TYPE_ANY, 0) &&
      image.IsOk())
    return std::make_unique<wxBitmap>(image);
  return std::make_unique<wxBitmap>();
}

}  // namespace wxOutbarDialog_cpp

wxOutbarPanel::wxOutbarPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                             const wxSize& size)
    : wxPanel(parent, id, pos, size, wxTAB_TRAVERSAL | wxNO_BORDER, "panel") {}

wxOutbarDialog::wxOutbarDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                               const wxSize& size, long style)
    : wxDialog(parent, id, title, wxDefaultPosition, size, style | wxCAPTION | wxSYSTEM_MENU) {
  using namespace wxOutbarDialog_cpp;
  auto* columns = new wxBoxSizer(wxHORIZONTAL);
  bar = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(kBarWidth, -1), wxBORDER_SUNKEN);
  bar->SetBackgroundColour(*wxWHITE);
  bar->SetSizer(new wxBoxSizer(wxVERTICAL));
  columns->Add(bar, 0, wxEXPAND | wxALL, 4);
  auto* right = new wxBoxSizer(wxVERTICAL);
  headline = new wxStaticText(this, wxID_ANY, wxString());
  // GetFont returns a copy, so the changed font must be set again to take effect.
  wxFont bold = headline->GetFont();
  bold.MakeBold().MakeLarger();
  headline->SetFont(bold);
  right->Add(headline, 0, wxEXPAND | wxALL, 4);
  pageArea = new wxPanel(this, wxID_ANY);
  pageArea->SetSizer(new wxBoxSizer(wxVERTICAL));
  right->Add(pageArea, 1, wxEXPAND | wxALL, 4);
  right->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 4);
  columns->Add(right, 1, wxEXPAND);
  SetSizer(columns);
  // The page area has its size before the pages are made in it.
  Layout();
}

// On success the new page is also the one shown: after three calls the third page is in front
// until ShowPage or a button picks another. A refused page is neither added to the area nor
// selected.
bool wxOutbarDialog::AddPage(const wxString& imagePath, const wxString& label, wxWindow* page,
                             const wxString& pageHeadline) {
  using namespace wxOutbarDialog_cpp;
  std::unique_ptr<wxBitmap> picture = LoadPicture(imagePath);
  if (GetPageCount() >= kMaxPages) return false;
  if (!pages.empty() && pages.back().window) pages.back().window->Hide();
  const int index = GetPageCount();
  // The ids follow the page index, so the third page's button has 6002.
  auto* button = new wxOutBarItemEx(bar, kFirstButtonId + index, label, label, std::move(picture));
  button->SetMinSize(kButtonSize);
  bar->GetSizer()->Add(button, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP, 2);
  // The index is captured by value and stays right because pages are only ever appended.
  button->Bind(wxEVT_LEFT_UP, [this, index](wxMouseEvent&) { Select(index); });
  // A null page is allowed; it has a button and a headline over an empty area.
  if (page) pageArea->GetSizer()->Add(page, 1, wxEXPAND);
  pages.push_back({button, page, label, pageHeadline.empty() ? label : pageHeadline});
  Select(index);
  return true;
}

// With equal labels the first page added wins. An unknown label leaves the current page as it is.
bool wxOutbarDialog::ShowPage(const wxString& label) {
  for (int i = 0; i < GetPageCount(); ++i)
    if (pages[i].label == label) {
      Select(i);
      return true;
    }
  return false;
}

// Needs an index of an existing page. Shows that page's window and hides the others, so at most
// one is visible.
void wxOutbarDialog::Select(int page) {
  for (int i = 0; i < GetPageCount(); ++i) {
    pages[i].button->SetSelected(i == page);
    if (pages[i].window) pages[i].window->Show(i == page);
  }
  current = page;
  headline->SetLabel(pages[page].headline);
  bar->Layout();
  // Sizers give hidden windows no space, so the page just shown gets its size only from a new
  // layout.
  pageArea->Layout();
  Layout();
}

wxString wxOutbarDialog::GetCurrentLabel() const {
  // `current` is -1 until the first page is added.
  return current < 0 ? wxString() : pages[current].label;
}

wxString wxOutbarDialog::GetHeadline() const {
  return headline->GetLabel();
}

wxOutBarItemEx* wxOutbarDialog::GetButton(int page) const {
  return page >= 0 && page < GetPageCount() ? pages[page].button : nullptr;
}
