// The dialog that files the active view's figure into the local gallery under a title, header,
// footer and category, and on request submits it to the online figure gallery for review.
#include "services/znSaveFigureToDBDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clntdata.h>
#include <wx/config.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/translation.h>
#include <wx/xrc/xmlres.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <list>
#include <string>

#include "dialogs/znTextEditor.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "fileformat/znDocIO.h"
#include "render/drawing/znDataObjectFactory.h"
#include "services/znLoadFigureFromDBDialog.h"
#include "services/znRepositoryHTTPConnection.h"
#include "toolkit/Base64Codec.h"
#include "toolkit/MD5Digest.h"
#include "toolkit/ResourcePath.h"
#include "toolkit/ScreenServices.h"
#include "toolkit/wxConfigEx.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"

namespace znSaveFigureToDBDialogFile {

constexpr const char* kProduct = "Quirelle";

// The document's last gallery category, which lives and dies with the open document.
class GalleryCategory : public wxClientData {
 public:
  // Wrapped in a wxClientData type of its own so that GalleryCategoryId can recognise it by a cast
  // among other client objects.
  explicit GalleryCategory(std::int32_t value) : id(value) {}
  std::int32_t id;
};

// A file of our own in the temporary folder, made with its suffix in one step; removed when the
// holder goes.
class TemporaryFile {
 public:
  TemporaryFile(const char* prefix, const char* suffix) {
    const std::string folder = wxFileName::GetTempDir().ToStdString();
    std::string name = folder + "/" + prefix + "XXXXXX" + suffix;
    // mkstemps rewrites the six X characters in place and needs the suffix length to find them:
    // for ".png" it is 4. It also creates the file, so no other process can claim the name in
    // between.
    const int descriptor =
        mkstemps(name.data(), static_cast<int>(std::char_traits<char>::length(suffix)));
    // On failure path_ stays empty, which Ok reports and the destructor takes as nothing to
    // remove.
    if (descriptor < 0) return;
    // Only the name is needed from here on; the exporters are given the path, and Bytes opens the
    // file again.
    close(descriptor);
    path_ = name;
  }
  ~TemporaryFile() {
    if (!path_.empty()) std::remove(path_.c_str());
  }
  // A copy would remove the file while the other holder still relies on it.
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool Ok() const { return !path_.empty(); }
  wxString Path() const { return wxString::FromUTF8(path_); }
  // Read in binary mode so the bytes stay exact. A file that cannot be opened gives an empty
  // string.
  std::string Bytes() const {
    std::ifstream in(path_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  std::string path_;
};

wxString Base64(const std::string& bytes) {
  return Base64Codec::EncodeBytes(bytes.data(), bytes.size());
}

// An empty string is the single sign of failure, for an invalid image and for a failed PNG
// encoding alike.
std::string SubmittedPngBytes(const wxImage& image) {
  wxMemoryOutputStream out;
  if (!image.IsOk() || !image.SaveFile(out, wxBITMAP_TYPE_PNG)) return std::string();
  std::string bytes(out.GetSize(), '\0');
  out.CopyTo(bytes.data(), bytes.size());
  return bytes;
}

// Scaled by 1 / `divisor`, each side at least a pixel.
std::string SubmittedPng(const wxImage& image, int divisor) {
  if (!image.IsOk()) return std::string();
  // Integer division can reach 0, which Scale does not accept: a 300 by 3 image with divisor 4
  // would give 75 by 0 and becomes 75 by 1.
  const int width = std::max(1, image.GetWidth() / divisor);
  const int height = std::max(1, image.GetHeight() / divisor);
  return SubmittedPngBytes(image.Scale(width, height, wxIMAGE_QUALITY_HIGH));
}

// Tests presence only. A malformed address still enables the check box and is refused later by
// ConnectToService, which leads to the failure message in SubmitOnline.
bool GallerySettingSet() {
  wxString value;
  if (wxConfigBase* store = wxConfigEx::Get(false))
    store->Read(wxString("/Settings/") + znRepositoryHTTPConnection::kGalleryKey, &value);
  return !value.empty();
}

int Message(const wxString& text, const wxString& caption, long style) {
  return ScreenServices::Get().ShowMessage(text, caption, style);
}

}  // namespace znSaveFigureToDBDialogFile

znSaveFigureToDBDialog::znSaveFigureToDBDialog(wxWindow* parent, znDrawView* view,
                                               const std::filesystem::path& gallery)
    : owner(parent), ownerView(view) {
  // The resolved path is kept as well as used, because the category browser opened from OnCommand
  // must work on the same gallery file as localRepository.
  galleryFile = gallery.empty() ? std::filesystem::path(GetProgramFolder().ToStdString()) /
                                      znLocalFigureRepository::kFileName
                                : gallery;
  localRepository = std::make_unique<znLocalFigureRepository>(false, galleryFile);
}

znSaveFigureToDBDialog::~znSaveFigureToDBDialog() = default;

// Characters up to U+00FF pass unchanged and U+03B1 becomes a reference with the digits 3b1. For
// U+1D49C the offset is 0xD49C: its upper bits, 0x35, give d835 and its lower ten, 0x9c, give
// dc9c, so two references are written.
wxString znSaveFigureToDBDialog::EncodeCharacterReferences(const wxString& text) {
  wxString out;
  const auto reference = [&out](unsigned unit) { out += wxString::Format("&#x%x;", unit); };
  for (const wxUniChar c : text) {
    const unsigned value = c.GetValue();
    if (value <= 0xFF) {
      out += c;
    } else if (value < 0x10000) {
      reference(value);
    } else {
      // Outside the basic plane: one reference per UTF-16 unit.
      reference(0xD800 + ((value - 0x10000) >> 10));
      reference(0xDC00 + ((value - 0x10000) & 0x3FF));
    }
  }
  return out;
}

// Zero means that nothing is remembered: no document, no client object, or one of another type.
std::int32_t znSaveFigureToDBDialog::GalleryCategoryId(znDoc* document) {
  using namespace znSaveFigureToDBDialogFile;
  const auto* data =
      document ? dynamic_cast<GalleryCategory*>(document->GetClientObject()) : nullptr;
  return data ? data->id : 0;
}

void znSaveFigureToDBDialog::SetGalleryCategoryId(znDoc* document, std::int32_t id) {
  using namespace znSaveFigureToDBDialogFile;
  // A fresh holder is allocated each time and handed over; in wxWidgets SetClientObject takes
  // ownership and deletes the previous object, so it is not deleted here.
  if (document) document->SetClientObject(new GalleryCategory(id));
}

// The three typed texts go through EncodeCharacterReferences; the Base64 fields are plain ASCII
// and need no encoding. Fields without data are still listed, with an empty value.
std::vector<std::pair<wxString, wxString>> znSaveFigureToDBDialog::FormFields(const Submission& s) {
  return {{"name", EncodeCharacterReferences(s.name)},
          {"footer", EncodeCharacterReferences(s.footer)},
          {"header", EncodeCharacterReferences(s.header)},
          {"figureData", s.figureData},
          {"imageData", s.imageData},
          {"smallImageData", s.smallImageData},
          {"thumbnailImageData", s.thumbnailImageData},
          {"emfData", s.emfData},
          {"epsData", s.epsData},
          {"clipboardData", s.clipboardData},
          {"fullPath", s.fullPath},
          {"unreviewed", "1"}};
}

// Submit returns false when the user declines to replace an existing figure, and then the same
// dialog is shown again. True means that Submit ran to its end, not that the figure was filed:
// Submit reports a failed filing itself and still returns true.
bool znSaveFigureToDBDialog::Run() {
  if (!Create()) return false;
  if (ShowModal() != wxID_OK) return false;
  for (;;) {
    if (Submit()) return true;
    // The entries stay as typed.
    if (ShowModal() != wxID_OK) return false;
  }
}

bool znSaveFigureToDBDialog::Create() {
  wxXmlResource* resources = wxXmlResource::Get();
  // Keeps wxWidgets from showing its own messages about missing resources; the caller learns of
  // them through the false result.
  wxLogNull quiet;
  if (!resources->LoadDialog(this, owner, "TEST_FIGURE_EXPORT")) return false;
  titleText = XRCCTRL(*this, "EXPORT_TITLE_TEXT", wxTextCtrl);
  headerText = XRCCTRL(*this, "EXPORT_HEADER_TEXT", wxTextCtrl);
  footerText = XRCCTRL(*this, "EXPORT_FOOTER_TEXT", wxTextCtrl);
  categoryChoice = XRCCTRL(*this, "EXPORT_CATEGORY", wxChoice);
  if (titleText)
    titleText->SetWindowStyleFlag(titleText->GetWindowStyleFlag() | wxTE_PROCESS_ENTER);
  saveButton = new wxButton(this, wxID_OK, _("Save"), wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, "button");
  cancelButton = new wxButton(this, wxID_CANCEL, _("Cancel"), wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, "button");
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(saveButton);
  buttons->Add(cancelButton);
  saveButton->SetDefault();
  symbolNotebook =
      dynamic_cast<wxNotebook*>(resources->LoadObject(this, "SYMBOL_NOTEBOOK", "wxNotebook"));
  explorerButton = XRCCTRL(*this, "OPEN_CATEGORY_EXPLORER", wxButton);
  submitCheckBox = XRCCTRL(*this, "SUBMIT_TO_FIGURE_GALLERY", wxCheckBox);
  if (submitCheckBox) {
    // Submitting online has to be chosen anew each time the dialog is created.
    submitCheckBox->SetValue(false);
    // Without the gallery's address nothing could be contacted.
    submitCheckBox->Enable(znSaveFigureToDBDialogFile::GallerySettingSet());
  }
  if (wxSizer* main = GetSizer()) {
    constexpr int kAround = wxLEFT | wxRIGHT | wxBOTTOM | wxALIGN_CENTER_HORIZONTAL;
    main->Add(3, 3);
    main->Add(3, 3);
    if (symbolNotebook) main->Add(symbolNotebook, 0, kAround, 4);
    main->Add(3, 3);
    main->Add(3, 3);
    main->Add(buttons, 0, kAround, 4);
    for (int i = 0; i < 4; ++i) main->Add(3, 3);
  } else {
    // A sizer belongs to the sizer it is added to, so without a main sizer it must be deleted
    // here. The two buttons are children of the dialog and are not affected.
    delete buttons;
  }
  Fit();
  // The explorer button is missing from this test because the dialog works without it; OnCommand
  // checks it before use.
  if (!titleText || !headerText || !footerText || !categoryChoice || !symbolNotebook ||
      !submitCheckBox)
    return false;
  // Button and menu events share one handler, which tells its cases apart by the event's id.
  Bind(wxEVT_BUTTON, &znSaveFigureToDBDialog::OnCommand, this);
  Bind(wxEVT_MENU, &znSaveFigureToDBDialog::OnCommand, this);
  Bind(wxEVT_CHILD_FOCUS, &znSaveFigureToDBDialog::OnChildFocus, this);
  titleText->Bind(wxEVT_TEXT_ENTER, &znSaveFigureToDBDialog::OnTitleEnter, this);
  titleText->SetFocus();
  FillCategoryChoice();
  return true;
}

// Walks the category tree depth first with an explicit stack, starting at id 0, the top level,
// which gets no row itself. Row i of the choice belongs to categoryIds[i]; Submit and
// SelectCategory rely on this, so the two are cleared and extended together.
void znSaveFigureToDBDialog::FillCategoryChoice() {
  categoryIds.clear();
  if (!categoryChoice) return;
  categoryChoice->Clear();
  struct Entry {
    std::int32_t id;
    wxString name, indent;
  };
  std::vector<Entry> stack{{0, wxString(), wxString()}};
  while (!stack.empty()) {
    // Copied, not referenced, because pop_back destroys the stack's element while its id and
    // indent are still needed below.
    const Entry entry = stack.back();
    stack.pop_back();
    if (entry.id != 0) {
      categoryChoice->Append(entry.indent + entry.name);
      categoryIds.push_back(entry.id);
    }
    znRepositoryCategoryList children;
    localRepository->ListCategories(children, entry.id);
    std::vector<Entry> ordered;
    for (const auto& child : children) {
      // A category inside itself would never end the walk.
      if (child->localId == entry.id || child->localId <= 0) continue;
      // The top level's own categories stand unindented.
      ordered.push_back(
          {child->localId, child->name, entry.id == 0 ? wxString() : entry.indent + "   "});
    }
    // Stable, so that of equal names the one listed last is found last and kept.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Entry& a, const Entry& b) {
      // Compares character codes, so the order is case-sensitive: "Zeta" comes before "alpha".
      return a.name.ToStdWstring() < b.name.ToStdWstring();
    });
    std::vector<Entry> kept;
    // Sorting has put equal names side by side, and an entry is kept only if the next name
    // differs. From A (id 3), A (id 7) and B (id 5), ids 7 and 5 remain. A dropped entry is not
    // pushed, so its subcategories get no rows either.
    for (std::size_t i = 0; i < ordered.size(); ++i)
      if (i + 1 == ordered.size() || ordered[i + 1].name != ordered[i].name)
        kept.push_back(ordered[i]);
    // Pushed in reverse so that the first name is popped first. With children B and C the stack
    // receives C, then B; B and everything beneath it are listed before C, which keeps each
    // subtree directly under its parent.
    stack.insert(stack.end(), kept.rbegin(), kept.rend());
  }
  if (!categoryIds.empty()) SelectRemembered();
}

void znSaveFigureToDBDialog::SelectRemembered() {
  // Without a view there is no document to ask, and 0 leads to the first row.
  const std::int32_t remembered = ownerView ? GalleryCategoryId(ownerView->GetDoc()) : 0;
  if (remembered != 0) {
    SelectCategory(remembered);
  } else if (categoryChoice && !categoryIds.empty()) {
    categoryChoice->SetSelection(0);
  }
}

void znSaveFigureToDBDialog::SelectCategory(std::int32_t id) {
  if (!categoryChoice) return;
  const auto found = std::find(categoryIds.begin(), categoryIds.end(), id);
  // An id that is no longer listed, for instance one whose category is gone from the gallery,
  // falls back to the first row, so a filled list is not left without a selection.
  if (found != categoryIds.end()) {
    categoryChoice->SetSelection(static_cast<int>(found - categoryIds.begin()));
  } else if (!categoryIds.empty()) {
    categoryChoice->SetSelection(0);
  }
}

void znSaveFigureToDBDialog::OnChildFocus(wxChildFocusEvent& event) {
  // The event is passed on whatever happens below, so that wxWidgets can do its own focus
  // handling.
  event.Skip();
  wxWindow* focused = wxWindow::FindFocus();
  // The symbol buttons take the focus when clicked; the field before them keeps the turn.
  for (wxWindow* w = focused; w; w = w->GetParent())
    if (w == symbolNotebook) return;
  // OnCommand reads this to find the field a symbol belongs to. The dialog itself is left out
  // since it is no text field.
  if (focused && focused != this) lastFocus = focused;
}

void znSaveFigureToDBDialog::OnCommand(wxCommandEvent& event) {
  // Skipped from the start because Save and Cancel arrive here too: wxDialog must still see them
  // to close the dialog and end ShowModal. Only an inserted symbol takes the event off its way
  // again.
  event.Skip();
  if (explorerButton && event.GetId() == explorerButton->GetId()) {
    znLoadFigureFromDBDialog browser(this, ownerView, true, false, galleryFile);
    const bool chosen = browser.ShowBrowser();
    // The browser files categories into the same gallery: the list may have changed.
    FillCategoryChoice();
    if (chosen) {
      // The refill has rebuilt the rows, so the browser's category is looked up by id; an old row
      // number could now point to another category.
      SelectCategory(browser.CurrentLocation().localId);
    } else {
      SelectRemembered();
    }
    return;
  }
  const wxChar character = znTextEditor::SymbolCharacter(event.GetId());
  // Zero marks an id that is no symbol, such as Save or Cancel; the event then goes on to the
  // default handling.
  if (character == 0) return;
  wxWindow* focused = wxWindow::FindFocus();
  // A clicked symbol button holds the focus itself, so any focus inside the notebook is exchanged
  // for the field remembered by OnChildFocus. That pointer is merely compared with the three
  // fields below; a window that is none of them gets no symbol.
  for (wxWindow* w = focused; w; w = w->GetParent())
    if (w == symbolNotebook) focused = lastFocus;
  for (wxTextCtrl* field : {titleText, headerText, footerText}) {
    if (!field || focused != field) continue;
    long from = 0, to = 0;
    // Without a selection both positions equal the caret and Replace inserts there; otherwise the
    // selected text gives way to the symbol.
    field->GetSelection(&from, &to);
    field->Replace(from, to, wxString(character));
    // Returns the focus to the field, so that typing can continue after the symbol.
    field->SetFocus();
    event.Skip(false);
    return;
  }
}

// The event is not skipped, so it counts as handled and Enter in the title does nothing further.
void znSaveFigureToDBDialog::OnTitleEnter(wxCommandEvent&) {}

// Gathers the entries, settles a clash of titles, builds the pictures and data, files the figure
// locally and, if asked, sends it online. False comes back only when the user declines the
// replacement, which makes Run show the dialog again; a missing document returns true so that the
// loop ends.
bool znSaveFigureToDBDialog::Submit() {
  using namespace znSaveFigureToDBDialogFile;
  znDoc* document = ownerView ? ownerView->GetDoc() : nullptr;
  if (!document) return true;
  const int selected = categoryChoice ? categoryChoice->GetSelection() : wxNOT_FOUND;
  // With nothing selected GetSelection gives wxNOT_FOUND, which is -1; the range test turns that
  // into category 0 instead of indexing the vector with it.
  const std::int32_t categoryId =
      selected >= 0 && selected < static_cast<int>(categoryIds.size()) ? categoryIds[selected] : 0;
  // Remembered before the question about replacing, so the choice of category is kept on the
  // document even if the user answers No.
  SetGalleryCategoryId(document, categoryId);
  const wxString title = titleText ? titleText->GetValue() : wxString();
  const wxString header = headerText ? headerText->GetValue() : wxString();
  const wxString footer = footerText ? footerText->GetValue() : wxString();

  // The exact title in this category: Yes replaces only that figure.
  if (const int existing = localRepository->FindFigureId(title, categoryId, true)) {
    if (Message("A Figure of that name already exists, replace it with this one?", kProduct,
                wxYES_NO) != wxYES)
      return false;
    localRepository->DeleteFigure(existing);
  }
  // Set before the exports, so the figure data below is written from a document that already
  // carries the new texts. They are assigned outside the undo block and stay on the document
  // afterwards.
  document->headerText = header;
  document->footerText = footer;

  // Filled by position: the footer stands before the header, and since both are strings a swap
  // would compile unnoticed. The eight empty members are filled in below or stay empty.
  Submission submission{title, footer, header, {}, {}, {}, {}, {}, {}, {}, {}};
  std::string fullPng;
  wxImage fullImage;
  std::unique_ptr<wxCustomDataObject> fragment;
  {
    // Nothing done for the pictures and the fragment is kept as a step.
    znDocUndo undo(document, _("Import Figure"));
    {
      // The inner block ends the holder's life as soon as the bytes are read, which removes the
      // file before the next step.
      TemporaryFile png("dbExp", ".png");
      if (png.Ok() && ownerView->ExportVisibleImage(png.Path()) > 0) fullPng = png.Bytes();
    }
    // The picture is decoded from the exported bytes, so the reduced copies and the record's
    // bitmap come from the same export. If the export or the decoding fails, fullImage stays
    // invalid and SubmittedPng returns empty strings.
    if (!fullPng.empty()) {
      wxMemoryInputStream in(fullPng.data(), fullPng.size());
      wxLogNull quiet;
      fullImage.LoadFile(in, wxBITMAP_TYPE_PNG);
    }
    submission.imageData = Base64(fullPng);
    // A 400 by 200 export gives a small picture of 200 by 100 and a thumbnail of 100 by 50.
    submission.smallImageData = Base64(SubmittedPng(fullImage, 2));
    submission.thumbnailImageData = Base64(SubmittedPng(fullImage, 4));

    // Written to memory: the document's file name, saved and modified flags never change.
    {
      wxMemoryOutputStream figure;
      // If saving fails, figureData stays empty and the remaining steps still run.
      if (znDocIO::SaveFile(*document, figure, true)) {
        std::string bytes(figure.GetSize(), '\0');
        figure.CopyTo(bytes.data(), bytes.size());
        submission.figureData = Base64(bytes);
      }
    }
    // This platform has no enhanced metafiles: the field goes empty.
    {
      TemporaryFile eps("dbEpsExp", ".eps");
      // The canvas supplies the size of the exported area, from the origin to its client size;
      // without a canvas epsData stays empty.
      znCanvas* canvas = ownerView->GetCanvas();
      if (eps.Ok() && canvas &&
          ownerView->ExportEPS(eps.Path(), wxRect(wxPoint(0, 0), canvas->GetClientSize())))
        submission.epsData = Base64(eps.Bytes());
    }
    // The whole figure as a fragment, with the user's selection put back and the system
    // clipboard never opened.
    const std::list<znItemHandle> selection = document->GetSelection();
    // The selection was copied beforehand, as this call replaces it. MakeXml must run between here
    // and the restoring call to take in the whole figure.
    document->SelectAll();
    fragment.reset(znDataObjectFactory::MakeXml(*document));
    document->SetItemsSelected(selection, true, true);
    // Announces the selection once, after it has been restored.
    document->OnSelectionChanged();
    if (fragment) {
      submission.clipboardData = Base64Codec::EncodeBytes(fragment->GetData(), fragment->GetSize());
    } else {
      Message("Clipboard failed", "Message", wxOK);
    }
  }

  // A record without the fragment could never be imported again: it is not filed.
  bool filed = false;
  if (fragment) {
    znRepositoryFigure figure;
    figure.name = title;
    figure.header = header;
    figure.footer = footer;
    figure.categoryId = categoryId;
    figure.image = wxBitmap(fullImage);
    // The hash covers the Base64 text, not the decoded bytes. Hash codes are compared for
    // equality, so changing the input would make the same figure look different from records
    // already filed.
    figure.hashCode = MD5OfString(submission.clipboardData);
    // The record keeps the exported PNG bytes unchanged beside the decoded bitmap.
    figure.imageData.assign(fullPng.begin(), fullPng.end());
    figure.userCreated = true;
    // The fragment is moved into the record, so it comes after the last use of its data; from here
    // on "filed" tells the outcome, not the pointer.
    figure.clipboardData = std::move(fragment);
    filed = localRepository->addFigureToRepository(figure, 1);
  }
  // Category 0 has no path of its own, so the field is left empty.
  submission.fullPath = categoryId != 0 ? localRepository->CategoryPath(categoryId) : wxString();

  // Depends on the check box and not on "filed", so the figure is also sent when local filing
  // failed. The message about the submission appears before the one about the local gallery.
  if (submitCheckBox && submitCheckBox->IsEnabled() && submitCheckBox->GetValue())
    SubmitOnline(submission, categoryId);

  if (!filed) {
    Message(_("Unfortunately, the attempt to save this as a template has failed, we apologize for "
              "the inconvenience."),
            kProduct, wxOK | wxCENTRE);
  } else {
    Message(_("Figure successfully saved to local figure gallery"), kProduct, wxOK | wxCENTRE);
  }
  return true;
}

// Makes one request and reports its result in a message; nothing is returned, so Submit carries on
// in the same way whatever happens here.
void znSaveFigureToDBDialog::SubmitOnline(const Submission& submission, std::int32_t categoryId) {
  using namespace znSaveFigureToDBDialogFile;
  const wxString failed =
      _("Submission to the Figure Gallery failed, either the Figure Gallery is down, or you are "
        "not connected to the internet, please try again later.");
  znRepositoryHTTPConnection connection(false);
  // Covers a malformed address as well as a failed connection; both show the same message.
  if (!connection.ConnectToService()) {
    Message(failed, kProduct, wxOK | wxCENTRE);
    return;
  }
  connection.SetFormContentType();
  // The category id is not among the form fields: it travels in the request's query string below.
  for (const auto& [name, value] : FormFields(submission)) connection.AddPostField(name, value);
  wxString reply;
  const HttpReplyStatus status = connection.GetText(
      wxString::Format("/figureGallery/dbAdmin.php?action=addFigure&categoryId=%d", categoryId),
      reply);
  // Text that came with a failed status is discarded, so that an error page or a partial reply is
  // treated like no reply at all.
  if (!status.Ok()) reply.clear();
  if (reply.empty()) {
    Message(failed, kProduct, wxOK | wxCENTRE);
  } else if (reply == "InsertSucceeded" || reply == "UpdateSucceeded") {
    Message(_("Figure successfully submitted to the Figure Gallery, it will now be reviewed and "
              "will be made accessible to all users once approved."),
            kProduct, wxOK | wxCENTRE);
  }
}
