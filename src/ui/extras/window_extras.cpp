#include "window_extras.h"

#include <dlfcn.h>

#include <string>

#include "failure/failure.h"
#include "module_path/module_path.h"

namespace valdrin::ui {

namespace {

const WindowExtras* extras = nullptr;

// The module stays loaded once opened: Qt keeps pointers into it (its dialogs' meta
// objects) until the process ends.
const WindowExtras& loadModule()
{
    const std::string path = modulePath("valdrin-window-extras.so");
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        throw Failure(FailureKind::InternalError, std::string("the window module cannot be loaded: ") + ::dlerror());
    const auto entry = reinterpret_cast<WindowExtrasEntry>(::dlsym(module, kWindowExtrasEntryName));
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
