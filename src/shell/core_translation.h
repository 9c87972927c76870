#pragma once

namespace melvore {

// Lets the Qt-free core's texts (resources/translation.h) follow the translators installed in the
// application, as the widgets' tr() texts do. The program calls it once at start, before any
// other thread runs; melvore-cli never does, so its output stays English.
void translateCoreTexts();

}  // namespace melvore
