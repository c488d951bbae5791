// The PDF writer as a module that mensurio-cli loads only when asked for a
// PDF: Qt's libraries take longer to load than the whole `frets` command
// runs, so the command line itself links no Qt at all.
#include "io/templatepdf.h"

#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <memory>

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
        out = mensurio::templatePdf(t, static_cast<mensurio::Paper>(paper),
                                    static_cast<mensurio::Orientation>(orientation), title);
        return 0;
    } catch (const std::exception& e) {
        error = e.what();
        return 1;
    }
}
