/*
 * The cipher lines are repainted only after EncipherPage has run and its key is kept in the edit
 * state.
 */
#include "editor/create_cipher.h"

#include "cipher/page_cipher.h"
#include "editor/app.h"
#include "editor/painting.h"

namespace glimwork {

void CreateCipher(App& app) {
  app.edit.CipherKey = EncipherPage(app.book, app.edit.CurrentPage, app.random, app.clock);
  DrawCipherLines(app);
}

}  // namespace glimwork
