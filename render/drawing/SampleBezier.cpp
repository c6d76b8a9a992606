// Points of a Bézier curve at evenly spaced parameters, by de Casteljau's construction.
#include "render/drawing/SampleBezier.h"

// Blends neighbouring control points until one is left, once for each t, and appends that point to
// out.
bool SampleBezier(const std::vector<s_point>& control, int n, std::vector<s_point>& out) {
  if (n <= 0 || control.size() < 3) return false;
  out.push_back(control.front());
  std::vector<s_point> work;
  for (int i = 1; i <= n; ++i) {
    const double t = static_cast<double>(i) / n;
    // The blending overwrites work, so each t starts from a fresh copy: (0, 0), (1, 2), (2, 0) at
    // 0.5 give (1, 1).
    work = control;
    for (std::size_t k = work.size() - 1; k >= 1; --k)
      for (std::size_t j = 0; j < k; ++j)
        work[j] = s_point(ZQReal(1 - t) * work[j].x + ZQReal(t) * work[j + 1].x,
                          ZQReal(1 - t) * work[j].y + ZQReal(t) * work[j + 1].y);
    out.push_back(work.front());
  }
  return true;
}
