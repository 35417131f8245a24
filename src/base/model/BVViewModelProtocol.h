#pragma once

#include <concepts>

// Every view model turns the record of streams its screen hands in into the record of outputs the
// screen binds: one call, made once while binding.
template <class VM>
concept BVViewModelProtocol = requires(VM& vm, const typename VM::Input& input) {
    { vm.transform(input) } -> std::same_as<typename VM::Output>;
};
