// The PDF maker as a loadable module (see report/pdf_maker.h): a QGuiApplication on the
// offscreen platform, so that it needs no display, and the window's PDF code.

#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <memory>

#include "report/pdf_maker.h"
#include "report_pdf.h"

namespace {

// Qt's notes on its environment ("XDG_RUNTIME_DIR not set", ...) are not the command
// line's business; only its critical messages reach standard error.
void criticalOnly(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "valdrin-cli: Qt: %s\n", message.toLocal8Bit().constData());
}

class QtPdfMaker final : public valdrin::report::PdfMaker {
public:
    QtPdfMaker()
    {
        // A display is never needed, and one that is named but unreachable must not stop
        // a report.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(criticalOnly);
        app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }

    bool makePdf(const valdrin::report::Report& report, std::string& bytes, std::string& error,
                 bool& textMapNotRepaired) noexcept override
    {
        try {
            const valdrin::report_qt::RepairedPdf pdf = valdrin::report_qt::reportPdf(report);
            textMapNotRepaired = pdf.warning == valdrin::report_qt::PdfWarning::TextMapNotRepaired;
            bytes.assign(pdf.bytes.constData(), static_cast<std::size_t>(pdf.bytes.size()));
            return true;
        } catch (const std::exception& e) {
            error = e.what();
        } catch (...) {
            error = "Internal error: the PDF could not be made";
        }
        return false;
    }

private:
    int argc_ = 1;
    char name_[12] = "valdrin-cli";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) valdrin::report::PdfMaker* valdrin_new_pdf_maker(std::string& error)
{
    try {
        return new QtPdfMaker;
    } catch (const std::exception& e) {
        error = e.what();
    }
    return nullptr;
}
