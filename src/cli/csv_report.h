#pragma once
// A batch row's run as one CSV record:
//   line,outcome,display,field,position,message,resultsError,Nu,N0,theta,Ac,Aa,phil,
//   phie,e0,rc,fa,fc,dt,rho,Wa
// message is the warning (insufficient, invalid) or the error report's text (error);
// the last fourteen columns hold the result lines exactly as "更多..." shows them, or
// are empty when it shows none (resultsError says why).

#include <string_view>

#include "column_run.h"
#include "output_buffer.h"

namespace valdrin::cli {

void writeCsvHeader(OutputBuffer& out);
void writeCsvReport(OutputBuffer& out, const RunReport& report, int line);
// A row that is not a well-formed CSV record: outcome "malformed", message says why.
void writeCsvMalformed(OutputBuffer& out, int line, std::string_view message);

// A CSV field, quoted when it holds a comma, a quote or a line break.
void writeCsvField(OutputBuffer& out, std::string_view s);

}  // namespace valdrin::cli
