#include "forms/UGrid.h"
