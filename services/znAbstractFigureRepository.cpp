// The figure library's source interface.
#include "services/znAbstractFigureRepository.h"

znAbstractFigureRepository::~znAbstractFigureRepository() = default;
