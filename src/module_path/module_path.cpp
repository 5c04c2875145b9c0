#include "module_path.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace valdrin {

std::string modulePath(const std::string& fileName)
{
    char exe[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string folder = ".";
    if (n > 0) {
        folder.assign(exe, static_cast<std::size_t>(n));
        folder.erase(folder.rfind('/'));
    }
    return folder + "/" VALDRIN_MODULE_DIR "/" + fileName;
}

void* moduleEntry(const std::string& path, const char* entryName, std::string& loaderError)
{
    loaderError.clear();
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        loaderError = ::dlerror();
        return nullptr;
    }
    return ::dlsym(module, entryName);
}

}  // namespace valdrin
