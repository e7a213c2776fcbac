#include "forms/UMain.h"
