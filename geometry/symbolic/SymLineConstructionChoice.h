// Which step places a line, segment or vector twin from its open relations, with the exact step
// where one exists.
#pragma once

#include <memory>

class construction;
class SymFormula;
class vertex;

// With create the step is made and handed out; without, only the answer is given. Each symbolic
// step receives owner; a pattern whose symbolic step is not built yet makes the numeric step that
// step will wrap. Without an owner the numeric choice answers.
bool ChooseSymbolicLineConstruction(vertex& v, SymFormula* owner,
                                    std::unique_ptr<construction>& step, bool create);
