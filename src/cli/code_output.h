#pragma once
// A design by a rule set chosen with --code, as the command line writes it: a few lines
// of text in the rule set's language, one JSON object, or the cells of a CSV row. The
// figures are named by their key and unit ("Nu_kN", "phi0"), as in every other output.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "codes/rule_set.h"
#include "output_buffer.h"
#include "report_writer.h"

namespace valdrin::cli {

// "found", "insufficient", "invalid", "error", "ok", "not enough", "beyond range".
const char* codeOutcomeName(codes::CodeOutcome outcome);

// The outcome a design prints: "found" for a catalogue's section that passes, else its
// code's outcome.
const char* designOutcomeName(const codes::CodeDesign& design);

// A figure's column and JSON key: its key, then its unit in ASCII ("Nu_kN", "f_Nmm2",
// "e0_rc" without a unit).
std::string figureColumn(const codes::NamedFigure& figure);

// A figure's value as printed with its decimals ("-" for a minus sign).
std::string figureText(const codes::NamedFigure& figure);

// The design as text: the outcome line, then the utilisation, every figure and every
// condition, one per line.
void writeCodeText(OutputBuffer& out, const codes::RuleSet& rules, const codes::CodeDesign& design);

// {["line":N,]"code":...,"outcome":...,"thickness":T,["field":...,]["message":...,]
//  "governing":...,"utilisation":...,"figures":{...},"conditions":[...][, files]}
// code: the rule set's id (or, for a batch row, the code it named that is none).
void writeCodeJson(OutputBuffer& out, std::string_view code, const codes::CodeDesign& design, int line = 0,
                   const ReportFiles* files = nullptr);

}  // namespace valdrin::cli
