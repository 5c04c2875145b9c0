#include "pdf_module.h"

#include "module_path/module_path.h"

namespace valdrin::cli {

std::string defaultPdfModulePath()
{
    return modulePath("valdrin-report-pdf.so");
}

// The module stays loaded once opened: Qt keeps pointers into its libraries until the
// process ends.
PdfModule::~PdfModule() = default;

report::PdfMaker* PdfModule::maker(std::string& error)
{
    if (!tried_) {
        tried_ = true;
        std::string loaderError;
        const auto entry =
            reinterpret_cast<report::PdfMakerEntry>(moduleEntry(path_, report::kPdfMakerEntryName, loaderError));
        if (!loaderError.empty()) {
            loadError_ = "the PDF maker cannot be loaded: " + loaderError;
        } else if (entry) {
            std::string why;
            maker_.reset(entry(why));
            if (!maker_)
                loadError_ = "the PDF maker did not start: " + why;
        } else {
            loadError_ = "the PDF maker module " + path_ + " has no entry point";
        }
    }
    error = loadError_;
    return maker_.get();
}

}  // namespace valdrin::cli
