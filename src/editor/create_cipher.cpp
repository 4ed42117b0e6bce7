#include "editor/create_cipher.h"

#include "cipher/page_cipher.h"
#include "editor/app.h"
#include "editor/painting.h"

namespace glimwork {

void CreateCipher(App& app) {
  EncipherCurrentPage(app.book, app.random, app.clock);
  DrawCipherLines(app);
}

}  // namespace glimwork
