#include "cli.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

#include "batch.h"
#include "batch_file.h"
#include "catalogue_run.h"
#include "code_run.h"
#include "diagnostics.h"
#include "exit_status.h"
#include "failure/failure.h"
#include "help_text.h"
#include "options.h"
#include "version/version.h"

namespace valdrin::cli {

namespace {

int runCommand(std::span<const std::string_view> args, OutputBuffer& out, OutputBuffer& errors,
               std::FILE* standardInput)
{
    const ParsedOptions parsed = parseOptions(args);
    if (!parsed.error.empty())
        throw Failure(FailureKind::UsageError, parsed.error);
    const Options& options = parsed.options;
    if (options.help) {
        out << helpText();
        return kExitFound;
    }
    if (options.version) {
        out << "valdrin-cli " << kVersion << '\n';
        return kExitFound;
    }
    if (options.listCatalogues) {
        writeCatalogueList(out);
        return kExitFound;
    }
    if (options.listSections) {
        writeCatalogueRows(out, *options.catalogue);
        return kExitFound;
    }
    if (options.compare && !options.batch)
        return runCompare(options, out);
    if (!options.batch)
        return runSingle(options, out, errors);
    return runBatch(readBatchText(options, standardInput, errors), options, out, errors);
}

}  // namespace

int runCli(std::span<const std::string_view> args, OutputBuffer& out, OutputBuffer& errors,
           std::FILE* standardInput)
{
    // Whatever stops a run is thrown up to here and ends it through endWithFailure.
    // Apart from a refused output, each of them comes before anything is written to
    // out, so out is not finished on that path.
    int status;
    try {
        status = runCommand(args, out, errors, standardInput);
        out.finish();
    } catch (const std::exception& e) {
        status = endWithFailure(e, errors);
    }
    // Standard error is the last resort: when it refuses the text too, nothing is left
    // to tell, and the exit status still says what happened. It stays open for whatever
    // the runtime reports at exit.
    try {
        errors.flush();
    } catch (const Failure&) {
    }
    return status;
}

}  // namespace valdrin::cli
