/*
 * Turns a compiler's type symbol into a short readable name, falling back on the raw symbol when
 * it cannot be demangled.
 */
#include "platform/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/core/text.h"

namespace Quorvane {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, so free must release it.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    return ReplaceAll(ReplaceAll(name, "Quorvane::", ""), "(anonymous namespace)::", "");
}

} // namespace Quorvane
