#pragma once
// Making a report's PDF takes Qt (its PDF writer, fonts and shaping). The window links
// that code; the command line loads it as a module, and only when a PDF is asked for,
// so that its other runs never load Qt. This is the module's interface.

#include <string>

#include "report.h"

namespace valdrin::report {

class PdfMaker {
public:
    virtual ~PdfMaker() = default;

    // The report as PDF bytes. On failure returns false with the failure's text in error.
    // textMapNotRepaired says whether the PDF's text map had a layout the repair does not
    // know (the PDF is good, but copying its text may give wrong characters). Never
    // throws: exceptions do not cross the module's border.
    virtual bool makePdf(const Report& report, std::string& bytes, std::string& error,
                         bool& textMapNotRepaired) noexcept = 0;
};

// The module's one exported function: a new maker, owned by the caller, or nullptr when
// the module cannot start (error then says why). Deleting the maker shuts its Qt down.
using PdfMakerEntry = PdfMaker* (*)(std::string& error);
inline constexpr const char* kPdfMakerEntryName = "valdrin_new_pdf_maker";

}  // namespace valdrin::report
