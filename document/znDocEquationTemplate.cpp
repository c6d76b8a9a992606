// The general equation of a circle, a line or a conic in fresh coefficient names: the value an
// equation constraint starts from when the user adds one to a curve.
#include <cmath>
#include <string>
#include <vector>

#include "document/items/znCircle.h"
#include "document/items/znDisplayProperties.h"
#include "document/items/znItemCast.h"
#include "document/items/znLine.h"
#include "document/znDoc.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/ZQName.h"
#include "engine/parser/LinearSyntaxNodes.h"
#include "geometry/symbolic/SymFigureEngine.h"

namespace znDocEquationTemplateLocal {

constexpr int kLineCategory = 4;
constexpr int kSlopeInterceptStyle = 1;

SymScalar Coordinate(const wchar_t* name) {
  return SymScalar(std::wstring(name), ZQReal(0), false);
}

// Dividing by a very small b in the slope form can overflow to infinity; one such value or a NaN
// makes the whole set unusable.
bool AllFinite(const std::vector<double>& values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

// The curve's own coefficients in the template's form, when it is a line or circle that has
// them; otherwise the starts stay as given.
void CurrentCoefficients(const znItemHandle& curve, int kind, bool slope,
                         std::vector<double>& starts) {
  const std::shared_ptr<znItem> item = curve.lock();
  std::vector<double> found;
  if (const auto* line = AsPtr<const znLine>(item.get()); line && kind == 2) {
    const s_line at = line->GetLineGeometry();
    const double a = at.normal.x.value, b = at.normal.y.value, c = at.c.value;
    // Dividing by the normal's length gives one scale to every multiple of the same line: normal
    // (3, 4) with c = 10 has n = 5 and yields 0.6, 0.8, 2. The slope form of that line is -0.75,
    // -2.5. A vertical line has b = 0 and no slope, so found stays empty.
    const double n = std::hypot(a, b);
    if (slope && b != 0)
      found = {-a / b, -c / b};
    else if (!slope && n > 0)
      found = {a / n, b / n, c / n};
  } else if (const auto* circle = AsPtr<const znCircle>(item.get()); circle && kind == 1) {
    s_vector centre, first, second;
    if (circle->GetNumericCircle(centre, first, second)) {
      const double x = centre.x.value, y = centre.y.value;
      // The squared length of the first radius vector. With centre (2, 3) and radius 5 the
      // coefficients are -4, -6 and 4 + 9 - 25 = -12.
      const double r2 = first.x.value * first.x.value + first.y.value * first.y.value;
      found = {-2 * x, -2 * y, x * x + y * y - r2};
    }
  }
  // An empty found never matches in size, so a conic, an expired handle or a curve of another type
  // keeps the default starts.
  if (found.size() == starts.size() && AllFinite(found)) starts = found;
}

}  // namespace znDocEquationTemplateLocal

SymScalar znDoc::GetEquationTemplate(int kind, const znItemHandle& curve) {
  using namespace znDocEquationTemplateLocal;
  figure_engine* engineOf = GetEngine();
  if (!engineOf || kind < 1 || kind > 3) return SymScalar(0);
  const bool slope = kind == 2 && znDisplayProperties().GetLineEquationStyle(kLineCategory) ==
                                      kSlopeInterceptStyle;
  std::int32_t names = 8;
  // In the order of the conic equation below these make x² + y² - 1 = 0, the unit circle.
  std::vector<double> starts = {1, 1, 0, 0, 0, -1};
  if (kind == 1) {
    names = 7;
    starts = {0, 0, 0};
  } else if (kind == 2) {
    names = slope ? 10 : 6;
    // The count must equal what CurrentCoefficients() finds for the same slope flag, or the line's
    // own values are dropped.
    starts.assign(slope ? 2 : 3, 0);
  }
  CurrentCoefficients(curve, kind, slope, starts);
  std::vector<ZQName> found(starts.size());
  engineOf->name_array(names, found);
  // name_array() receives the vector itself, so its size is checked again before the loop indexes
  // it.
  if (found.size() < starts.size()) return SymScalar(0);
  std::vector<SymScalar> c;
  for (std::size_t i = 0; i < starts.size(); ++i)
    c.emplace_back(found[i], ZQReal(starts[i]), false);
  const SymScalar x = Coordinate(L"X"), y = Coordinate(L"Y"), two(2), zero(0);
  const auto square = [&](const SymScalar& s) { return pow(s, two); };
  if (kind == 1)
    return linear_syntax::MakeEqual(square(x) + square(y) + c[0] * x + c[1] * y + c[2], zero);
  if (slope) return linear_syntax::MakeEqual(y, c[0] * x + c[1]);
  if (kind == 2) return linear_syntax::MakeEqual(c[0] * x + c[1] * y + c[2], zero);
  // c[1] belongs to y² and c[2] to the mixed term. The mixed and linear terms carry a factor of
  // two, so 6xy needs c[2] = 3.
  return linear_syntax::MakeEqual(c[0] * square(x) + two * c[2] * x * y + c[1] * square(y) +
                                      two * c[3] * x + two * c[4] * y + c[5],
                                  zero);
}
