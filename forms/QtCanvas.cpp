#include "forms/QtCanvas.h"
