// Which step places a point or circle twin from its open relations, with the exact step where
// one exists.
#pragma once

#include <memory>

class construction;
class SymFormula;
class vertex;

// With create the step is made and handed out; without, only the answer is given. Each symbolic
// step receives owner; a pattern whose symbolic step is not built yet makes the numeric step that
// step will wrap, so the figure still solves and the target keeps no exact value. Without an
// owner the numeric choice answers.
bool ChooseSymbolicRoundConstruction(vertex& v, SymFormula* owner,
                                     std::unique_ptr<construction>& step, bool create);
