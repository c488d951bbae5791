// The English catalogue as a module for mensurio-cli: Qt's translator reads
// the catalogue, and the command line links no Qt, so it loads this only
// when its texts are to be English.
#include "core/translate.h"

#include <QString>
#include <QTranslator>

namespace {

std::string lookUp(const char* context, const char* source)
{
    static QTranslator* const translator = [] {
        auto* t = new QTranslator;
        if (!t->load(QStringLiteral(":/i18n/mensurio_en.qm"))) {
            delete t;
            return static_cast<QTranslator*>(nullptr);
        }
        return t;
    }();
    return translator ? translator->translate(context, source).toStdString() : std::string();
}

}  // namespace

extern "C" __attribute__((visibility("default"))) mensurio::TextLookup mensurio_english_lookup()
{
    return lookUp;
}
