// The command line's language, by the program's rule: the desktop's
// language list as Qt reads it (LANGUAGE, else LC_ALL, LC_MESSAGES, LANG),
// Dutch for Dutch and for C/POSIX, English for every other language; or the
// one asked for with --language nl|en.
#pragma once
#include "cli/commands.h"

#include <string>

namespace mensurio::cli {

enum class Language { Dutch, English };

// The environment's values, each null when unset.
Language languageFromEnvironment(const char* language, const char* lcAll, const char* lcMessages,
                                 const char* lang);
Language environmentLanguage();

// Takes every "--language X" or "--language=X" out of `args` into
// `language`. Returns false, with the message in `error`, for a value other
// than nl or en or a missing one.
bool takeLanguageOption(Args& args, Language& language, std::string& error);

// Puts the core's and the command line's texts into English through the
// catalogue module (loaded only for English, since it brings Qt Core).
// Returns false, with the reason, when the module is missing: the texts stay
// Dutch then.
bool installEnglish(std::string& error);

}  // namespace mensurio::cli
