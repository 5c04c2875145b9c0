#include "window_extras.h"

#include <string>

#include "failure/failure.h"
#include "module_path/module_path.h"

namespace valdrin::ui {

namespace {

const WindowExtras* extras = nullptr;

const WindowExtras& loadModule()
{
    const std::string path = modulePath("valdrin-window-extras.so");
    std::string loaderError;
    const auto entry = reinterpret_cast<WindowExtrasEntry>(moduleEntry(path, kWindowExtrasEntryName, loaderError));
    if (!loaderError.empty())
        throw Failure(FailureKind::InternalError, "the window module cannot be loaded: " + loaderError);
    const WindowExtras* loaded = entry ? entry() : nullptr;
    if (!loaded)
        throw Failure(FailureKind::InternalError, "the window module " + path + " has no entry point");
    return *loaded;
}

}  // namespace

const WindowExtras& windowExtras()
{
    if (!extras)
        extras = &loadModule();
    return *extras;
}

void linkWindowExtras(const WindowExtras& linked) { extras = &linked; }

}  // namespace valdrin::ui
