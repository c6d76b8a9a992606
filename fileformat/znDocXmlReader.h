// What the figure document reader's element handlers build on: the state they share while a
// document streams past, and the services they read and fill it through.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "document/items/znDisplayProperties.h"
#include "document/items/znItem.h"
#include "document/items/znItemVisitor.h"
#include "document/results/znResultSettings.h"
#include "document/znExportVariableSettings.h"
#include "engine/layout/MUIObject.h"
#include "engine/simplify/SymExpression.h"
#include "fileformat/xml/znXMLParser.h"

class znDoc;
class znDocXmlOutputIndex;

// The handlers know the reader only through this base, so that the reader, which knows every
// handler, sits above them. It holds one read's state and nothing of how a read runs.
class znDocXmlReader : public znXMLParser {
 public:
  enum Mode : int { kLoad = 0, kMerge = 1 };
  enum Status : int {
    kGood = 0,
    kMalformed = 1,
    // Merge mode only: the input is a graph document and the target a geometry document.
    kGraphIntoGeometry = 2,
    kGeometryIntoGraph = 3,
    kNoDocument = 4,
  };

  // Segment kinds of the pending polygon sides.
  enum SegmentKind : int { kPlainSegment = 0, kCurveSegment = 1, kRegularPolygonSide = 2 };
  struct PolygonSegment {
    znItemHandle first;
    znItemHandle second;
    znItemHandle segment;
    int kind = kPlainSegment;
  };

  znDoc* GetDocument() const { return document_; }
  int GetMode() const { return mode_; }
  // A picture's key names a picture of this run only in a snapshot or a paste of this run; a
  // file's keys are never looked up, as another run's key may name another picture here.
  bool picturesByKey = false;
  int GetStatus() const { return status_; }
  void SetStatus(int status) { status_ = status; }

  // Item registry. An empty item starts an element whose item comes at its end tag.
  void RegisterItem(const std::wstring& id, const std::shared_ptr<znItem>& item, int engineIndex);
  // -1 stands for the item's own class order, below every item with an index of 0 or more.
  // Items with equal keys keep the order in which they were read.
  void SetDrawIndex(int drawIndex, const std::shared_ptr<znItem>& item);
  void SetLastItemDrawIndex(int drawIndex);
  // An id never registered finds nothing and enters nothing.
  std::shared_ptr<znItem> FindItemById(const std::wstring& id) const;
  znItemHandle GetLastItem() const { return lastItem_; }
  // No item is current: property elements that follow reach none.
  void ClearLastItem() { lastItem_.reset(); }
  void AddPolygonSegment(const znItemHandle& first, const znItemHandle& second,
                         const znItemHandle& segment, const std::wstring& kind);
  const std::vector<PolygonSegment>& GetPolygonSegments() const { return polygonSegments_; }
  void ClearPolygonSegments() { polygonSegments_.clear(); }

  // References gathered from the children of the item being read, a list of texts per key.
  void AddReference(const std::wstring& key, const std::wstring& text);
  int CountReferences(const std::wstring& key) const;
  // Empty when the position is not below the count.
  std::wstring GetReference(const std::wstring& key, int position) const;
  void RemoveReferences(const std::wstring& key);
  void ClearReferences() { references_.clear(); }
  // The label of the one "parent" item; empty unless exactly one is held.
  znItemHandle FindLabelOfParent() const;

  // Display properties of the item being read, and the per-category defaults of "settings".
  znDisplayProperties& CurrentProperties() { return currentProperties_; }
  void SetCurrentProperties(const znDisplayProperties& properties) {
    currentProperties_ = properties;
  }
  // A fresh record above the last category.
  znDisplayProperties GetCategoryDefaults(int category) const;
  // A category outside 0 to 36 is ignored.
  void SetCategoryDefaults(int category, const znDisplayProperties& properties);

  void SetPendingResultSettings(const znResultSettings& settings);
  znResultSettings GetPendingResultSettings() const { return pendingResultSettings_; }
  bool AreResultSettingsPending() const { return resultSettingsPending_; }

  // Values and their typeset forms, by name.
  void SetExpression(const std::wstring& name, const SymExpression& value);
  bool HasExpression(const std::wstring& name) const { return expressions_.count(name) != 0; }
  void ClearExpressions() {
    expressions_.clear();
    writtenEquations_.clear();
  }
  // An equation holding a real as written, beside its normalised value under the same name.
  void SetWrittenEquation(const std::wstring& name, const SymExpression& value) {
    writtenEquations_[name] = value;
  }
  SymExpression GetWrittenEquation(const std::wstring& name) const {
    const auto found = writtenEquations_.find(name);
    return found == writtenEquations_.end() ? SymExpression() : found->second;
  }
  // The value under the name and the one under the name followed by "_in_degrees"; a missing
  // one is empty.
  std::pair<SymExpression, SymExpression> GetValueExpressions(const std::wstring& name) const;
  SymExpression GetValueExpression(const std::wstring& name) const;
  void SetAnnotation(const std::wstring& name, const MUIObjectPtr& layout);
  void ClearAnnotations() {
    annotationLayouts_.clear();
    annotationAngleModes_.clear();
  }
  void SetAnnotationAngleMode(const std::wstring& name, int angleMode);
  // False when no annotation of the name was read; the angle mode is written only when one was
  // recorded.
  bool GetAnnotation(const std::wstring& name, MUIObjectPtr& layout, int& angleMode) const;

  // The user-function applications that replace a graph's components, by part text ("EQX",
  // "EQY"); emptied at each graph's start. A missing part is empty.
  void SetGenericPart(const std::wstring& part, const SymExpression& application) {
    genericParts_[part] = application;
  }
  SymExpression GetGenericPart(const std::wstring& part) const {
    const auto found = genericParts_.find(part);
    return found == genericParts_.end() ? SymExpression() : found->second;
  }
  void ClearGenericParts() { genericParts_.clear(); }

  // The numeric values of a function variable's further symbols, by name; emptied at each
  // function variable's start.
  std::map<std::wstring, ZQReal>& FunctionComponents() { return functionComponents_; }

  // Names the target document already held before a buffer read; never any after a file read.
  bool IsExistingVariableName(const std::wstring& name) const;
  bool IsExistingFunctionName(const std::wstring& name) const;

  // Elements that built nothing (missing parents, unusable values, kinds not rebuilt), counted
  // by element name, so that the caller can tell the user what the figure lost.
  void CountDropped(const std::wstring& element) { ++dropped_[element]; }
  const std::map<std::wstring, int>& GetDroppedCounts() const { return dropped_; }

  // The exported variables of the app or HTML settings being read, each with whether it is an
  // output.
  std::vector<std::pair<znExportVariableSettings, bool>>& PendingExports() {
    return pendingExports_;
  }

  // The document's outputs by name, made at the first call of a read; the document must be set.
  znDocXmlOutputIndex& Outputs();

  // The read's engine order and drawing keys, as they stand.
  const std::vector<std::pair<std::shared_ptr<znItem>, int>>& EngineIndexes() const {
    return engineIndexes_;
  }
  int CountDrawKeys() const { return static_cast<int>(drawKeyOfItem_.size()); }

 protected:
  // The document is not owned and may be null.
  znDocXmlReader(znDoc* document, int mode) : document_(document), mode_(mode) {}

  // The names the document holds are noted before a buffer read, and none before a file read.
  void NoteExistingNames(bool fromDocument);
  // A read starts good, without the engine order of an earlier one.
  void StartRead();
  // What the read gathered goes to the document once the whole input was read.
  void ApplyEngineOrder();
  void ApplyDrawOrder();

 private:
  znDoc* document_;
  int status_ = kGood;
  std::unordered_map<std::wstring, znItemHandle> itemIds_;
  // Key, then the sequence in which the key was given, so that equal keys keep read order.
  std::map<std::pair<int, std::uint64_t>, std::shared_ptr<znItem>> drawOrder_;
  std::unordered_map<const znItem*, std::pair<int, std::uint64_t>> drawKeyOfItem_;
  std::uint64_t drawSequence_ = 0;
  znItemHandle lastItem_;
  znDisplayProperties currentProperties_;
  // What each item element starts from: copied, its pens, brushes and fonts are shared, not made
  // again per element.
  const znDisplayProperties blankProperties_;
  std::array<znDisplayProperties, znDisplayProperties::kCategories> categoryDefaults_;
  znResultSettings pendingResultSettings_;
  bool resultSettingsPending_ = false;
  // In the order of registration; a second registration of an item replaces its entry.
  std::vector<std::pair<std::shared_ptr<znItem>, int>> engineIndexes_;
  std::unordered_map<const znItem*, std::size_t> engineIndexOf_;
  std::unordered_map<std::wstring, SymExpression> expressions_;
  std::unordered_map<std::wstring, SymExpression> writtenEquations_;
  std::unordered_map<std::wstring, MUIObjectPtr> annotationLayouts_;
  std::unordered_map<std::wstring, int> annotationAngleModes_;
  std::map<std::wstring, std::vector<std::wstring>> references_;
  int mode_;
  std::vector<std::wstring> existingVariableNames_;
  std::vector<std::wstring> existingFunctionNames_;
  std::vector<PolygonSegment> polygonSegments_;
  std::map<std::wstring, int> dropped_;
  std::map<std::wstring, SymExpression> genericParts_;
  std::map<std::wstring, ZQReal> functionComponents_;
  std::vector<std::pair<znExportVariableSettings, bool>> pendingExports_;
  std::shared_ptr<znDocXmlOutputIndex> outputs_;
};
