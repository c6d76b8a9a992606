// The base of every figure item: its display record, its classification codes and the
// operations the document, the views, the writer and the exporters ask of every item.
#pragma once

#include <cstdint>
#include <list>
#include <memory>

#include <wx/string.h>

#include "document/items/znDisplayProperties.h"
#include "document/items/znDisplayPropertyMask.h"
#include "document/items/znItemKinds.h"
#include "document/items/znItemVisitor.h"
#include "document/items/znSelectionMark.h"
#include "document/results/znResult.h"
#include "document/results/znResultSettings.h"
#include "engine/core/ZQReal.h"
#include "engine/simplify/SymExpression.h"
#include "geometry/numeric/s_vector.h"
#include "geometry/solver/gobject.h"

// The document's map from graph objects to the items bound to them.
class znItemLookup;

// The item classes, in the order in which they stack when a figure gives no drawing order.
enum class znItemClass : std::int32_t {
  point = 1,  // points and the multi-constraints
  polyline_collection = 2,
  label = 4,
  arc = 5,
  line_like = 6,
  constraint = 7,
  annotation = 8,
  measure = 9,
  closed_shape = 10,
  picture = 12,
  line_axis = 13,
  other = 99,
};

enum class znConstraintKind : std::int32_t { none = 0, plain = 1, valued = 2 };

// The coarse kind of an item's graph object (znItem::GetGeometryKind).
enum class znGeometryKind : std::int32_t { none = 0, circle = 1, line = 2, conic = 3, curve = 4 };

// Items are owned by the document's item set through shared pointers and referred to everywhere
// else by znItemHandle. Every operation but the pure ones has a harmless default, and a class
// overrides what it means.
class znItem {
 public:
  znItem();
  znItem(const znItem& other);
  znItem& operator=(const znItem&) = delete;
  virtual ~znItem();

  // Calls the visit of the item's own class with this item and its handle.
  virtual void Accept(znItemVisitor& visitor, const znItemHandle& self) = 0;
  // The class's kind in the kind list: the kind whose visit Accept calls, unless the class names
  // its own (QUIRELLE_ITEM_OWN_KIND); Item for a class outside the list. Is and As
  // (document/znItemCast.h) ask it.
  virtual znItemKind GetItemKind() const;
  virtual void SetDisplayProperties(const znDisplayProperties& properties);
  // Annotation classes keep some properties for the next item of their class.
  virtual void RememberDisplayProperties(const znDisplayProperties& properties);
  virtual znDisplayProperties* GetDisplayProperties();
  // 0 to 36: which category's defaults the item's unset properties come from.
  virtual int GetDisplayCategory() const = 0;
  virtual int GetDisplayMenuFlags() const;
  // What the item adds to and allows of its category's applicable properties.
  virtual void GetPropertyMasks(znDisplayPropertyMask& extra, znDisplayPropertyMask& allowed) const;
  virtual void Translate(const s_vector& delta, int movedCount, int reserved);
  virtual void TranslateFromTo(const s_point& from, const s_point& to, int movedCount,
                               int reserved);
  virtual void DragBy(const s_vector& delta, int movedCount, int reserved);
  virtual void DragFromTo(const s_point& from, const s_point& to, int movedCount, int reserved);
  virtual void Notify(int event);
  virtual znItemClass GetItemClass() const;
  // The layer the item stacks in when read without a drawing order.
  virtual int GetItemClassVariant() const;
  // The selection flag of the graph object; false without one.
  virtual bool IsSelected() const;
  virtual void GetParents(std::list<znItemHandle>& parents, const znItemLookup* lookup) const;
  virtual bool IsShownOnlyWhenSelected() const;
  // The visibility rule: visible property, graph object solved, present and visible by its
  // condition, then the parents' rule, then the selection rule.
  virtual bool IsShown(const znItemLookup* lookup, bool includeHidden) const;
  virtual bool IsShownWithAnyParent() const;
  virtual bool IsShownWithoutParents() const;
  virtual bool IsOrphaned() const;
  // Sets or clears the graph object's selection flag; nothing without one.
  virtual void SetSelected(bool selected);
  // Rebinds the item to a new graph object of its kind; the base refuses.
  virtual bool ReplaceGeometry(const gobject_ptr& object);
  virtual gobject_ptr GetGeometry() const;
  virtual bool GetNumericPosition(s_vector& at) const;
  virtual bool GetNumericCircle(s_vector& origin, s_vector& firstAxis, s_vector& secondAxis) const;
  virtual bool GetRange(ZQReal& first, ZQReal& second) const;
  virtual int GetResultCount() const;
  // Items with a result copy out their settings (the too-big flag refreshed) and answer true.
  virtual bool GetResultSettings(znResultSettings& settings);
  virtual bool SetResultSettings(const znResultSettings& settings);
  // A default result unless the item has results.
  virtual znResult GetResult(int index);
  virtual bool CanConvertToConstraint() const;
  // 0 symbolic, 1 real.
  virtual int GetResultMode() const;
  // The translated type name.
  virtual wxString GetTypeName() const = 0;
  virtual znConstraintKind GetConstraintKind() const;
  virtual bool IsListedInFormulas() const;
  virtual void SetListedInFormulas(bool listed);
  virtual bool IsAnnotation() const;
  virtual bool IsMeasure() const;
  // A constraint whose value the user let go of; false for every other item.
  virtual bool IsUnlocked() const;
  // Whether the item shows symbolic results: results held and the symbolic mode.
  virtual bool HasSymbolicResults() const;
  virtual bool CanConvertToMeasurement() const;
  virtual bool CanConvertToReal() const;
  virtual bool CanConvertToSymbolic() const;
  virtual void CopyDisplayPropertiesFrom(const std::shared_ptr<znItem>& source);
  virtual bool HasValue() const;
  virtual SymExpression GetValueExpression(int index) const;
  virtual bool IsEquivalentTo(const znItemHandle& other) const;
  // A point standing for the item; false when it has none.
  virtual bool FindAnchorPoint(s_point& anchor) const;
  // Whether a valued constraint has been freed (its value no longer imposed).
  virtual bool IsFreed() const;
  virtual void SetFreed(bool freed);

  // FindAnchorPoint, or the origin.
  s_point GetAnchorPoint() const;
  // Where the item was last clicked, in model coordinates.
  void SetClickPosition(const s_point& at) {
    clickPosition = at;
    hasClickPosition = true;
  }
  // The coarse kind of the graph object of the item behind the handle.
  static znGeometryKind GetGeometryKind(const znItemHandle& item);

  // -1 when not highlighted; 13 marks a constraint conflict.
  znSelectionMark<std::int32_t, -1> highlight;
  znDisplayProperties displayProperties;
  s_point position = s_point(0, 0);
  bool range_limited = false;
  bool force_shown = false;
  s_point clickPosition = s_point(0, 0);
  bool hasClickPosition = false;
  // A new label or result box whose first readable place is still to be chosen once its drawn
  // size is final; undo snapshots keep it, so a step restored before then is still placed.
  bool firstPlacePending = false;
};
