#pragma once

#include <functional>
#include <string>

namespace melvore {

// A text the user reads, composed by the Qt-free core, with the context its translation is
// filed under (a class or topic name, as Qt's tr() would give it).
struct Text {
    const char* context;
    const char* source;  // the English text, which is what shows untranslated
};

// Marks a text for translation: MELVORE_TEXT("StatusText", "Tuning: "). Qt's lupdate finds
// these when it is told that the macro spells QT_TRANSLATE_NOOP:
//   lupdate -tr-function-alias QT_TRANSLATE_NOOP+=MELVORE_TEXT src -ts FILE.ts
// Both arguments must be string literals, so that lupdate can read them.
// clang-format off
#define MELVORE_TEXT(context, source) ::melvore::Text{context, source}
// clang-format on

// The core cannot call Qt, so it asks a translator the program installs at start, before any
// other thread runs; the window's calls QCoreApplication::translate. Without one every text
// is its English source: melvore-cli installs none, so its output never changes with the
// language. Translate a text where it is used and before numbers or names are filled in, so
// that a translation file holds the whole pattern.
using Translator = std::function<std::string(const char* context, const char* source)>;

// An empty translator brings back the English texts.
void setTranslator(Translator translator);

std::string translated(const Text& text);

}  // namespace melvore
