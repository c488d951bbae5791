// The PDF writer as a module that mensurio-cli loads only when asked for a
// PDF: Qt's libraries take longer to load than the whole `frets` command
// runs, so the command line itself links no Qt at all.
#include "core/translate.h"
#include "io/templatepdf.h"

#include <QGuiApplication>

#include <cstdio>
#include <dlfcn.h>
#include <exception>
#include <memory>

namespace {

// The module has its own copy of the core, so the command line's English
// lookup is not installed here. mensurio-cli loads the catalogue module
// beside this one only for English texts: when it is loaded, its lookup
// serves the sheet's texts too.
void followCommandLineLanguage()
{
    if (mensurio::textLookupInstalled())
        return;
    Dl_info self{};
    if (!dladdr(reinterpret_cast<void*>(&followCommandLineLanguage), &self) || !self.dli_fname)
        return;
    std::string path = self.dli_fname;
    path = path.substr(0, path.find_last_of('/') + 1) + "mensurio-translations.so";
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (!module)
        return;
    using Entry = mensurio::TextLookup (*)();
    if (const auto entry = reinterpret_cast<Entry>(dlsym(module, "mensurio_english_lookup")))
        mensurio::setTextLookup(entry());
    dlclose(module);  // the NOLOAD reference only; the command line keeps it loaded
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int
mensurio_template_pdf(const mensurio::FretTemplate& t, int paper, int orientation,
                      const std::vector<std::string>& title, std::string& out, std::string& error)
{
    try {
        std::unique_ptr<QGuiApplication> app;
        if (!QGuiApplication::instance()) {
            // No window is ever shown, so no display is needed; Qt's notes
            // about its runtime folder and the like are no user's business.
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
                if (type == QtCriticalMsg || type == QtFatalMsg)
                    std::fprintf(stderr, "%s\n", qPrintable(message));
            });
            static int argc = 3;
            static char a0[] = "mensurio-cli", a1[] = "-platform", a2[] = "offscreen";
            static char* argv[] = {a0, a1, a2, nullptr};
            app = std::make_unique<QGuiApplication>(argc, argv);
        }
        followCommandLineLanguage();
        out = mensurio::templatePdf(t, static_cast<mensurio::Paper>(paper),
                                    static_cast<mensurio::Orientation>(orientation), title);
        return 0;
    } catch (const std::exception& e) {
        error = e.what();
        return 1;
    }
}
