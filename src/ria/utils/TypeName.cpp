/*
 * Turns a type's runtime name into readable C++ through the ABI demangler, or returns the raw name
 * when that fails.
 */
#include "ria/utils/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace ria {

std::string qualifiedName(const std::type_info& type) { return qualifiedName(std::type_index(type)); }

std::string qualifiedName(std::type_index type) {
  int status = 0;
  // The demangler's buffer comes from malloc, hence std::free.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace ria
