#pragma once
// The PDF maker module (report/pdf_maker.h), loaded on first use: a run that writes no
// PDF never loads Qt.

#include <memory>
#include <string>

#include "report/pdf_maker.h"

namespace valdrin::cli {

// Where valdrin-cli looks for the module: beside the running program, at the place the
// build and the installation both put it.
std::string defaultPdfModulePath();

class PdfModule {
public:
    explicit PdfModule(std::string path = defaultPdfModulePath()) : path_(std::move(path)) {}
    ~PdfModule();
    PdfModule(const PdfModule&) = delete;
    PdfModule& operator=(const PdfModule&) = delete;

    // The maker, loading the module on the first call; nullptr with error saying why
    // when it cannot be loaded (later calls give the same answer).
    report::PdfMaker* maker(std::string& error);

private:
    std::string path_;
    bool tried_ = false;
    std::string loadError_;
    std::unique_ptr<report::PdfMaker> maker_;
};

}  // namespace valdrin::cli
