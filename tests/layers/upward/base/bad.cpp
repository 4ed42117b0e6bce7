#include "book/puzzle_book.h"
