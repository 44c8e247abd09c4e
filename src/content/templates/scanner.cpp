#include "content/templates/scanner.h"
