#include "forms/GridTexts.h"
