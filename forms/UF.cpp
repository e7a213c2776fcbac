#include "forms/UF.h"
