#include "NumberProperties.h"

#include <cstdio>
#include <cstdlib>

// libFuzzer entry: a broken property is a crash, so the fuzzer keeps the input that broke it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string broken = fuzz::checkInput(
        std::string_view(reinterpret_cast<const char*>(data), size), fuzz::Operands::Picked);
    if (!broken.empty()) {
        std::fprintf(stderr, "property broken: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
