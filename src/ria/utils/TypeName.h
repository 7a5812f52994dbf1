#pragma once
#include <string>
#include <typeindex>
#include <typeinfo>

namespace ria {

// The qualified C++ name of a class ("card::fight::FightController"), as the
// registry's messages show it.
std::string qualifiedName(const std::type_info& type);
std::string qualifiedName(std::type_index type);

template <class T>
std::string qualifiedName() {
  return qualifiedName(typeid(T));
}

}  // namespace ria
