// The readers of a table box: the box with its rows and scroll position, its columns and row
// heights, and its table properties.
#pragma once

#include <string>

#include "fileformat/DXH_ResultBox.h"

// A box over a variable the figure lacks, or with a rectangle that does not read, builds nothing
// and is counted as dropped; its children then change nothing. At its end, widths stored for
// columns it does not have are forgotten.
class DXH_Table : public DXH_ResultBox {
 public:
  using DXH_ResultBox::DXH_ResultBox;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
  void EndElement(const std::wstring& name, std::wstring text) override;
};

// A column naming no output is counted as dropped, and the columns after it close up, while the
// widths stay keyed by the written index. A column takes its output's latest value (its original
// one while it has none), rewritten against the figure's variables and functions.
class DXH_TableColumn : public DXH_ResultBox {
 public:
  using DXH_ResultBox::DXH_ResultBox;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
};

// Only the height of a row below the table's row count is kept.
class DXH_TableRow : public DXH_ResultBox {
 public:
  using DXH_ResultBox::DXH_ResultBox;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
};

// Starts from the table category's defaults; the rows and range stay the table's own.
class DXH_TableProperties : public DXH_ResultBox {
 public:
  using DXH_ResultBox::DXH_ResultBox;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
};
