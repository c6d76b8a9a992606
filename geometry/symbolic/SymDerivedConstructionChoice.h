// The exact steps of the relations that derive one object from others: midpoints, proportional
// points, perpendicular and angle bisectors, and mirror images in a bisector.
#pragma once

#include <memory>

class construction;
class SymFormula;

// The exact twin of a derived relation's numeric step, over the same objects and modes; any other
// step, or no formula library, hands the step back as it is. A derived relation's twin makes
// its numeric step and passes it here.
std::unique_ptr<construction> ExactDerivedStep(std::unique_ptr<construction> numeric,
                                               SymFormula* formulas);
