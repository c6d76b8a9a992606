// The hidden table windows behind the figure's table boxes: each box's data gets one, made at
// its first drawing, refilled when the data or its record changed and let go with the data.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "dialogs/znTable.h"
#include "document/items/znPlotData.h"

class znTableWindows {
 public:
  znTableWindows() = default;
  znTableWindows(const znTableWindows&) = delete;
  znTableWindows& operator=(const znTableWindows&) = delete;
  ~znTableWindows();

  // The grid over the data, made or refilled as needed; null without data.
  znTable* WindowFor(const std::shared_ptr<znPlotData>& data,
                     const znTableDisplayProperties& properties);
  // The windows kept, after those of data no box holds any more are let go.
  std::size_t WindowCount();

 private:
  // What a grid was filled from: a change of any of it refills the grid.
  struct Built {
    wxString variable;
    double minimum = 0, maximum = 0;
    std::int32_t rows = 0, scrollX = 0, scrollY = 0;
    std::map<std::int32_t, std::int32_t> columnWidths, rowHeights;
    std::vector<std::pair<wxString, const void*>> results;
    std::size_t variableUpdates = 0;
    bool operator==(const Built&) const = default;
  };
  struct Slot {
    std::weak_ptr<znPlotData> data;
    znTableFrame* frame = nullptr;
    znTableDisplayProperties properties;
    Built built;
  };
  static Built BuiltFrom(const znPlotData& data);
  void Prune();

  std::vector<Slot> slots_;
};
