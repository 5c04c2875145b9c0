#include "pdf_module.h"

#include <dlfcn.h>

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
        void* module = ::dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            loadError_ = std::string("the PDF maker cannot be loaded: ") + ::dlerror();
        } else if (auto entry = reinterpret_cast<report::PdfMakerEntry>(::dlsym(module, report::kPdfMakerEntryName))) {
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
