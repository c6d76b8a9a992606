// The app export grid's own input rows: a user function with its text-box kind, and a drag
// handle that is either one draggable point or its two coordinate rows.
#pragma once

#include <wx/propgrid/props.h>

#include "document/znExportVariableSettings.h"
#include "export/dialogs/znExportGridRows.h"

namespace znExportCodes {
constexpr int kFunctionTextBox = 5;
constexpr int kFunctionMultiline = 6;
wxPGChoices FunctionKinds();
}  // namespace znExportCodes

class znInputFunctionPGProperty : public wxPGProperty {
 public:
  znInputFunctionPGProperty(const wxString& label, const wxString& name,
                            const znExportVariableSettings& record, int index);
  int GetIndex() const { return index_; }
  wxString ValueToString(wxVariant& value, int flags = 0) const override;

 private:
  int index_;
};

class znDragHandlePGProperty;

// The "Draggable" check box: unticked shows the two coordinate rows.
class znDragHandleSplitPGProperty : public wxBoolProperty {
 public:
  znDragHandleSplitPGProperty(znDragHandlePGProperty* owner, bool value);
  void OnSetValue() override;
  void SetOwner(znDragHandlePGProperty* owner) { owner_ = owner; }

 private:
  znDragHandlePGProperty* owner_;
};

class znDragHandlePGProperty : public wxPGProperty {
 public:
  znDragHandlePGProperty(const wxString& label, ZQReal pointSize, const gobject_ptr& point,
                         bool split, const wxString& xLabel, const znExportVariableSettings& x,
                         int xIndex, const wxString& yLabel, const znExportVariableSettings& y,
                         int yIndex);
  void SetSplit(bool split);
  void UpdateSplit();
  bool IsSplit() const;
  znInputVarPGProperty* GetXRow() const { return xRow_; }
  znInputVarPGProperty* GetYRow() const { return yRow_; }
  ZQReal GetPointSize() const { return pointSize_; }
  const gobject_ptr& GetPoint() const { return point_; }
  wxString ValueToString(wxVariant& value, int flags = 0) const override;

 private:
  ZQReal pointSize_;
  gobject_ptr point_;
  znDragHandleSplitPGProperty* draggable_;
  znInputVarPGProperty* xRow_;
  znInputVarPGProperty* yRow_;
};
