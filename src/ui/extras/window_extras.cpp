#include "window_extras.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "failure/failure.h"

namespace valdrin::ui {

namespace {

const WindowExtras* extras = nullptr;

// Beside the running program, where the build and the installation both put it.
std::string modulePath()
{
    char exe[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string folder = ".";
    if (n > 0) {
        folder.assign(exe, static_cast<std::size_t>(n));
        folder.erase(folder.rfind('/'));
    }
    return folder + "/" VALDRIN_MODULE_DIR "/valdrin-window-extras.so";
}

// The module stays loaded once opened: Qt keeps pointers into it (its dialogs' meta
// objects) until the process ends.
const WindowExtras& loadModule()
{
    const std::string path = modulePath();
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
