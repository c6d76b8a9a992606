// The output window of a drawing view: a notebook with one page per result the user chose to
// see there, each page the result's typeset label, each tab a small picture of its name.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <wx/event.h>
#include <wx/scrolwin.h>

#include "document/items/znItemVisitor.h"
#include "render/drawing/znImageBuffer.h"
#include "toolkit/wxAuiNotebookEx.h"
#include "view/znViewOutput.h"

class wxAuiNotebookEvent;
class znItemLookup;
class znValueBufferSet;
class znResultSettings;

class znOutputWindow : public wxEvtHandler, public znViewOutput {
 public:
  // How the window talks to its view.
  class Handler {
   public:
    virtual ~Handler();
    // The user made the result's page current or clicked into it.
    virtual void OnSelectOutput(const znItemHandle& item, int index) = 0;
    virtual void OnRefresh() = 0;
    // The last page is going.
    virtual void OnEmpty() = 0;
    // The first page was added.
    virtual void OnNotEmpty() = 0;
  };

  class Notebook : public wxAuiNotebookEx {
   public:
    class Handler {
     public:
      virtual ~Handler();
      virtual void OnNotebookDestroyed() = 0;
      virtual void OnPageClosing(wxWindow* page) = 0;
    };
    Notebook(wxWindow* parent, wxWindowID id);
    ~Notebook() override;
    // Asks the view to close the current page, as its menu command does.
    virtual void RequestCloseTab();
    virtual void NotifyPageClosing(wxWindow* page);

    std::weak_ptr<Handler> handler;

   private:
    void OnTabRightUp(wxAuiNotebookEvent& event);
  };

  class MeasurementPage : public wxScrolledWindow {
   public:
    class Handler {
     public:
      virtual ~Handler();
      virtual void OnPageClicked(const znItemHandle& item, int index) = 0;
    };
    MeasurementPage(const znItemHandle& item, int index, std::shared_ptr<znItemLookup> lookup,
                    wxWindow* parent, wxWindowID id);
    ~MeasurementPage() override;

    void SetHandler(std::shared_ptr<Handler> pageHandler) { handler_ = std::move(pageHandler); }
    const znItemHandle& GetItem() const { return item_; }
    int GetOutputIndex() const { return index_; }
    // Where the last paint drew the label, grown by the margin; empty before.
    const wxRect& GetLabelRect() const { return labelRect_; }

   private:
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);

    znItemHandle item_;
    int index_;
    std::shared_ptr<znValueBufferSet> values_;
    std::shared_ptr<Handler> handler_;
    std::shared_ptr<znItemLookup> lookup_;
    znImageBuffer image_;
    wxRect labelRect_;
  };

  znOutputWindow(std::shared_ptr<znItemLookup> lookup, wxWindow* parent, wxWindowID id);
  ~znOutputWindow() override;
  znOutputWindow(const znOutputWindow&) = delete;
  znOutputWindow& operator=(const znOutputWindow&) = delete;

  void SetHandler(std::shared_ptr<Handler> windowHandler) { handler_ = std::move(windowHandler); }
  // Always false.
  bool AddOutput(const znItemHandle& item, int index);
  void SelectOutput(const znItemHandle& item, int index);
  // Drops the pages whose item went or whose output-window option was switched off.
  void Update();
  void RefreshTabImages();
  void ForgetPage(wxWindow* page);
  void ForgetOutput(const znItemHandle& item, int index);
  MeasurementPage* FindPage(const znItemHandle& item, int index);
  // False when the result has a page already.
  bool InsertPage(const znItemHandle& item, int index, MeasurementPage* page);
  void PruneExpired();
  // Null once the notebook was destroyed.
  Notebook* GetNotebook() const { return notebook_; }
  bool IsSuppressed() const { return suppress_; }

  // The view's side.
  wxWindow* GetPanel() override { return notebook_; }
  void RefreshPages() override { Update(); }
  bool IsEmpty() const override;
  bool ShowItemResult(const znItemHandle& item, int index) override {
    return AddOutput(item, index);
  }
  // The figure is painting: a page made now would resize the canvas under its paint, so a new
  // page waits for the next update.
  void ShowDrawnResult(const znItemHandle& item, int index) override;
  void SetHandler(std::shared_ptr<znOutputWindowHandler> callbacks) override;

  // Every new drawing view gets one from now on.
  static void Install();
  // The result's settings of that index; false when the item has no such result.
  static bool ReadSettings(znItem& item, int index, znResultSettings& settings);
  static bool WriteSettings(znItem& item, int index, const znResultSettings& settings);

 private:
  class NotebookHandler;
  class PageHandler;
  // Ordered by the item's control block, so a new item never meets a dead item's entry.
  using Key = std::pair<znItemHandle, int>;
  struct KeyOrder {
    bool operator()(const Key& a, const Key& b) const {
      if (a.first.owner_before(b.first)) return true;
      if (b.first.owner_before(a.first)) return false;
      return a.second < b.second;
    }
  };

  void OnPageChanged(wxAuiNotebookEvent& event);
  void OnPageClose(wxAuiNotebookEvent& event);
  MeasurementPage* PageAt(size_t position) const;
  void ErasePage(const wxWindow* page);

  std::shared_ptr<znItemLookup> lookup_;
  std::shared_ptr<Handler> handler_;
  std::shared_ptr<MeasurementPage::Handler> pageHandler_;
  std::shared_ptr<Notebook::Handler> notebookHandler_;
  Notebook* notebook_ = nullptr;
  std::map<Key, MeasurementPage*, KeyOrder> pages_;
  std::vector<Key> drawn_;
  bool suppress_ = false;
};
