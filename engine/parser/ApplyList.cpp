// The content MathML builder of "list" and "odelist": lists, assumptions and intermediate
// variables.
#include "engine/parser/ApplyList.h"

#include <vector>

#include "engine/core/ZQReal.h"
#include "engine/nodes/ListRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RVExpressionWithAssumptions.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/simplify/SymExpressionKinds.h"

namespace {

// The parts of a value: a scalar gives itself, a vector or a point its x and y.
std::vector<SymScalar> Items(const SymExpression& value) {
  std::vector<SymScalar> items;
  if (value.IsEmpty()) return items;
  if (value.HoldsScalar()) {
    items.push_back(value.Object()->AsScalar());
    return items;
  }
  SymScalar x, y;
  if (value.Object()->Components(x, y)) items = {x, y};
  return items;
}

// One item gives the scalar, two or more the Cartesian vector of the first two (through the
// registered maker), none an empty value.
SymExpression FromItems(const std::vector<SymScalar>& items) {
  if (items.empty()) return SymExpression();
  if (items.size() == 1) return SymExpression(items[0]);
  const SymExpressionMaker maker = SymExpressionKinds::MakerOf(SymExpressionKind::Vector);
  if (!maker) return SymExpression();
  return SymExpression(maker(items[0], items[1]));
}

bool IsListKind(const SymScalar& s, NodeKind kind) {
  return s.Node() && s.Node()->TypeCode() == CodeOf(kind);
}

RVIntermediateVariable* AsIntermediate(SymScalar& s) {
  return IsListKind(s, NodeKind::IntermediateVariable)
             ? static_cast<RVIntermediateVariable*>(s.Node())
             : nullptr;
}

// The plain variable that stands for a definition where it was read by its name.
SymScalar PlainNameOf(const RVIntermediateVariable& definition) {
  return SymScalar(definition.NameVariable().AsString(15), ZQReal(0.0), false);
}

}  // namespace

SymExpression ApplyList::Build() const {
  const std::int32_t n = ChildCount();
  if (n <= 1) {
    if (odeList_) return SymExpression(SymScalar(new ODEListRValue(), ZQReal(0)));
    return SymExpression(SymScalar(new ListRValue(), ZQReal(0)));
  }
  const SymScalar second = ScalarChild(1);

  if (second.ContainsType(CodeOf(NodeKind::Assumption)) ||
      second.ContainsType(CodeOf(NodeKind::Inequality))) {
    SymScalarList assumptions;
    for (std::int32_t i = 1; i < n; ++i) assumptions.Append(ScalarChild(i));
    std::vector<SymScalar> items = Items(Child(0));
    for (SymScalar& item : items)
      item = SymScalar(new RVExpressionWithAssumptions(item, assumptions));
    return FromItems(items);
  }

  if (IsListKind(second, NodeKind::IntermediateVariable)) {
    std::vector<SymScalar> definitions;
    for (std::int32_t i = 1; i < n; ++i) definitions.push_back(ScalarChild(i));
    const std::size_t count = definitions.size();
    // reaches[i][j]: definition i refers, directly or through others, to definition j. A
    // reference that would close a cycle stays the plain variable: a definition that held
    // itself could be neither walked nor released.
    std::vector<std::vector<bool>> reaches(count, std::vector<bool>(count, false));
    for (std::size_t i = 0; i < count; ++i) {
      RVIntermediateVariable* target = AsIntermediate(definitions[i]);
      if (!target) continue;
      for (std::size_t j = 0; j < count; ++j) {
        RVIntermediateVariable* source = AsIntermediate(definitions[j]);
        if (j == i || !source || reaches[j][i]) continue;
        const SymScalar plain = PlainNameOf(*source);
        if (!target->Definition().Contains(plain, false)) continue;
        target->SetDefinition(target->Definition().Substitute(plain, definitions[j], false));
        // i now reaches j and all j reaches; whatever reached i reaches them too.
        reaches[i][j] = true;
        for (std::size_t k = 0; k < count; ++k)
          if (reaches[j][k]) reaches[i][k] = true;
        for (std::size_t k = 0; k < count; ++k)
          if (reaches[k][i])
            for (std::size_t m = 0; m < count; ++m)
              if (reaches[i][m]) reaches[k][m] = true;
      }
    }
    std::vector<SymScalar> items = Items(Child(0));
    for (SymScalar& item : items) {
      for (SymScalar& definition : definitions) {
        if (const RVIntermediateVariable* d = AsIntermediate(definition))
          item = item.Substitute(PlainNameOf(*d), definition, false);
      }
    }
    return FromItems(items);
  }

  SymScalarList operands;
  if (odeList_) {
    for (std::int32_t i = 0; i < n; ++i) operands.Append(ScalarChild(i));
    return SymExpression(SymScalar(new ODEListRValue(operands), ZQReal(0)));
  }
  // The first operand is the empty list that the apply form's "list" operator made.
  for (std::int32_t i = 1; i < n; ++i) operands.Append(ScalarChild(i));
  return SymExpression(SymScalar(new ListRValue(operands), ZQReal(0)));
}
