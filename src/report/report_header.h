#pragma once
// What heads every report, whatever its code: the program, the time of generation, the
// member mark and the project, and the closing sign-off section.

#include <string>

#include "report.h"

namespace valdrin::report {

// Local time of generation, passed in by the caller so that a report can be reproduced.
struct GenerationTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0;
};

struct ReportHeader {
    std::string program;         // program name and version, e.g. "Valdrin 1.0"
    GenerationTime generatedAt;  // printed as "2025-03-14 10:32"
    std::string memberMark;      // member mark or title, e.g. "KZ1"; empty: none
    std::string project = {};    // project name (工程名称); empty: none
};

// "2025-03-14 10:32".
std::string timeText(const GenerationTime& time);

// This program and version ("Valdrin 1.0"), generated now in local time, with this
// member mark: the header of every report the window and the command line write.
ReportHeader headerNow(std::string memberMark = {}, std::string project = {});

// Puts the header into a report. The project and the mark come from outside (a dialog,
// an option, a CSV cell): they are shown as valid UTF-8 with their control characters
// made visible, in every format and under every code alike.
void fillHeader(Report& report, const ReportHeader& header);

// The page furniture of a report in English (labels, spacing, page numbers, Latin faces).
Furniture englishFurniture();

// The closing section of a Chinese report: blank 设计/校对/审核 lines and the
// valdrin-cli call that reproduces the design (复核命令).
Section signOffSection(const std::string& checkCommand);

}  // namespace valdrin::report
