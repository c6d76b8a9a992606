// The owning list of an exported app's controls and read-outs and its passes.
#include "export/appmodel/UIElementList.h"

UIElement::~UIElement() = default;

UIElement* UIElementList::Append(std::unique_ptr<UIElement> element) {
  if (!element) return nullptr;
  elements_.push_back(std::move(element));
  return elements_.back().get();
}

void UIElementList::Clear() {
  // In list order, as they were made: a vector's own destruction would not promise it.
  for (auto& element : elements_) element.reset();
  elements_.clear();
}

void UIElementList::WriteJavaIncrement(const CEString& owner, CodeIndent& writer) {
  for (const auto& element : elements_) element->WriteJavaIncrement(owner, writer);
}

void UIElementList::CollectHandleObjects(std::vector<gobject_ptr>& handles) const {
  for (const auto& element : elements_) {
    if (element->kind != UIElement::kDragHandle) continue;
    gobject_ptr handle = element->HandleObject();
    if (handle) handles.push_back(handle);
  }
}
