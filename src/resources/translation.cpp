/*
 * Keeps one process-wide translator and looks each text up through it, giving the English source
 * when no translator is set.
 */
#include "resources/translation.h"

#include <utility>

namespace melvore {

namespace {

// The function-local static is built on first use, so its construction does not depend on the
// order in which globals start.
Translator& installedTranslator() {
    static Translator translator;
    return translator;
}

}  // namespace

void setTranslator(Translator translator) {
    installedTranslator() = std::move(translator);
}

std::string translated(const Text& text) {
    const Translator& translator = installedTranslator();
    return translator ? translator(text.context, text.source) : std::string(text.source);
}

}  // namespace melvore
