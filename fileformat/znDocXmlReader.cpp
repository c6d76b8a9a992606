// The figure document reader's shared state: the item registry, the values and properties of the
// item being read, and what the read gathers for the document.
#include "fileformat/znDocXmlReader.h"

#include <algorithm>
#include <cassert>

#include "document/znDoc.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "fileformat/znDocXmlOutputIndex.h"

// Holds what element handlers gather while a document is parsed, and hands the engine and drawing
// orders to the document afterwards. The parser notes existing names, calls StartRead, lets the
// handlers run, and applies the two orders only after a good parse. RegisterItem is the hinge: it
// binds an id, makes the item current and resets the per-item properties, so settings for an item
// must follow its registration. Values, references and annotations wait in maps by name until a
// handler takes or clears them.
void znDocXmlReader::NoteExistingNames(bool fromDocument) {
  existingVariableNames_.clear();
  existingFunctionNames_.clear();
  if (!fromDocument || !document_) return;
  for (const auto& [name, variable] : document_->variables.records)
    existingVariableNames_.push_back(name);
  for (const auto& [name, function] : document_->functions.records)
    existingFunctionNames_.push_back(name);
}

// The two engine containers are cleared together, because one holds positions in the other.
// Dropping the output index makes the next Outputs() call build it from the document as it then
// stands. The noted names stay, as they are gathered before this call.
void znDocXmlReader::StartRead() {
  engineIndexes_.clear();
  engineIndexOf_.clear();
  outputs_.reset();
  status_ = kGood;
}

// Once made, the index is kept up to date by RegisterItem, which notes each newly registered item
// in it.
znDocXmlOutputIndex& znDocXmlReader::Outputs() {
  assert(document_);
  if (!outputs_) outputs_ = std::make_shared<znDocXmlOutputIndex>(*document_);
  return *outputs_;
}

void znDocXmlReader::ApplyEngineOrder() {
  // Lowest index first, so that each move lands where the file had the object.
  std::vector<std::pair<std::shared_ptr<znItem>, int>> order;
  // A negative index asks for no position, so that item is left out: indexes 3, -1 and 0 give the
  // moves 0, then 3.
  for (const auto& entry : engineIndexes_)
    if (entry.second >= 0) order.push_back(entry);
  // Stable, so that items with equal indexes keep the order of their registration.
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.second < b.second; });
  document_->SetObjectIndexes(order);
}

void znDocXmlReader::ApplyDrawOrder() {
  // With nothing keyed, the document's present drawing order is left alone.
  if (drawOrder_.empty()) return;
  // Ranks keep the keys' order and their sign: what the read did not key counts as 0, between
  // the items without a draw index and those with one.
  std::size_t negative = 0;
  for (const auto& entry : drawOrder_)
    if (entry.first.first < 0) ++negative;
  std::unordered_map<const znItem*, std::int64_t> ranks;
  // The map runs in ascending key order. Keys -7, -3, 0 and 5 hold two negatives, so ranks start
  // at -2 and become -2, -1, 1 and 2; 0 is skipped because it belongs to unkeyed items.
  std::int64_t rank = -static_cast<std::int64_t>(negative);
  for (const auto& [key, item] : drawOrder_) {
    if (rank == 0) ++rank;
    ranks[item.get()] = rank++;
  }
  document_->SetDrawOrder(ranks);
}

void znDocXmlReader::RegisterItem(const std::wstring& id, const std::shared_ptr<znItem>& item,
                                  int engineIndex) {
  itemIds_[id] = item;
  if (item) {
    // The position stored is the size before the append below, which is where the new entry lands.
    const auto [known, added] = engineIndexOf_.emplace(item.get(), engineIndexes_.size());
    if (added) {
      engineIndexes_.emplace_back(item, engineIndex);
      // Ties in priority follow the text, also for an item an earlier element made, so that
      // writing what was read gives the text's order back.
      if (document_ && document_->itemSet) document_->itemSet->Renew(item);
      if (outputs_) outputs_->Note(item);
    } else
      engineIndexes_[known->second].second = engineIndex;
  }
  // An empty item also gets here, so no item is current until a later registration. The resets
  // keep one item's properties and result settings from reaching the next.
  lastItem_ = item;
  currentProperties_ = blankProperties_;
  resultSettingsPending_ = false;
}

void znDocXmlReader::SetDrawIndex(int drawIndex, const std::shared_ptr<znItem>& item) {
  if (!item) return;
  // Without an index the key is the negated class: class 12 gives -12 and sorts before class 3
  // with -3.
  const int key = drawIndex != -1 ? drawIndex : -static_cast<int>(item->GetItemClass());
  const auto known = drawKeyOfItem_.find(item.get());
  // The old key must go first, or the item would stand in the order twice.
  if (known != drawKeyOfItem_.end()) drawOrder_.erase(known->second);
  const std::pair<int, std::uint64_t> entry(key, drawSequence_++);
  drawOrder_[entry] = item;
  drawKeyOfItem_[item.get()] = entry;
}

void znDocXmlReader::SetLastItemDrawIndex(int drawIndex) {
  SetDrawIndex(drawIndex, lastItem_.lock());
}

// The registry does not keep items alive: one that has since been destroyed gives null, just like
// an unknown id.
std::shared_ptr<znItem> znDocXmlReader::FindItemById(const std::wstring& id) const {
  const auto found = itemIds_.find(id);
  return found == itemIds_.end() ? nullptr : found->second.lock();
}

// An unrecognised kind is taken as a plain segment; "arc" counts as a curve.
void znDocXmlReader::AddPolygonSegment(const znItemHandle& first, const znItemHandle& second,
                                       const znItemHandle& segment, const std::wstring& kind) {
  const int code = kind == L"curve" || kind == L"arc"
                       ? kCurveSegment
                       : (kind == L"ngon" ? kRegularPolygonSide : kPlainSegment);
  polygonSegments_.push_back(PolygonSegment{first, second, segment, code});
}

void znDocXmlReader::AddReference(const std::wstring& key, const std::wstring& text) {
  references_[key].push_back(text);
}

int znDocXmlReader::CountReferences(const std::wstring& key) const {
  const auto found = references_.find(key);
  return found == references_.end() ? 0 : static_cast<int>(found->second.size());
}

// A stored text may itself be empty, so only CountReferences tells it from a missing one.
std::wstring znDocXmlReader::GetReference(const std::wstring& key, int position) const {
  const auto found = references_.find(key);
  if (found == references_.end() || position < 0 ||
      static_cast<std::size_t>(position) >= found->second.size())
    return std::wstring();
  return found->second[static_cast<std::size_t>(position)];
}

void znDocXmlReader::RemoveReferences(const std::wstring& key) {
  references_.erase(key);
}

znItemHandle znDocXmlReader::FindLabelOfParent() const {
  if (!document_ || CountReferences(znDocXml::kParentReference) != 1) return znItemHandle();
  const auto parent = FindItemById(GetReference(znDocXml::kParentReference, 0));
  return parent ? document_->FindLabelForPoint(parent) : znItemHandle();
}

znDisplayProperties znDocXmlReader::GetCategoryDefaults(int category) const {
  if (category < 0 || category >= znDisplayProperties::kCategories) return znDisplayProperties();
  return categoryDefaults_[static_cast<std::size_t>(category)];
}

void znDocXmlReader::SetCategoryDefaults(int category, const znDisplayProperties& properties) {
  if (category < 0 || category >= znDisplayProperties::kCategories) return;
  categoryDefaults_[static_cast<std::size_t>(category)] = properties;
}

// The flag alone says whether the settings count; RegisterItem lowers it and leaves the old record
// in place.
void znDocXmlReader::SetPendingResultSettings(const znResultSettings& settings) {
  pendingResultSettings_ = settings;
  resultSettingsPending_ = true;
}

void znDocXmlReader::SetExpression(const std::wstring& name, const SymExpression& value) {
  expressions_[name] = value;
}

// The two lookups are independent, so either half can be filled alone.
std::pair<SymExpression, SymExpression> znDocXmlReader::GetValueExpressions(
    const std::wstring& name) const {
  std::pair<SymExpression, SymExpression> values;
  if (const auto found = expressions_.find(name); found != expressions_.end())
    values.first = found->second;
  const auto degrees = expressions_.find(name + znDocXml::kInDegreesSuffix);
  if (degrees != expressions_.end()) values.second = degrees->second;
  return values;
}

SymExpression znDocXmlReader::GetValueExpression(const std::wstring& name) const {
  return GetValueExpressions(name).first;
}

void znDocXmlReader::SetAnnotation(const std::wstring& name, const MUIObjectPtr& layout) {
  annotationLayouts_[name] = layout;
}

void znDocXmlReader::SetAnnotationAngleMode(const std::wstring& name, int angleMode) {
  annotationAngleModes_[name] = angleMode;
}

// On false both outputs are untouched. An angle mode recorded without a layout is not reported,
// and a layout without a mode leaves the caller's angleMode, which should therefore be set
// beforehand.
bool znDocXmlReader::GetAnnotation(const std::wstring& name, MUIObjectPtr& layout,
                                   int& angleMode) const {
  const auto found = annotationLayouts_.find(name);
  if (found == annotationLayouts_.end()) return false;
  layout = found->second;
  if (const auto mode = annotationAngleModes_.find(name); mode != annotationAngleModes_.end())
    angleMode = mode->second;
  return true;
}

// Compares whole names exactly, including case.
bool znDocXmlReader::IsExistingVariableName(const std::wstring& name) const {
  return std::find(existingVariableNames_.begin(), existingVariableNames_.end(), name) !=
         existingVariableNames_.end();
}

bool znDocXmlReader::IsExistingFunctionName(const std::wstring& name) const {
  return std::find(existingFunctionNames_.begin(), existingFunctionNames_.end(), name) !=
         existingFunctionNames_.end();
}
