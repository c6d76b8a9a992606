// The figure library's browser: categories, searches and one figure in full, over the local
// gallery and the online service, with the hand-drawn strips, page stack and tiles it shows.
#pragma once

#include <wx/dialog.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <vector>

#include "services/znLocalFigureRepository.h"
#include "services/znRemoteFigureRepository.h"

class wxBitmapButton;
class wxButton;
class wxGauge;
class wxTextCtrl;
class znDrawView;
class znItem;

class znLoadFigureFromDBDialog : public wxDialog {
 public:
  // A category's (local id, remote id); -1 skips that source, (0, 0) is home, search pages
  // carry equal ids from 100000 on.
  struct Location {
    std::int32_t localId = 0;
    std::int32_t remoteId = 0;
  };

  class TextLink;
  class BreadcrumbDisplay;
  class TopPanel;
  class BottomPanel;
  class MainPanel;
  class RepositoryObjectDisplayPanel;
  class FigureDisplayPanel;
  class CategoryDisplayPanel;
  class FigureDetailDisplayPanel;

  static constexpr int kBackId = 1001;
  static constexpr int kHomeId = 1002;
  static constexpr int kPrimaryId = 1003;
  static constexpr int kSearchFieldId = 1010;
  static constexpr int kGoId = 1011;
  static constexpr int kReconnectId = 1012;
  static constexpr std::int32_t kFirstSearchId = 100000;

  // `gallery` is the gallery file; empty for the one beside the program.
  znLoadFigureFromDBDialog(wxWindow* parent, znDrawView* view, bool picker, bool disabled,
                           const std::filesystem::path& gallery = {});
  ~znLoadFigureFromDBDialog() override;

  void SetTessalyMode();
  // True when the dialog ended with OK.
  bool ShowBrowser();
  Location CurrentLocation() const;

  // After a local import: the chosen figure's fragment in the clipboard's figure format, its
  // file name, and the document's points as they were before the import.
  const std::vector<std::uint8_t>& GetImportedFragment() const { return importedFragment; }
  wxString GetImportedFileName() const { return importedFileName; }
  const std::set<const znItem*>& GetPointSet() const { return pointSet; }
  // Places the labels of the view's points that are not in `points` next to their points.
  void ResetLabelLocations(const std::set<const znItem*>& points);
  // The same for any view, after the dialog is gone.
  static void PlaceNewLabels(znDrawView* view, const std::set<const znItem*>& points);

  // What the controls, links and tiles run.
  bool Navigate(std::int32_t localId, std::int32_t remoteId);
  void Search(const wxString& text);
  bool OpenFigure(std::int32_t localId, std::int32_t remoteId);
  bool RefreshLocation();
  bool GoBack();
  bool GoHome();
  void Select(RepositoryObjectDisplayPanel* tile);
  void OnLinkClicked(int kind, std::int32_t localId, std::int32_t remoteId);
  bool ImportFigure();
  void PrimaryAction();
  void Reconnect();
  void RelayoutAll();
  void ScrollByWheel(int rotation, int delta);

  bool IsServiceMode() const { return serviceMode; }
  bool IsPickerMode() const { return pickerMode; }
  bool IsBusy() const { return busy; }
  // The idle event's work: a pending relayout, then the busy flag cleared.
  void ServeIdle();

  znRepositoryFigure* selectedFigure = nullptr;
  znRepositoryCategory* selectedCategory = nullptr;
  RepositoryObjectDisplayPanel* selectedPanel = nullptr;

  TopPanel* topPanel = nullptr;
  MainPanel* mainPanel = nullptr;
  BottomPanel* bottomPanel = nullptr;
  std::vector<Location> history;

  // False after a service call failed, for the rest of the run, until Reconnect succeeds.
  static bool& ServiceOnline();

  // The repositories, replaceable by tests before the dialog is shown.
  std::unique_ptr<znLocalFigureRepository> localRepository;
  std::unique_ptr<znRemoteFigureRepository> remoteRepository;

 private:
  void Init(bool disabled, const std::filesystem::path& gallery);
  void OnButton(wxCommandEvent& event);
  void OnSearch(wxCommandEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnIdle(wxIdleEvent& event);
  void OnMouseWheel(wxMouseEvent& event);
  void OfflineReaction();
  void ShowUnavailableNotice();
  void SetPrimaryLabel(const wxString& label);
  void ShowGaugeAtZero();
  // Ends the modal loop, or records the code when the dialog is driven without one.
  void Finish(int code);
  void PushCrumb(const wxString& text, int kind, std::int32_t localId, std::int32_t remoteId);
  void PopCrumb();
  bool ImportIntoNewDocument(const znRepositoryFigure& figure);

  std::int32_t searchCounter = kFirstSearchId;
  wxString searchTerm;
  bool shown = false;
  bool relayoutPending = false;
  bool busy = false;
  znDrawView* view;
  bool pickerMode;
  bool serviceMode = false;
  std::filesystem::path galleryFile;
  std::vector<std::uint8_t> importedFragment;
  wxString importedFileName;
  std::set<const znItem*> pointSet;
};

// A crumb or a tile's name: a click reports its kind and ids to the browser (kind 3 is inert).
class znLoadFigureFromDBDialog::TextLink : public wxStaticText {
 public:
  TextLink(znLoadFigureFromDBDialog& browser, int kind, std::int32_t localId, std::int32_t remoteId,
           wxWindow* parent, const wxString& label);

  int kind;
  std::int32_t localId;
  std::int32_t remoteId;

 private:
  void OnLeftDown(wxMouseEvent& event);
  void OnMouseWheel(wxMouseEvent& event);

  znLoadFigureFromDBDialog& browser;
};

class znLoadFigureFromDBDialog::BreadcrumbDisplay : public wxWindow {
 public:
  BreadcrumbDisplay(znLoadFigureFromDBDialog& browser, wxWindow* parent);

  // Names longer than 13 characters show their first 10 and "...".
  void Push(const wxString& text, int kind, std::int32_t localId, std::int32_t remoteId);
  void Pop();
  void LayoutCrumbs();
  std::size_t CrumbCount() const { return crumbs.size(); }
  TextLink* Crumb(std::size_t index) const { return crumbs[index]; }

 private:
  znLoadFigureFromDBDialog& browser;
  std::vector<TextLink*> crumbs;
  std::vector<wxStaticText*> separators;
  std::vector<int> kinds;
};

class znLoadFigureFromDBDialog::TopPanel : public wxWindow {
 public:
  TopPanel(znLoadFigureFromDBDialog& browser);

  void CreateControls();
  void LayoutStrip();
  void LayoutRightButtons();

  wxBitmapButton* back = nullptr;
  wxBitmapButton* home = nullptr;
  wxBitmapButton* reconnect = nullptr;
  wxTextCtrl* searchField = nullptr;
  wxButton* go = nullptr;
  BreadcrumbDisplay* crumbs = nullptr;

 private:
  znLoadFigureFromDBDialog& browser;
};

class znLoadFigureFromDBDialog::BottomPanel : public wxWindow {
 public:
  BottomPanel(znLoadFigureFromDBDialog& browser);

  void CreateControls();
  void LayoutStrip();

  wxButton* primary = nullptr;
  wxButton* cancel = nullptr;
  wxGauge* gauge = nullptr;

 private:
  znLoadFigureFromDBDialog& browser;
};

// The page stack: the last page is shown, the pages below are hidden; a stale page is rebuilt
// before it is shown again.
class znLoadFigureFromDBDialog::MainPanel : public wxScrolledWindow {
 public:
  using Page = std::vector<RepositoryObjectDisplayPanel*>;

  MainPanel(znLoadFigureFromDBDialog& browser);

  bool PushPage(znRepositoryCategoryList categories, znRepositoryFigureList figures, bool sort);
  bool PushDetailPage(std::unique_ptr<znRepositoryFigure> figure);
  bool PopPage(bool force);
  bool PopToFirstPage();
  void ShowCurrentPage(bool show);
  // The shown page; empty without pages.
  Page CurrentPage() const;
  void LayoutPage();
  void MarkAllStale();
  bool CurrentPageValid() const { return !pageValid.empty() && pageValid.back(); }
  std::size_t PageCount() const { return pages.size(); }
  // The page's height as the last layout set it.
  int VirtualHeight() const { return virtualHeight; }

 private:
  void OnPaint(wxPaintEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void SetGauge(int value);

  znLoadFigureFromDBDialog& browser;
  std::vector<Page> pages;
  std::vector<bool> pageValid;
  int virtualHeight = 0;
};

// A tile: owns its repository object.
class znLoadFigureFromDBDialog::RepositoryObjectDisplayPanel : public wxWindow {
 public:
  RepositoryObjectDisplayPanel(znLoadFigureFromDBDialog& browser, MainPanel* parent,
                               std::unique_ptr<znRepositoryObject> object);

  // 1 figure, 2 category, 3 full view of a figure.
  virtual int Kind() const = 0;
  virtual void LayoutTile() = 0;
  virtual znRepositoryFigure* GetFigure() const { return nullptr; }
  virtual znRepositoryCategory* GetCategory() const { return nullptr; }
  virtual bool IsSelected() const { return false; }
  const znRepositoryObject& Object() const { return *object; }

  TextLink* nameLabel = nullptr;

 protected:
  virtual void OnClick(wxMouseEvent& event) = 0;
  virtual void Paint(wxDC& dc) = 0;
  void DrawSelection(wxDC& dc, const wxColour& colour);

  znLoadFigureFromDBDialog& browser;
  std::unique_ptr<znRepositoryObject> object;

 private:
  void OnPaint(wxPaintEvent& event);
  void OnMouseWheel(wxMouseEvent& event);
};

class znLoadFigureFromDBDialog::FigureDisplayPanel : public RepositoryObjectDisplayPanel {
 public:
  FigureDisplayPanel(znLoadFigureFromDBDialog& browser, MainPanel* parent,
                     std::unique_ptr<znRepositoryFigure> figure);

  int Kind() const override { return 1; }
  void LayoutTile() override;
  znRepositoryFigure* GetFigure() const override;
  bool IsSelected() const override;

 protected:
  void OnClick(wxMouseEvent& event) override;
  void Paint(wxDC& dc) override;

  wxStaticText* headerText = nullptr;
  wxStaticText* footerText = nullptr;
};

class znLoadFigureFromDBDialog::CategoryDisplayPanel : public RepositoryObjectDisplayPanel {
 public:
  CategoryDisplayPanel(znLoadFigureFromDBDialog& browser, MainPanel* parent,
                       std::unique_ptr<znRepositoryCategory> category);

  int Kind() const override { return 2; }
  void LayoutTile() override;
  znRepositoryCategory* GetCategory() const override;
  bool IsSelected() const override;

 protected:
  void OnClick(wxMouseEvent& event) override;
  void Paint(wxDC& dc) override;

 private:
  wxString labelText;
};

class znLoadFigureFromDBDialog::FigureDetailDisplayPanel : public FigureDisplayPanel {
 public:
  FigureDetailDisplayPanel(znLoadFigureFromDBDialog& browser, MainPanel* parent,
                           std::unique_ptr<znRepositoryFigure> figure);

  int Kind() const override { return 3; }
  void LayoutTile() override;
  bool IsSelected() const override { return false; }

 protected:
  void OnClick(wxMouseEvent& event) override;
  void Paint(wxDC& dc) override;
};
