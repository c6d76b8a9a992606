// The figure document reader: the shared state of its handlers and the read operations.
#include "fileformat/znDocXmlParser.h"

#include <algorithm>

#include "document/znDoc.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "fileformat/znDocVariablePrescan.h"
#include "fileformat/znDocXmlElementTable.h"

znDocXmlParser::znDocXmlParser(znDoc* document, int mode) : document_(document), mode_(mode) {
  for (const znDocXmlElementTable::Entry& entry : znDocXmlElementTable::Entries())
    RegisterHandler(entry.name, entry.make(*this));
}

znDocXmlParser::~znDocXmlParser() = default;

bool znDocXmlParser::ReadFile(const std::filesystem::path& path) {
  existingVariableNames_.clear();
  existingFunctionNames_.clear();
  return Read(nullptr, 0, &path);
}

bool znDocXmlParser::ReadBuffer(const void* bytes, std::size_t count) {
  existingVariableNames_.clear();
  existingFunctionNames_.clear();
  if (document_) {
    for (const auto& [name, variable] : document_->variables.records)
      existingVariableNames_.push_back(name);
    for (const auto& [name, function] : document_->functions.records)
      existingFunctionNames_.push_back(name);
  }
  return Read(bytes, count, nullptr);
}

bool znDocXmlParser::Read(const void* bytes, std::size_t count, const std::filesystem::path* path) {
  if (!document_) {
    status_ = kNoDocument;
    return false;
  }
  engineIndexes_.clear();
  engineIndexOf_.clear();
  status_ = kGood;
  // A figure's variables come after its items: they are known before the first item is built.
  if (mode_ == kLoad && document_->GetEngine()) {
    znDocVariablePrescan prescan;
    if (path ? prescan.ScanFile(*path) : prescan.ScanBuffer(bytes, count))
      prescan.Register(*document_->GetEngine());
  }
  // The results read come back as they were written: the solves of the read's adds must not
  // derive them again. Those read without a value are evaluated once the read is over.
  struct ResultsHeld {
    explicit ResultsHeld(znDoc& held) : document(held), was(held.resultsSuspended) {
      document.resultsSuspended = true;
    }
    ~ResultsHeld() {
      document.resultsSuspended = was;
      if (!was) document.UpdateSymbolicResults(false);
    }
    znDoc& document;
    bool was;
  } held(*document_);
  const bool parsed = path ? ParseFile(*path) : ParseBuffer(bytes, count);
  if (!parsed) {
    if (status_ == kGood) status_ = kMalformed;
    return false;
  }
  if (status_ != kGood) return false;
  ApplyEngineOrder();
  ApplyDrawOrder();
  return true;
}

void znDocXmlParser::ApplyEngineOrder() {
  // Lowest index first, so that each move lands where the file had the object.
  std::vector<std::pair<std::shared_ptr<znItem>, int>> order;
  for (const auto& entry : engineIndexes_)
    if (entry.second >= 0) order.push_back(entry);
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.second < b.second; });
  document_->SetObjectIndexes(order);
}

void znDocXmlParser::ApplyDrawOrder() {
  if (drawOrder_.empty()) return;
  // Ranks keep the keys' order and their sign: what the read did not key counts as 0, between
  // the items without a draw index and those with one.
  std::size_t negative = 0;
  for (const auto& entry : drawOrder_)
    if (entry.first.first < 0) ++negative;
  std::unordered_map<const znItem*, std::int64_t> ranks;
  std::int64_t rank = -static_cast<std::int64_t>(negative);
  for (const auto& [key, item] : drawOrder_) {
    if (rank == 0) ++rank;
    ranks[item.get()] = rank++;
  }
  document_->SetDrawOrder(ranks);
}

void znDocXmlParser::RegisterItem(const std::wstring& id, const std::shared_ptr<znItem>& item,
                                  int engineIndex) {
  itemIds_[id] = item;
  if (item) {
    const auto [known, added] = engineIndexOf_.emplace(item.get(), engineIndexes_.size());
    if (added)
      engineIndexes_.emplace_back(item, engineIndex);
    else
      engineIndexes_[known->second].second = engineIndex;
  }
  lastItem_ = item;
  currentProperties_ = znDisplayProperties();
  resultSettingsPending_ = false;
}

void znDocXmlParser::SetDrawIndex(int drawIndex, const std::shared_ptr<znItem>& item) {
  if (!item) return;
  const int key = drawIndex != -1 ? drawIndex : -static_cast<int>(item->GetItemClass());
  const auto known = drawKeyOfItem_.find(item.get());
  if (known != drawKeyOfItem_.end()) drawOrder_.erase(known->second);
  const std::pair<int, std::uint64_t> entry(key, drawSequence_++);
  drawOrder_[entry] = item;
  drawKeyOfItem_[item.get()] = entry;
}

void znDocXmlParser::SetLastItemDrawIndex(int drawIndex) {
  SetDrawIndex(drawIndex, lastItem_.lock());
}

std::shared_ptr<znItem> znDocXmlParser::FindItemById(const std::wstring& id) const {
  const auto found = itemIds_.find(id);
  return found == itemIds_.end() ? nullptr : found->second.lock();
}

void znDocXmlParser::AddPolygonSegment(const znItemHandle& first, const znItemHandle& second,
                                       const znItemHandle& segment, const std::wstring& kind) {
  const int code = kind == L"curve" || kind == L"arc"
                       ? kCurveSegment
                       : (kind == L"ngon" ? kRegularPolygonSide : kPlainSegment);
  polygonSegments_.push_back(PolygonSegment{first, second, segment, code});
}

void znDocXmlParser::AddReference(const std::wstring& key, const std::wstring& text) {
  references_[key].push_back(text);
}

int znDocXmlParser::CountReferences(const std::wstring& key) const {
  const auto found = references_.find(key);
  return found == references_.end() ? 0 : static_cast<int>(found->second.size());
}

std::wstring znDocXmlParser::GetReference(const std::wstring& key, int position) const {
  const auto found = references_.find(key);
  if (found == references_.end() || position < 0 ||
      static_cast<std::size_t>(position) >= found->second.size())
    return std::wstring();
  return found->second[static_cast<std::size_t>(position)];
}

void znDocXmlParser::RemoveReferences(const std::wstring& key) {
  references_.erase(key);
}

znItemHandle znDocXmlParser::FindLabelOfParent() const {
  if (!document_ || CountReferences(znDocXml::kParentReference) != 1) return znItemHandle();
  const auto parent = FindItemById(GetReference(znDocXml::kParentReference, 0));
  return parent ? document_->FindLabelForPoint(parent) : znItemHandle();
}

znDisplayProperties znDocXmlParser::GetCategoryDefaults(int category) const {
  if (category < 0 || category >= znDisplayProperties::kCategories) return znDisplayProperties();
  return categoryDefaults_[static_cast<std::size_t>(category)];
}

void znDocXmlParser::SetCategoryDefaults(int category, const znDisplayProperties& properties) {
  if (category < 0 || category >= znDisplayProperties::kCategories) return;
  categoryDefaults_[static_cast<std::size_t>(category)] = properties;
}

void znDocXmlParser::SetPendingResultSettings(const znResultSettings& settings) {
  pendingResultSettings_ = settings;
  resultSettingsPending_ = true;
}

void znDocXmlParser::SetExpression(const std::wstring& name, const SymExpression& value) {
  expressions_[name] = value;
}

std::pair<SymExpression, SymExpression> znDocXmlParser::GetValueExpressions(
    const std::wstring& name) const {
  std::pair<SymExpression, SymExpression> values;
  if (const auto found = expressions_.find(name); found != expressions_.end())
    values.first = found->second;
  const auto degrees = expressions_.find(name + znDocXml::kInDegreesSuffix);
  if (degrees != expressions_.end()) values.second = degrees->second;
  return values;
}

SymExpression znDocXmlParser::GetValueExpression(const std::wstring& name) const {
  return GetValueExpressions(name).first;
}

void znDocXmlParser::SetAnnotation(const std::wstring& name, const MUIObjectPtr& layout) {
  annotationLayouts_[name] = layout;
}

void znDocXmlParser::SetAnnotationAngleMode(const std::wstring& name, int angleMode) {
  annotationAngleModes_[name] = angleMode;
}

bool znDocXmlParser::GetAnnotation(const std::wstring& name, MUIObjectPtr& layout,
                                   int& angleMode) const {
  const auto found = annotationLayouts_.find(name);
  if (found == annotationLayouts_.end()) return false;
  layout = found->second;
  if (const auto mode = annotationAngleModes_.find(name); mode != annotationAngleModes_.end())
    angleMode = mode->second;
  return true;
}

bool znDocXmlParser::IsExistingVariableName(const std::wstring& name) const {
  return std::find(existingVariableNames_.begin(), existingVariableNames_.end(), name) !=
         existingVariableNames_.end();
}

bool znDocXmlParser::IsExistingFunctionName(const std::wstring& name) const {
  return std::find(existingFunctionNames_.begin(), existingFunctionNames_.end(), name) !=
         existingFunctionNames_.end();
}
