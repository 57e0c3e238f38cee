# Warnings are errors on our own code only; third-party headers come in as system includes.
function(mizwar_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-error=deprecated-declarations)
endfunction()
