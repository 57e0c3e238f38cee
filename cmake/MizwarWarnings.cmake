# Warnings are errors on our own code only; third-party headers come in as system includes.
# -Wrestrict is off for GCC: GCC 12 at -O3 reports overlapping copies inside std::u16string's
# operator+ that cannot happen (GCC bugs 105329 and 105651), which would fail release builds.
function(mizwar_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-error=deprecated-declarations
                                             $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
endfunction()
