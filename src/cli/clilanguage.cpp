#include "cli/clilanguage.h"

#include "cli/cliutil.h"
#include "core/translate.h"

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

namespace mensurio::cli {

namespace {

bool isSet(const char* value) { return value && *value; }

Language languageOfName(const std::string& name)
{
    if (name.empty() || name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0)
        return Language::Dutch;
    if (name == "nl" || name.rfind("nl_", 0) == 0 || name.rfind("nl-", 0) == 0 || name.rfind("nl.", 0) == 0 ||
        name.rfind("nl@", 0) == 0)
        return Language::Dutch;
    return Language::English;
}

}  // namespace

Language languageFromEnvironment(const char* language, const char* lcAll, const char* lcMessages,
                                 const char* lang)
{
    // As Qt reads it: LANGUAGE's first entry leads wherever it is set.
    if (isSet(language)) {
        const std::string list = language;
        return languageOfName(list.substr(0, list.find(':')));
    }
    for (const char* value : {lcAll, lcMessages, lang})
        if (isSet(value))
            return languageOfName(value);
    return Language::Dutch;
}

Language environmentLanguage()
{
    return languageFromEnvironment(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                                   std::getenv("LANG"));
}

bool takeLanguageOption(Args& args, Language& language, std::string& error)
{
    static const std::string Option = "--language";
    Args rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string value;
        if (args[i] == Option) {
            if (i + 1 >= args.size()) {
                error = translatedText("cli", "--language verwacht nl of en");
                return false;
            }
            value = args[++i];
        } else if (args[i].rfind(Option + "=", 0) == 0) {
            value = args[i].substr(Option.size() + 1);
        } else {
            rest.push_back(args[i]);
            continue;
        }
        if (value == "nl") {
            language = Language::Dutch;
        } else if (value == "en") {
            language = Language::English;
        } else {
            error = fillText(translatedText("cli", "--language verwacht nl of en, niet '%1'"), {value});
            return false;
        }
    }
    args = rest;
    return true;
}

bool installEnglish(std::string& error)
{
    std::string tried;
    void* module = openModule("mensurio-translations.so", tried);
    if (!module) {
        error = "mensurio-translations.so: " + tried;
        return false;
    }
    using Entry = TextLookup (*)();
    const auto entry = reinterpret_cast<Entry>(dlsym(module, "mensurio_english_lookup"));
    const TextLookup lookup = entry ? entry() : nullptr;
    if (!lookup) {
        error = "mensurio-translations.so";
        return false;
    }
    setTextLookup(lookup);
    return true;
}

}  // namespace mensurio::cli
