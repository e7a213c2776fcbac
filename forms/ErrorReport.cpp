#include "forms/ErrorReport.h"
