// Dense line and quadric intersection solver.
#include "geometry/numeric/solve_linear_quadratic.h"

#include <utility>

namespace {

constexpr double kTolerance = 1e-12;

// The column exchanges made, in order, so that they can be undone on the solutions.
struct ExchangeRecord {
  int column[2 * kLinearQuadraticMaxUnknowns];
  int position[2 * kLinearQuadraticMaxUnknowns];
  int count = 0;
};

struct System {
  int n;
  int rows;
  LinearQuadraticEquations& C;
  LinearQuadraticVector& E;
  LinearQuadraticQuadric& A;
  ExchangeRecord record;

  // Unknowns a and b trade places in the equations, the held values and the quadric.
  void exchange(int a, int b) {
    if (a == b) return;
    for (int i = 1; i <= rows; ++i) std::swap(C[i][a], C[i][b]);
    record.column[record.count] = a;
    record.position[record.count] = b;
    ++record.count;
    std::swap(E[a], E[b]);
    for (int i = 1; i <= n + 1; ++i) std::swap(A[i][a], A[i][b]);
    for (int j = 1; j <= n + 1; ++j) std::swap(A[a][j], A[b][j]);
  }
};

// Brings equations 1 .. rows to upper-triangular form in their first rows - 1 columns, with
// complete pivoting. False when a pivot is below the tolerance.
bool reduce(System& s, LinearQuadraticVector& B) {
  for (int i = 1; i < s.rows; ++i) {
    int pivot_row = i;
    int pivot_col = i;
    ZQReal best(-1);
    for (int r = i; r <= s.rows; ++r)
      for (int c = i; c <= s.n; ++c)
        if (abs(s.C[r][c]) > best) {
          best = abs(s.C[r][c]);
          pivot_row = r;
          pivot_col = c;
        }
    if (best < kTolerance) return false;
    if (pivot_row != i) {
      for (int c = 1; c <= s.n; ++c) std::swap(s.C[i][c], s.C[pivot_row][c]);
      std::swap(B[i], B[pivot_row]);
    }
    s.exchange(pivot_col, i);
    ZQReal inv = s.C[i][i].Reciprocal();
    for (int r = i + 1; r <= s.rows; ++r) {
      ZQReal f = s.C[r][i] * inv;
      for (int c = i; c <= s.n; ++c) s.C[r][c] -= f * s.C[i][c];
      B[r] -= f * B[i];
    }
  }
  return true;
}

// Back substitution of one solution whose parameter and held entries are set.
void back_substitute(const System& s, const LinearQuadraticVector& B, int m,
                     LinearQuadraticVector& x) {
  for (int i = m - 1; i >= 1; --i) {
    ZQReal sum(0);
    for (int j = i + 1; j <= s.n; ++j) sum += s.C[i][j] * x[j];
    x[i] = (B[i] - sum) * s.C[i][i].Reciprocal();
  }
}

void undo_exchanges(const ExchangeRecord& record, LinearQuadraticVector& x) {
  for (int k = record.count - 1; k >= 0; --k) std::swap(x[record.column[k]], x[record.position[k]]);
}

}  // namespace

int solve_quadratic(ZQReal a, ZQReal b, ZQReal c, ZQReal& x1, ZQReal& x2) {
  if (abs(a) > kTolerance) {
    ZQReal d = b * b - ZQReal(4) * a * c;
    ZQReal w = ZQReal(0.5) * a.Reciprocal();
    ZQReal scale = ZQReal(kTolerance) * abs(b);
    if (d < -scale) return 0;
    if (abs(d) < scale) {
      x1 = -b * w;
      return 1;
    }
    ZQReal s = sqrt(d);
    x1 = (-b + s) * w;
    x2 = (-b - s) * w;
    return 2;
  }
  if (abs(b) > kTolerance) {
    x1 = x2 = -c * b.Reciprocal();
    return 1;
  }
  x1 = x2 = ZQReal(0);
  return 1;
}

int solve_linear_quadratic(int n, LinearQuadraticEquations& C, LinearQuadraticVector& B,
                           LinearQuadraticVector& X1, LinearQuadraticVector& X2, int& status,
                           LinearQuadraticQuadric& A, int h, LinearQuadraticVector& E) {
  status = 0;
  if (n < 2 || n > kLinearQuadraticMaxUnknowns || h < 0 || h > n - 2) {
    status = 1;
    return 0;
  }
  const int m = n - h;  // the free parameter; m + 1 .. n are held
  const int r = m - 1;  // the last equation
  System s{n, r, C, E, A, {}};
  if (r > 1 && !reduce(s, B)) {
    status = 1;
    return 0;
  }

  // The unknowns with the smallest coefficients in the last equation become the parameter and
  // the held ones: position n the smallest, down to position m.
  for (int k = 1; k <= h + 1; ++k) {
    ZQReal magnitude[kLinearQuadraticMaxUnknowns + 1];
    int column[kLinearQuadraticMaxUnknowns + 1];
    for (int j = r; j <= n; ++j) {
      magnitude[j] = abs(C[r][j]);
      column[j] = j;
    }
    for (int pass = 0; pass < k; ++pass)
      for (int j = r; j < n; ++j)
        if (magnitude[j] < magnitude[j + 1]) {
          std::swap(magnitude[j], magnitude[j + 1]);
          std::swap(column[j], column[j + 1]);
        }
    s.exchange(column[n - k + 1], n - k + 1);
  }

  // The solution line X(t) = Q + t·P in homogeneous coordinates.
  ZQReal P[6] = {};
  ZQReal Q[6] = {};
  P[n + 1] = ZQReal(0);
  Q[n + 1] = ZQReal(1);
  for (int j = m + 1; j <= n; ++j) {
    P[j] = ZQReal(0);
    Q[j] = E[j];
  }
  P[m] = ZQReal(1);
  Q[m] = ZQReal(0);
  for (int i = m - 1; i >= 1; --i) {
    if (abs(C[i][i]) < kTolerance) {
      status = 1;
      return 0;
    }
    ZQReal sum_p(0);
    ZQReal sum_q(0);
    for (int j = i + 1; j <= n; ++j) {
      sum_p += C[i][j] * P[j];
      sum_q += C[i][j] * Q[j];
    }
    P[i] = -sum_p / C[i][i];
    Q[i] = (B[i] - sum_q) / C[i][i];
  }

  ZQReal qa(0), qb(0), qc(0);
  for (int i = 1; i <= n + 1; ++i)
    for (int j = 1; j <= n + 1; ++j) {
      qa += A[i][j] * P[i] * P[j];
      qb += A[i][j] * (P[i] * Q[j] + P[j] * Q[i]);
      qc += A[i][j] * Q[i] * Q[j];
    }
  ZQReal t1, t2;
  int roots = solve_quadratic(qa, qb, qc, t1, t2);

  // The solutions come from the reduced equations and the roots, not from P and Q.
  auto fill = [&](LinearQuadraticVector& x, const ZQReal& t) {
    x[m] = t;
    for (int j = m + 1; j <= n; ++j) x[j] = E[j];
    back_substitute(s, B, m, x);
    undo_exchanges(s.record, x);
  };
  if (roots >= 1) fill(X1, t1);
  if (roots == 2) fill(X2, t2);
  return roots;
}
