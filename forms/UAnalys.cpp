#include "forms/UAnalys.h"
