#include "editor/app.h"
