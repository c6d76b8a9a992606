// The output window below a drawing view's canvas as the view reaches it, and the empty panel
// that stands in for it until the real one is installed.
#pragma once

#include <functional>
#include <memory>
#include <utility>

class wxWindow;
class znDoc;
class znItem;
class znOutputWindowHandler;

class znViewOutput {
 public:
  virtual ~znViewOutput();

  // The lower pane of the view's page.
  virtual wxWindow* GetPanel() = 0;
  // Refreshes the result pages; the view calls it at every idle event.
  virtual void RefreshPages() = 0;
  // No page to show.
  virtual bool IsEmpty() const = 0;
  // Makes sure the item's result of that index is listed: its row refreshed when present, else
  // added when the item has such a result. The stand-in has no page to list it on.
  virtual bool ShowItemResult(const std::weak_ptr<znItem>& item, int index) {
    static_cast<void>(item);
    static_cast<void>(index);
    return false;
  }
  // The figure drew the item: its result of that index gets a page when it is to be shown in
  // the window and has none yet. The stand-in lists nothing.
  virtual void ShowDrawnResult(const std::weak_ptr<znItem>& item, int index) {
    static_cast<void>(item);
    static_cast<void>(index);
  }
  // The view's callbacks, handed over once the window is made.
  virtual void SetHandler(std::shared_ptr<znOutputWindowHandler> callbacks) {
    handler = std::move(callbacks);
  }
  std::shared_ptr<znOutputWindowHandler> handler;

  // Makes the output window of a document on a parent; the default makes the stand-in.
  using Factory =
      std::function<std::unique_ptr<znViewOutput>(znDoc* document, wxWindow* parent, int id)>;
  static void SetFactory(Factory factory);
  static std::unique_ptr<znViewOutput> Create(znDoc* document, wxWindow* parent, int id);
};
