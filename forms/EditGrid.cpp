#include "forms/EditGrid.h"
