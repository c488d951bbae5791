// The user's texts in the interface language. The Dutch texts in the code
// are the source texts; the program and mensurio-cli install a lookup into
// their English catalogue at start-up. With no lookup installed every text
// stays exactly the Dutch source.
#pragma once
#include <initializer_list>
#include <string>

// Marks a text in a table for the translation file; the table keeps the
// Dutch source and its user calls translatedText() with the same context.
#define MENSURIO_TRANSLATE_NOOP(context, text) text

namespace mensurio {

// Returns the translation of `source` in `context`, or an empty string when
// the catalogue has none.
using TextLookup = std::string (*)(const char* context, const char* source);

// Installed once at start-up, before any text is made; nullptr restores the
// Dutch sources.
void setTextLookup(TextLookup lookup);
bool textLookupInstalled();

// The text in the interface language: its translation, or the source.
std::string translatedText(const char* context, const char* source);

// `pattern` with %1 to %9 replaced by the arguments in order; the
// translated patterns may put them in another order.
std::string fillText(const std::string& pattern, std::initializer_list<std::string> args);

}  // namespace mensurio
