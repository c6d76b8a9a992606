// What the figure repositories hand out.
#include "services/znRepositoryObject.h"

znRepositoryObject::~znRepositoryObject() = default;
