// The owning list of an exported app's controls and read-outs and its passes.
#include "export/appmodel/UIElementList.h"

#include "engine/nodes/RValue.h"

namespace {

CEString JavaText(const SymScalar& value) {
  return value.Node() ? value.Node()->PrintJava(1) : CEString();
}

CEString LinearText(const SymScalar& value) {
  return value.Node() ? value.Node()->PrintLinear(15) : CEString();
}

}  // namespace

UIElement::~UIElement() = default;

ScalarUIElement::ScalarUIElement(const SymScalar& value) : UIElement(kScalar), variable(value) {
  label = LinearText(variable);
  identifier = L"UI" + DefaultProgramName();
}

CEString ScalarUIElement::ProgramName() const {
  return DefaultProgramName();
}

CEString ScalarUIElement::DefaultProgramName() const {
  return JavaText(variable);
}

OutputScalarUIElement::OutputScalarUIElement(const SymScalar& value) : ScalarUIElement(value) {
  identifier = L"UIOUT" + DefaultProgramName();
}

VectorUIElement::VectorUIElement(const SymVector& value) : UIElement(kVector), vector(value) {
  label = LinearText(vector.GetX()) + L", " + LinearText(vector.GetY());
  identifier = L"UIvec" + XProgramName() + L"_" + YProgramName();
}

CEString VectorUIElement::XProgramName() const {
  return JavaText(vector.GetX());
}

CEString VectorUIElement::YProgramName() const {
  return JavaText(vector.GetY());
}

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
