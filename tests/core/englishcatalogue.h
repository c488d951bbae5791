// The English catalogue for the core and io tests: Qt's translator reads the
// compiled catalogue (built into the test as :/i18n/mensurio_en.qm) and
// serves as the core's lookup, as it does in the program.
#pragma once
#include "core/translate.h"

#include <QString>
#include <QTranslator>

namespace testing {

inline QTranslator& englishCatalogue()
{
    static QTranslator translator;
    return translator;
}

inline bool loadEnglishCatalogue()
{
    return englishCatalogue().isEmpty() ? englishCatalogue().load(QStringLiteral(":/i18n/mensurio_en.qm"))
                                        : true;
}

inline std::string english(const char* context, const char* source)
{
    return englishCatalogue().translate(context, source).toStdString();
}

}  // namespace testing
