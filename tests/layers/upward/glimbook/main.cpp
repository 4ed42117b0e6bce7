#include "book/puzzle_book.h"
#include "console/console.h"
