#include "console/console.h"
#include "book/puzzle_book.h"
