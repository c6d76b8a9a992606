// The readers of a plot box: the box with its view, its layers, and its plot properties with the
// ten layer slots.
#pragma once

#include <string>

#include "document/items/znPlotDisplayProperties.h"
#include "fileformat/DXH_ResultBox.h"

// A box over a variable the figure lacks, or with a rectangle that does not read, builds nothing
// and is counted as dropped; its children then change nothing.
class DXH_Plot : public DXH_ResultBox {
 public:
  using DXH_ResultBox::DXH_ResultBox;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
};

// A layer naming no output is counted as dropped; the others keep their order.
class DXH_PlotLayer : public DXH_ResultBox {
 public:
  using DXH_ResultBox::DXH_ResultBox;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
};

// Starts from the plot category's defaults; the slots its children give are set at its end.
class DXH_PlotProperties : public DXH_ResultBox {
 public:
  using DXH_ResultBox::DXH_ResultBox;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
  void EndElement(const std::wstring& name, std::wstring text) override;

 private:
  znPlotDisplayProperties record_;
};

// Keeps its slot's three texts for the enclosing plot properties, under its id as written.
class DXH_PlotLayerProperties : public DXH_ResultBox {
 public:
  using DXH_ResultBox::DXH_ResultBox;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
};
