/*
 * Gives the abstract database interface's virtual destructor its single out-of-line definition.
 */
#include "data/CDatabaseAccess.h"

CDatabaseAccess::~CDatabaseAccess() = default;
