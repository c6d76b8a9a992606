// The process-wide table of the interaction modes' cursors, loaded from the resource images.
#pragma once

#include <memory>
#include <unordered_map>

#include <wx/cursor.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class znCursorTable {
 public:
  // Cursor ids.
  enum : int {
    kDragGeometry = 0,
    kDragGrid = 1,
    kEdit = 2,
    kEditSymbolic = 3,
    kExpression = 4,
    kPicture = 5,
    kPlot = 6,
    kScaleSelect = 7,
    kTable = 8,
    kText = 9,
    kZoomSelect = 10,
    kCopyMarquee = 11,
    kHideShow = 12,
  };

  // Built with all its images on first use.
  static znCursorTable* Get();
  static void Free();

  // The cursor stored under `id`, else the standard arrow.
  const wxCursor* GetCursor(int id) const;
  // An image that does not load stores nothing: the id keeps the arrow.
  bool LoadCursor(int id, const wxString& path, int hotSpotX, int hotSpotY);
  // The hot spot inside an image of that size; a negative coordinate means the middle.
  static wxPoint ClampHotSpot(const wxSize& image, int x, int y);

 private:
  znCursorTable() = default;
  void LoadAll();

  std::unordered_map<int, std::unique_ptr<wxCursor>> cursors_;
};
