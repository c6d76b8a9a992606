// The dialog that files the active view's figure into the local gallery under a title, header,
// footer and category, and on request submits it to the online figure gallery for review.
#pragma once

#include <wx/dialog.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "services/znLocalFigureRepository.h"

class wxButton;
class wxCheckBox;
class wxChoice;
class wxNotebook;
class wxTextCtrl;
class znDoc;
class znDrawView;

class znSaveFigureToDBDialog : public wxDialog {
 public:
  // The texts the online gallery takes, in the order the form sends them.
  struct Submission {
    wxString name, footer, header;
    wxString figureData, imageData, smallImageData, thumbnailImageData, emfData, epsData,
        clipboardData, fullPath;
  };

  // `gallery` is the gallery file; empty for the one beside the program. Builds no window.
  znSaveFigureToDBDialog(wxWindow* parent, znDrawView* view,
                         const std::filesystem::path& gallery = {});
  ~znSaveFigureToDBDialog() override;

  // True when the figure was filed (Save, and no replacement declined).
  bool Run();
  // False when the resource or a required control is missing.
  bool Create();
  void FillCategoryChoice();
  // The first entry of that id; entry 0 when none has it.
  void SelectCategory(std::int32_t id);
  // False only when the user declines to replace a figure of the same title.
  bool Submit();

  // Every UTF-16 unit above 0xFF as "&#x" lower-case hex ";".
  static wxString EncodeCharacterReferences(const wxString& text);
  // The category under which the document was last filed while open; 0 when never.
  static std::int32_t GalleryCategoryId(znDoc* document);
  static void SetGalleryCategoryId(znDoc* document, std::int32_t id);
  // The form body the online gallery receives for `submission`, each value form-encoded.
  static std::vector<std::pair<wxString, wxString>> FormFields(const Submission& submission);

  wxTextCtrl* titleText = nullptr;
  wxTextCtrl* headerText = nullptr;
  wxTextCtrl* footerText = nullptr;
  wxChoice* categoryChoice = nullptr;
  wxNotebook* symbolNotebook = nullptr;
  wxButton* explorerButton = nullptr;
  wxCheckBox* submitCheckBox = nullptr;
  wxButton* saveButton = nullptr;
  wxButton* cancelButton = nullptr;
  std::vector<std::int32_t> categoryIds;
  std::unique_ptr<znLocalFigureRepository> localRepository;

 private:
  void OnCommand(wxCommandEvent& event);
  void OnTitleEnter(wxCommandEvent& event);
  void OnChildFocus(wxChildFocusEvent& event);
  void SelectRemembered();
  void SubmitOnline(const Submission& submission, std::int32_t categoryId);

  wxWindow* owner;
  znDrawView* ownerView;
  std::filesystem::path galleryFile;
  // The text field last focused: a click on a symbol button takes the focus itself.
  wxWindow* lastFocus = nullptr;
};
